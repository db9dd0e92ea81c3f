// The tavrilo executable on a copy of the demo folder, left the two ways a learner leaves it:
// by its exit button and by the window manager's close. Each way writes the settings file,
// the study data and the word data, and the program ends. Also on the real front end: an
// answer box has no context menu, and the mail link hands the opener one argument.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/controls/lesson_texts.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "app/settings_file.h"
#include "base/document.h"
#include "dictation/spelling_controls.h"
#include "main/program_session.h"
#include "opener_stand_in.h"
#include "program_process.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/sentence_note_controls.h"
#include "support/build_paths.h"

namespace qt_test {
namespace program_exit_test {

namespace fs = std::filesystem;

void ExpectTheThreeFilesWritten(const fs::path& folder) {
    const auto settings = base::ReadDocumentText(folder / "SETTING" / "SetFile.dat");
    ASSERT_TRUE(settings) << "no settings file";
    EXPECT_EQ(std::count(settings->begin(), settings->end(), '/'), app::settings::kFieldCount);
    EXPECT_EQ(settings->back(), '/');
    const auto fields = app::settings::FieldsOrFallback(*settings, "");
    EXPECT_EQ(fields[0], "2") << "the first start is on lesson 1 of the first course";
    for (const char* data : {"StudyData.dat", "WordData.dat"}) {
        const auto text = base::ReadDocumentText(folder / "SETTING" / data);
        ASSERT_TRUE(text) << data;
        EXPECT_NE(text->find('*'), std::string::npos) << data;
    }
}

class ProgramExit : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(DemoFolder() / "Book")) GTEST_SKIP() << "no demo folder in this build";
        App();  // the X server of the test run
        ASSERT_TRUE(x.Ok()) << "no X server";
    }
    // Starts the program and waits for its window.
    xcb_window_t Start(ProgramProcess& program) {
        std::optional<xcb_window_t> window;
        EXPECT_TRUE(WaitFor([&] { return (window = x.WindowOf(program.Pid())).has_value(); }))
            << "the program never showed its window";
        return window.value_or(XCB_WINDOW_NONE);
    }
    XClient x;
};

TEST_F(ProgramExit, TheExitButtonWritesTheThreeFilesAndEnds) {
    DemoCopy demo;
    ProgramProcess program(demo.Root());
    const xcb_window_t window = Start(program);
    ASSERT_NE(window, XCB_WINDOW_NONE);
    // The exit button sits at the window's top right corner.
    x.Click(window, x.Width(window) - 20, 10);
    int status = 0;
    ASSERT_TRUE(program.Ended(status)) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ExpectTheThreeFilesWritten(demo.Root());
}

TEST_F(ProgramExit, AWindowCloseWritesTheThreeFilesAndEnds) {
    DemoCopy demo;
    ProgramProcess program(demo.Root());
    const xcb_window_t window = Start(program);
    ASSERT_NE(window, XCB_WINDOW_NONE);
    x.Close(window);
    int status = 0;
    ASSERT_TRUE(program.Ended(status)) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ExpectTheThreeFilesWritten(demo.Root());
}

// The main window in this process, on a demo copy.
class SessionOnDemo : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(DemoFolder() / "Book")) GTEST_SKIP() << "no demo folder in this build";
        setenv("TAVRILO_NULL_MEDIA", "1", 1);
        App();
        demo = std::make_unique<DemoCopy>();
        env = std::make_unique<qt::QtEnvironment>();
        std::string error;
        session = program::Session::Start(*env, demo->Root(), error);
        ASSERT_NE(session, nullptr) << error;
        w = env->Front().WindowOf(session->Form());
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        session.reset();
        env.reset();
    }
    std::unique_ptr<DemoCopy> demo;
    std::unique_ptr<qt::QtEnvironment> env;
    std::unique_ptr<program::Session> session;
    qt::FormWindow* w = nullptr;
};

