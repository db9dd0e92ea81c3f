// The real window left and started again on a copy of the demo folder: the lesson, the
// sentence, the study mode and a changed sentence font come back. The first run lives in a
// child process of this test (the exit ends its program); the second is the test's own.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/wait.h>  // WIFEXITED

#include "app/controls/course.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "content/face.h"
#include "fillin/fill_in_elements.h"
#include "fonts/sentence_fonts.h"
#include "main/program_session.h"
#include "modes/face.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/face.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_chinese_check_controls.h"
#include "restart_runs.h"
#include "video/subtitle_check_controls.h"

namespace qt_test {
namespace restart_test {

namespace fs = std::filesystem;

constexpr const char* kFirstRunFolder = "TAVRILO_RESTART_FIRST_RUN";
constexpr int kChosenNode = 3;  // lesson 2 of the first course
constexpr const char* kChosenFace = "DejaVu Serif";
constexpr double kChosenSize = 21;

// The first run, in the child: a lesson chosen in the tree, its second sentence, sentence
// study and a larger sentence font, then the exit. Skipped unless the parent asks for it.
TEST(RestartFirstRun, ChangesThePlaceAndTheFontThenLeaves) {
    const char* folder = std::getenv(kFirstRunFolder);
    if (!folder) GTEST_SKIP() << "run by WindowRestart";
    App();
    RunningProgram r = StartProgram(folder);
    ASSERT_NE(r.session, nullptr);
    app::MainForm& m = r.session->Form();
    m.course.TreeView1.NodeClick(m.course.TreeView1.NodeAt(kChosenNode));
    ASSERT_TRUE(SettleUntil([&] { return m.NodeIndex == kChosenNode && m.LessonIndex == 2; }))
        << "node " << m.NodeIndex << ", lesson " << m.LessonIndex;
    m.reading.SenNextCommand_Click();
    // The full text's English font and the sentence font changed, as their menus change
    // them: the template first, then the lesson shown again in it.
    m.fullTextWords.AllWordTextLabel[0].SetFont({kChosenFace, kChosenSize});
    m.wordRows.SenWordLabel[0].SetFont({kChosenFace, kChosenSize});
    fonts::CopyFontsOf(m, fonts::FontMaster::SentenceEnglish);
    m.content.LoadData();
    m.ModeIndex = modes::ModeSen;
    m.modes.ModeSelect();
    m.modes.MoveTabMarker();
    ASSERT_TRUE(SettleUntil([&] { return m.modePanels.SenModePicture.IsShown(); })) << "sentence study never showed";
    m.ExitCommand_Click();
}

TEST(WindowRestart, TheLessonSentenceModeAndFontComeBack) {
    if (std::getenv(kFirstRunFolder)) GTEST_SKIP() << "this is the first run";
    if (!fs::exists(DemoFolder() / "Book")) GTEST_SKIP() << "no demo folder in this build";
    setenv("TAVRILO_NULL_MEDIA", "1", 1);
    App();
    const fs::path folder = FreshDemoCopy("tavrilo-restart");

    // The first run: this test binary again, on the same X server, running only the run above.
    const int status = RunInChild("RestartFirstRun.*", {{kFirstRunFolder, folder.string()}});
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first run failed: " << status;
    ASSERT_TRUE(fs::exists(folder / "SETTING" / "SetFile.dat")) << "the exit wrote no settings";

    RunningProgram r = StartProgram(folder);
    ASSERT_NE(r.session, nullptr);
    app::MainForm& m = r.session->Form();
    EXPECT_EQ(m.NodeIndex, kChosenNode);
    EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(kChosenNode));
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(m.ModeIndex, modes::ModeSen);
    EXPECT_TRUE(m.modePanels.SenModePicture.Visible());
    EXPECT_EQ(m.settingsElements.TabMarkerIcon().Left(), m.tabs.TabImage[modes::ModeSen].Left());
    EXPECT_EQ(m.wordRows.SenWordLabel[0].Font(), (ui::Font{kChosenFace, kChosenSize}));
    EXPECT_FLOAT_EQ(m.fillInElements.RecordCurrentWordLabel().Font().Size, kChosenSize * 1.458);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[0].Font(), (ui::Font{kChosenFace, kChosenSize}));
    ASSERT_GT(m.AllWordCount, 0);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[1].Font(), (ui::Font{kChosenFace, kChosenSize}))
        << "the page's words in it";

    // On the full-text page the words are drawn in the font that came back.
    m.ModeIndex = modes::ModeAll;
    m.modes.ModeSelect();
    m.modes.MoveTabMarker();
    const ui::Label& word = m.fullTextWords.AllWordTextLabel[1];
    ASSERT_TRUE(SettleUntil([&] {
        const QWidget* page = r.window->WidgetOf(m.tabs.AllWordModePicture);
        return word.IsShown() && page && page->isVisible();
    })) << "the full-text page never showed its first word";
    const QImage shot = r.window->grab().toImage();
    ASSERT_TRUE(word.IsShown());
    const QRect at(r.window->ClientPosition(word), r.window->PixelRect(word).size());
    EXPECT_GT(at.height(), int(kChosenSize)) << "a 21-point line is taller than 21 pixels";
    int dark = 0;
    for (int y = at.top(); y <= at.bottom(); ++y)
        for (int x = at.left(); x <= at.right(); ++x)
            if (shot.rect().contains(x, y) && qGray(shot.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 10) << "no text drawn for '" << word.Caption() << "'";
    QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(
        QString::fromStdString((ArtifactFolder() / "qt-restart.png").string()));

    // The demo's check pictures are pictures the front end reads, in place on their panels.
    for (const char* name : {"check_0.jpg", "check_1.jpg", "EnglishCheck_0.jpg", "EnglishCheck_1.jpg",
                             "ChineseCheck_0.jpg", "ChineseCheck_1.jpg", "Star_0.jpg", "Star_1.jpg"}) {
        const QImage picture(QString::fromStdString((folder / "Bitmap" / name).string()));
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.size(), QSize(16, 16)) << name;
    }
    EXPECT_EQ(fs::path(m.sentenceChineseCheck.SenChineseCheckImage.Picture()).filename(), "check_1.jpg")
        << "the Chinese is shown";
    EXPECT_EQ(fs::path(m.subtitleChecks.Image12.Picture()).filename(), "EnglishCheck_1.jpg");
    r.session.reset();
    r.env.reset();
    fs::remove_all(folder);
}

}  // namespace restart_test
}  // namespace qt_test
