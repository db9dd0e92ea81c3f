// The tavrilo executable on a copy of the demo folder, left the two ways a learner leaves it:
// by its exit button and by the window manager's close. Each way writes the settings file,
// the study data and the word data, and the program ends. Also on the real front end: an
// answer box has no context menu, and the mail link hands the opener one argument.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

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
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "reading/sentence_note_controls.h"
#include "support/build_paths.h"

namespace qt_test {
namespace program_exit_test {

namespace fs = std::filesystem;

fs::path DemoFolder() { return testing_support::BinaryDir() / "demo"; }

// A copy of the demo folder, removed afterwards.
class DemoCopy {
public:
    DemoCopy()
        : root_(fs::temp_directory_path() /
                ("tavrilo-exit-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        fs::remove_all(root_);
        fs::copy(DemoFolder(), root_, fs::copy_options::recursive);
        for (const char* file : {"SetFile.dat", "StudyData.dat", "WordData.dat"}) fs::remove(root_ / "SETTING" / file);
    }
    ~DemoCopy() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& Root() const { return root_; }

private:
    static inline int counter_ = 0;
    fs::path root_;
};

// Waits for `done` with a deadline, checking every 20 ms.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A connection to the X server that acts as a window manager and a mouse would.
class XClient {
public:
    XClient() : c_(xcb_connect(nullptr, nullptr)) {}
    ~XClient() { xcb_disconnect(c_); }
    bool Ok() const { return xcb_connection_has_error(c_) == 0; }

    xcb_atom_t Atom(const char* name) {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }

    // The largest viewable top-level window of the process.
    std::optional<xcb_window_t> WindowOf(pid_t pid) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root), nullptr);
        if (!tree) return std::nullopt;
        const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
        std::optional<xcb_window_t> best;
        int bestArea = 0;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            const xcb_window_t w = children[i];
            auto* prop =
                xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            const bool ours = prop && xcb_get_property_value_length(prop) == 4 &&
                              *static_cast<std::uint32_t*>(xcb_get_property_value(prop)) == std::uint32_t(pid);
            std::free(prop);
            if (!ours) continue;
            auto* attrs = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
            const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attrs);
            auto* geo = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
            const int area = geo ? geo->width * geo->height : 0;
            std::free(geo);
            if (viewable && area > bestArea) best = w, bestArea = area;
        }
        std::free(tree);
        return best;
    }

    int Width(xcb_window_t w) {
        auto* geo = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        const int width = geo ? geo->width : 0;
        std::free(geo);
        return width;
    }

    // What a window manager sends when the learner closes the window.
    void Close(xcb_window_t w) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = Atom("WM_PROTOCOLS");
        e.data.data32[0] = Atom("WM_DELETE_WINDOW");
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

    // A left click at a point of the window.
    void Click(xcb_window_t w, int x, int y) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        auto* at = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, w, root, std::int16_t(x), std::int16_t(y)), nullptr);
        const int rootX = at ? at->dst_x : x, rootY = at ? at->dst_y : y;
        std::free(at);
        for (const std::uint8_t type : {std::uint8_t(XCB_BUTTON_PRESS), std::uint8_t(XCB_BUTTON_RELEASE)}) {
            xcb_button_press_event_t e{};
            e.response_type = type;
            e.detail = 1;
            e.root = root;
            e.event = w;
            e.child = XCB_WINDOW_NONE;
            e.root_x = std::int16_t(rootX);
            e.root_y = std::int16_t(rootY);
            e.event_x = std::int16_t(x);
            e.event_y = std::int16_t(y);
            e.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            e.same_screen = 1;
            xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        }
        xcb_flush(c_);
    }

private:
    xcb_connection_t* c_;
};

// The executable on a program folder, in the test's X server, silent.
class RunningProgram {
public:
    explicit RunningProgram(const fs::path& folder) {
        const std::string exe = (testing_support::BinaryDir() / "tavrilo").string();
        const std::string dir = folder.string();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("TAVRILO_NULL_MEDIA", "1", 1);
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::setenv("QT_XCB_NO_XI2", "1", 1);  // plain X pointer events, as the test sends them
            ::execl(exe.c_str(), exe.c_str(), "--program-folder", dir.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~RunningProgram() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    pid_t Pid() const { return pid_; }
    // Whether the program has ended by itself within the deadline; its exit status then.
    bool Ended(int& status) {
        return WaitFor([&] {
            if (::waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
            status = status_;
            return exited_;
        });
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool exited_ = false;
};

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
    xcb_window_t Start(RunningProgram& program) {
        std::optional<xcb_window_t> window;
        EXPECT_TRUE(WaitFor([&] { return (window = x.WindowOf(program.Pid())).has_value(); }))
            << "the program never showed its window";
        return window.value_or(XCB_WINDOW_NONE);
    }
    XClient x;
};

TEST_F(ProgramExit, TheExitButtonWritesTheThreeFilesAndEnds) {
    DemoCopy demo;
    RunningProgram program(demo.Root());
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
    RunningProgram program(demo.Root());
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

}  // namespace program_exit_test
}  // namespace qt_test
