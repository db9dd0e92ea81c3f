#pragma once
// A started main window for the font tests: a lesson of three sentences (key words in the
// first, so the word list has rows), playback stopped, and helpers to answer the font
// dialog and to read fonts back.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "app/main_form.h"
#include "fonts/fonts.h"
#include "menus/form2.h"
#include "support/study_window.h"
#include "video/subtitle_window.h"

namespace ui {
inline void PrintTo(const Font& f, std::ostream* os) {
    *os << '"' << f.Name << "\" " << f.Size << (f.Bold ? " bold" : "");
}
}  // namespace ui

namespace fonts_test {

// Sentence 1 has two key words of different widths; the others none.
inline std::string KeyWordLesson() {
    return "*^Good$good$◆$$$$^ ^morning$morning$◆$$$$^ ^.^#早上好。#0.2#1#####*" + testing_support::SentenceRecord(2) +
           "*" + testing_support::SentenceRecord(3) + "*";
}

struct FontWindow {
    explicit FontWindow(int dpi = 96) : w(3, [dpi](ui::HeadlessServices& s) { s.dpi = dpi; }) {
        w.OpenLessonText(KeyWordLesson());
        w.StopPlayback();
    }
    app::MainForm& m() { return w.m; }
    ui::HeadlessServices& desktop() { return w.fx.env.services; }
    // The next font dialog answers this font (nullopt: Cancel).
    void Answer(std::optional<ui::Font> font) { desktop().fontAnswers.push_back(std::move(font)); }
    void Choose(menus::MenuArray& menu, int index) { w.d.ChooseMenu(menu[index]); }

    // Every font and place of the main window and the subtitle window, to tell that a
    // command changed nothing.
    std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> out;
        for (ui::Form* form : {static_cast<ui::Form*>(&w.m), static_cast<ui::Form*>(&w.m.Form15)})
            for (const auto& c : form->Controls()) {
                const ui::Font& f = c->Font();
                out[c->Path()] = f.Name + " " + std::to_string(f.Size) + " " + std::to_string(c->Left()) + "," +
                                 std::to_string(c->Top());
            }
        return out;
    }

    testing_support::StudyWindow w;
};

// Sizes are kept in single precision.
inline void ExpectFont(const ui::Control& c, std::string_view face, double size) {
    EXPECT_EQ(c.Font().Name, face) << c.Path();
    EXPECT_FLOAT_EQ(c.Font().Size, size) << c.Path();
}

}  // namespace fonts_test