TEST_F(SessionOnDemo, AnAnswerBoxHasNoContextMenu) {
    app::MainForm& m = session->Form();
    m.spelling.WriteText.SetVisible(true);
    m.sentenceNote.SenNoteText.SetVisible(true);
    ASSERT_TRUE(SettleUntil([&] {
        const QWidget* answer = w->WidgetOf(m.spelling.WriteText);
        const QWidget* note = w->WidgetOf(m.sentenceNote.SenNoteText);
        return answer && note;
    })) << "the boxes have no widgets";
    QWidget* answer = w->WidgetOf(m.spelling.WriteText);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->contextMenuPolicy(), Qt::NoContextMenu);
    QWidget* note = w->WidgetOf(m.sentenceNote.SenNoteText);
    ASSERT_NE(note, nullptr);
    EXPECT_NE(note->contextMenuPolicy(), Qt::NoContextMenu) << "a box that is no answer box keeps its menu";
}

// The demo's own icons are pictures the front end reads, and start-up puts them in place.
TEST_F(SessionOnDemo, TheDemoIconsAreLoadedAtStartUp) {
    app::MainForm& m = session->Form();
    const std::string speaker = m.lessonTexts.AllVoiceImage[0].Picture();
    ASSERT_FALSE(speaker.empty());
    for (const char* name : {"Point.gif", "Pen.gif", "Read_0.gif", "WordAdd.gif", "SenRead.gif"}) {
        const QImage icon(QString::fromStdString((demo->Root() / "Bitmap" / name).string()));
        ASSERT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(icon.size(), QSize(16, 16)) << name;
    }
    const QImage point(QString::fromStdString((demo->Root() / "Bitmap" / "Point.gif").string()));
    EXPECT_EQ(point.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(point.pixelColor(7, 7), QColor(31, 73, 125));
    const auto size = env->Desktop().PictureSize(speaker);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->X, 16);
}

// A word speaker, idle and pressed, is a whole speaker: its sound waves reach across the
// picture's right half, so beside a word it does not look cut off at its body.
TEST_F(SessionOnDemo, TheWordSpeakersShowTheirSoundWaves) {
    for (const char* name : {"Read_0.gif", "Read_1.gif"}) {
        SCOPED_TRACE(name);
        const QImage icon(QString::fromStdString((demo->Root() / "Bitmap" / name).string()));
        ASSERT_FALSE(icon.isNull());
        int inkedColumns = 0;
        for (int x = icon.width() / 2; x < icon.width(); ++x)
            for (int y = 0; y < icon.height(); ++y)
                if (icon.pixelColor(x, y) != QColor(255, 255, 255)) {
                    ++inkedColumns;
                    break;
                }
        EXPECT_GE(inkedColumns, icon.width() / 4) << "the right half is blank";
    }
}

// The desktop's opener, replaced by a script that writes down its arguments.
TEST_F(SessionOnDemo, TheMailLinkHandsTheOpenerOneArgument) {
    OpenerStandIn opener(demo->Root());
    const fs::path& record = opener.Record();
    session->Form().windowFrame.mailLabel.Click();
    opener.Restore();
    ASSERT_TRUE(WaitFor([&] { return fs::exists(record); })) << "the opener was not started";
    std::ifstream in(record);
    std::string count, address, more;
    std::getline(in, count);
    std::getline(in, address);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(address.rfind("mailto:", 0), 0u) << address;
    EXPECT_FALSE(std::getline(in, more)) << "nothing after the address";
}

// The program ends after its event loop has: the session and its environment go with no loop
// left to run what they leave for later. No window of theirs outlives them (the application's
// own end would find it, and an input method's plugin then tends it with no event loop).
TEST_F(SessionOnDemo, NoWindowOutlivesTheSessionAndItsEnvironment) {
    ASSERT_TRUE(SettleUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));
    session.reset();
    env.reset();
    int left = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<qt::FormWindow*>(widget->window())) ++left;
    EXPECT_EQ(left, 0) << "widgets of the program's windows are still there";
}

}  // namespace program_exit_test
}  // namespace qt_test
