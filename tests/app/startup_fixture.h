#pragma once
// Settings lines for the start-up tests: the default settings with some fields changed,
// and the fields of a settings file as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_fields.h"
#include "app/settings_file.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "support/program_fixture.h"

namespace app_test {

using Fields = std::array<std::string, app::settings::kFieldCount>;

inline Fields DefaultFields() { return app::settings::FieldsOrFallback(app::settings::DefaultSettingsText(), ""); }

// The default settings line with the given fields in place of the defaults.
inline std::string SettingsLineWith(const std::map<int, std::string>& changed) {
    Fields fields = DefaultFields();
    for (const auto& [k, value] : changed) fields[std::size_t(k)] = value;
    return app::settings::SettingsLine(fields);
}

// The fields of "\SETTING\SetFile.dat" as saved: a line of exactly 152 marks that ends
// with its last one (a test failure otherwise).
inline Fields WrittenFields(const testing_support::ProgramFixture& fx) {
    const auto text = fx.ReadDocument("\\SETTING\\SetFile.dat");
    EXPECT_TRUE(text) << "no settings file written";
    if (!text) return {};
    EXPECT_EQ(std::count(text->begin(), text->end(), '/'), app::settings::kFieldCount) << *text;
    EXPECT_EQ(text->empty() ? '\0' : text->back(), '/');
    return app::settings::FieldsOrFallback(*text, "");
}

// The modes whose study panel is on screen.
inline std::vector<int> ShownStudyPanels(app::MainForm& m) {
    std::vector<int> shown;
    for (const modes::ModeRow& row : modes::Rows())
        if (row.panel(m)->IsShown()) shown.push_back(row.mode);
    return shown;
}

// Whether a label on screen inside `panel` shows a word of the current sentence (of three
// letters or more; a label may hold a line of them), its Chinese or the Chinese's cover.
inline bool PanelShowsSentence(app::MainForm& m, const ui::Control& panel) {
    std::set<std::string> sentence = {m.sentenceChinese.SenChineseLabel.Caption(),
                                      m.readingElements.SenChineseCoverLabel().Caption()};
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
        if (!m.wordRows.SenWordLabel.Exists(i)) continue;
        const std::string& word = m.wordRows.SenWordLabel[i].Caption();
        if (std::count_if(word.begin(), word.end(),
                          [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) >= 3)
            sentence.insert(word);
    }
    sentence.erase("");
    auto showsPart = [&](const std::string& caption) {
        return std::any_of(sentence.begin(), sentence.end(),
                           [&](const std::string& part) { return caption.find(part) != std::string::npos; });
    };
    for (const auto& c : m.Controls()) {
        const auto* label = dynamic_cast<const ui::Label*>(c.get());
        if (!label || !label->IsShown() || !showsPart(label->Caption())) continue;
        for (const ui::Control* in = label->Container(); in; in = in->Container())
            if (in == &panel) return true;
    }
    return false;
}

// The window studies: exactly one study panel on screen, and the current sentence in it.
inline ::testing::AssertionResult StudiesOnePanel(app::MainForm& m) {
    const std::vector<int> shown = ShownStudyPanels(m);
    if (shown.size() != 1)
        return ::testing::AssertionFailure() << "study panels shown: " << ::testing::PrintToString(shown);
    if (!PanelShowsSentence(m, *modes::Row(shown[0]).panel(m))) {
        std::string shownLabels;
        for (const auto& c : m.Controls())
            if (const auto* label = dynamic_cast<const ui::Label*>(c.get()); label && label->IsShown())
                shownLabels += " [" + label->Path() + " \"" + label->Caption().substr(0, 30) + "\"]";
        return ::testing::AssertionFailure()
               << "the panel of mode " << shown[0] << " shows no word of sentence " << m.CurrentSentence << " of "
               << m.CurrentBook << " " << m.LessonIndex << "; shown:" << shownLabels;
    }
    return ::testing::AssertionSuccess();
}

// A window started on the first-start settings with these fields in place of theirs.
struct Started {
    explicit Started(const std::map<int, std::string>& fields, int dpi = 96) {
        fx.env.services.dpi = dpi;
        fx.WriteSettings(fields);
        fx.Form().Load();
    }
    app::MainForm& m() { return fx.Form(); }
    testing_support::ProgramFixture fx;
};

// A window started on the settings file that another window's exit wrote, its start-up
// timers run.
struct Restarted {
    static constexpr int kStartUpTimersMs = 600;
    explicit Restarted(const testing_support::ProgramFixture& from) {
        const auto settings = from.ReadBytes("\\SETTING\\SetFile.dat");
        EXPECT_TRUE(settings) << "no settings file written";
        if (settings) fx.WriteBytes("\\SETTING\\SetFile.dat", *settings);
        fx.Form().Load();
        fx.env.Advance(kStartUpTimersMs);
    }
    app::MainForm& m() { return fx.Form(); }
    testing_support::ProgramFixture fx;
};

}  // namespace app_test
