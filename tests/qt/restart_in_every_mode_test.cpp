// The real window left in each study mode, the mini player included, and started again on
// the same copy of the demo folder: the next start shows that mode's panel (the mini player
// the mode it was entered from) with the current sentence on the screen, and its sentence
// counter where it has one. The first run of each mode lives in a child process of this test
// (the exit ends its program).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>  // WIFEXITED

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/recording_rule.h"
#include "dictation/face.h"
#include "main/program_session.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/face.h"
#include "restart_runs.h"
#include "video/subtitle_window.h"

namespace qt_test {
namespace restart_in_every_mode_test {

namespace fs = std::filesystem;

constexpr const char* kFolderVariable = "TAVRILO_LEFT_IN_MODE_FOLDER";
constexpr const char* kModeVariable = "TAVRILO_LEFT_IN_MODE";
constexpr int kEnteredMiniFrom = modes::ModeSen;

// The first lesson of the demo's video course: video mode needs one.
const ui::TreeNode* VideoLesson(app::MainForm& m) {
    for (const ui::TreeNode* course : m.course.TreeView1.Roots())
        if (course->Child() && content::IsVideoLesson(course->Text(), 1)) return course->Child();
    return nullptr;
}

// What of the current sentence a mode may show: its words (whole in some modes, inside
// whole-sentence rows in others) and its Chinese line (the only part free spelling shows).
std::vector<std::string> SentenceParts(app::MainForm& m) {
    std::vector<std::string> parts;
    for (int i = 1; i <= m.presenter.SenWordCount; ++i)
        if (m.wordRows.SenWordLabel.Exists(i) && m.wordRows.SenWordLabel[i].Caption().size() >= 2)
            parts.push_back(m.wordRows.SenWordLabel[i].Caption());
    if (m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) {
        const std::string& record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
        const auto first = record.find('#');
        if (first != std::string::npos) {
            const std::string chinese = record.substr(first + 1, record.find('#', first + 1) - first - 1);
            if (!chinese.empty()) parts.push_back(chinese);
        }
    }
    return parts;
}

// Whether a label shown inside `panel` shows a part of the current sentence. Labels have no
// widget of their own: the front end paints them on their container, whose widget the caller checks.
bool ShowsSentence(app::MainForm& m, const ui::Control& panel) {
    const std::vector<std::string> parts = SentenceParts(m);
    for (const auto& c : m.Controls()) {
        const auto* label = dynamic_cast<const ui::Label*>(c.get());
        if (!label || !label->IsShown()) continue;
        const bool shows = std::any_of(parts.begin(), parts.end(), [&](const std::string& part) {
            return label->Caption().find(part) != std::string::npos;
        });
        if (!shows) continue;
        for (const ui::Control* in = label->Container(); in; in = in->Container())
            if (in == &panel) return true;
    }
    return false;
}

// Video mode shows its sentence in the subtitle window over the video.
bool SubtitlesShowSentence(app::MainForm& m) {
    if (!m.Form15.Visible()) return false;
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
        if (!m.wordRows.SenWordLabel.Exists(i) || m.wordRows.SenWordLabel[i].Caption().size() < 2) continue;
        for (const auto& c : m.Form15.Controls()) {
            const auto* label = dynamic_cast<const ui::Label*>(c.get());
            if (label && label->IsShown() && label->Caption() == m.wordRows.SenWordLabel[i].Caption()) return true;
        }
    }
    return false;
}

// The first run, in the child: the mode entered as the learner enters it, then the exit.
TEST(LeftInModeFirstRun, EntersTheModeThenLeaves) {
    const char* folder = std::getenv(kFolderVariable);
    const char* modeText = std::getenv(kModeVariable);
    if (!folder || !modeText) GTEST_SKIP() << "run by WindowLeftInMode";
    const int mode = std::atoi(modeText);
    App();
    RunningProgram r = StartProgram(folder);
    ASSERT_NE(r.session, nullptr);
    app::MainForm& m = r.session->Form();
    if (mode == modes::ModeVideo) {
        const ui::TreeNode* lesson = VideoLesson(m);
        ASSERT_NE(lesson, nullptr) << "the demo has no video course";
        m.course.TreeView1.NodeClick(m.course.TreeView1.NodeAt(lesson->Index()));
        ASSERT_TRUE(SettleUntil([&] { return m.NodeIndex == lesson->Index(); }));
    }
    const int panelMode = mode == modes::ModeMini ? kEnteredMiniFrom : mode;
    if (const int code = modes::Row(panelMode).dictation.writeMode) m.dictation.WriteMode = code;
    m.ModeIndex = panelMode;
    m.modes.ModeSelect();
    m.modes.MoveTabMarker();
    ASSERT_TRUE(SettleUntil([&] { return modes::Row(panelMode).panel(m)->IsShown(); }));
    if (mode == modes::ModeMini) {
        m.reading.MiniLabel_MouseUp();
        ASSERT_TRUE(SettleUntil([&] { return m.tabs.MiniModePicture.IsShown(); })) << "the mini player never showed";
    }
    ASSERT_EQ(m.ModeIndex, mode);
    m.audio.VoicePause();
    m.ExitCommand_Click();
}

class WindowLeftInMode : public ::testing::TestWithParam<int> {};

TEST_P(WindowLeftInMode, StartsAgainOnThatModesPanelWithItsSentence) {
    if (std::getenv(kFolderVariable)) GTEST_SKIP() << "this is a first run";
    if (!fs::exists(DemoFolder() / "Book")) GTEST_SKIP() << "no demo folder in this build";
    const int mode = GetParam();
    setenv("TAVRILO_NULL_MEDIA", "1", 1);
    App();
    const fs::path folder = FreshDemoCopy("tavrilo-left-in-" + std::to_string(mode));

    const int status =
        RunInChild("LeftInModeFirstRun.*", {{kFolderVariable, folder.string()}, {kModeVariable, std::to_string(mode)}});
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first run failed: " << status;
    ASSERT_TRUE(fs::exists(folder / "SETTING" / "SetFile.dat")) << "the exit wrote no settings";

    RunningProgram r = StartProgram(folder);
    ASSERT_NE(r.session, nullptr);
    app::MainForm& m = r.session->Form();
    const int expected = mode == modes::ModeMini ? kEnteredMiniFrom : mode;
    EXPECT_EQ(m.ModeIndex, expected);
    const ui::PictureBox& panel = *modes::Row(expected).panel(m);
    EXPECT_TRUE(SettleUntil([&] {
        const QWidget* shown = r.window->WidgetOf(panel);
        return panel.IsShown() && shown && shown->isVisible() &&
               (expected == modes::ModeVideo ? SubtitlesShowSentence(m) : ShowsSentence(m, panel));
    })) << "the panel of mode "
        << expected << " never showed sentence " << m.CurrentSentence;
    // A mode with a sentence counter shows it (the demo starts in practice, without a progress row).
    if (const ui::Label* counter = modes::Row(expected).positionLabel(m)) {
        EXPECT_TRUE(counter->IsShown()) << "the counter " << counter->Path() << " is not shown";
        EXPECT_EQ(counter->Caption(), std::to_string(m.CurrentSentence) + " / " + std::to_string(m.AllSenCount));
    }
    int shownPanels = 0;
    for (const modes::ModeRow& row : modes::Rows()) shownPanels += row.panel(m)->IsShown() ? 1 : 0;
    EXPECT_EQ(shownPanels, 1);
    QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
        QString::fromStdString((ArtifactFolder() / ("qt-left-in-mode-" + std::to_string(mode) + ".png")).string()));
    r.session.reset();
    r.env.reset();
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WindowLeftInMode, ::testing::Range(modes::ModeAll, modes::ModeMini + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Mode" + std::to_string(info.param); });

}  // namespace restart_in_every_mode_test
}  // namespace qt_test
