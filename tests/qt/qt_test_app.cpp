#include "qt_test_app.h"

#include "support/build_paths.h"
#include "support/input_method_session.h"
#include "support/xvfb_server.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDialog>
#include <QMessageBox>
#include <QTimer>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace qt_test {
namespace {

QApplication* g_app = nullptr;
support::InputMethodSession* g_inputMethod = nullptr;
std::string g_noInputMethod;

constexpr const char kInputMethodSuites[] = "InputMethod";
constexpr const char kIbusSuites[] = "IbusInputMethod";

// Whether every test this run will run is of a suite that types through the input method whose
// suites' names start with `prefix`.
bool OnlyInputMethodTestsRun(const char* prefix) {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    int running = 0;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        if (suite.test_to_run_count() == 0) continue;
        if (std::string(suite.name()).rfind(prefix, 0) != 0) return false;
        running += suite.test_to_run_count();
    }
    return running > 0;
}

// Under very heavy load the engine can take longer to open a lesson's recording than the
// program allows it, and the program says so in a box that waits for the learner: at start,
// in the middle of a fixture's set-up. No test answers it, so it would wait for CTest's
// timeout. The box is closed at once and the test fails, saying why.
bool IsTheUnopenedRecordingNotice(QWidget* w) {
    static const QString kNotice = QString::fromUtf8("无法打开本课的语音文件");
    auto* box = qobject_cast<QMessageBox*>(w);
    return box && box->text().startsWith(kNotice);
}

void WatchForTheUnopenedRecordingNotice() {
    auto* poll = new QTimer(g_app);
    QObject::connect(poll, &QTimer::timeout, poll, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !IsTheUnopenedRecordingNotice(box) || !box->isVisible()) return;
        ADD_FAILURE() << "the engine could not open the lesson's recording in time (a machine loaded beyond what "
                         "the test allows?), and the program said so: "
                      << box->text().toStdString();
        box->done(QMessageBox::Ok);
    });
    poll->start(50);
}

// Writes to the error output once a step has taken a minute, and again when it ends.
class SaysWhenLate {
public:
    explicit SaysWhenLate(std::string step) : step_(std::move(step)), watcher_([this] { Watch(); }) {}
    ~SaysWhenLate() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        watcher_.join();
        if (late_) std::fprintf(stderr, "%s ended after all\n", step_.c_str());
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (changed_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) return;
        late_ = true;
        std::fprintf(stderr, "%s has taken a minute and has not ended\n", step_.c_str());
    }

    std::string step_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    bool late_ = false;
    std::thread watcher_;
};

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // The input method runs on a server of the test's own, which it leaves as it was.
        const bool ibus = OnlyInputMethodTestsRun(kIbusSuites);
        const bool inputMethod = ibus || OnlyInputMethodTestsRun(kInputMethodSuites);
        if (inputMethod || display == nullptr || *display == '\0') {
            ASSERT_TRUE(server_.Start()) << "could not start Xvfb";
            setenv("DISPLAY", server_.Display().c_str(), 1);
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // An input method module would intercept key events meant for the test; the tests of
        // the input method find it as a desktop's program does, from the application's start.
        unsetenv("QT_IM_MODULE");
        if (inputMethod) {
            inputMethod_ = std::make_unique<support::InputMethodSession>();
            using Engine = support::InputMethodSession::Engine;
            if (inputMethod_->Start(server_.Display(), ibus ? Engine::Ibus : Engine::Fcitx5)) {
                inputMethod_->Export();
                g_inputMethod = inputMethod_.get();
            } else {
                g_noInputMethod = "the input method could not start: " + inputMethod_->Why();
            }
        } else {
            g_noInputMethod = "the input method's tests run apart from the others (their application starts with it): "
                              "--gtest_filter='" +
                              std::string(kInputMethodSuites) + "*'";
        }
        static int argc = 1;
        static char name[] = "tests_qt";
        static char* argv[] = {name, nullptr};
        {
            // Should the connection to the server hang, the test's output says so before
            // CTest's timeout ends it.
            SaysWhenLate watch("connecting the application to the X server " + std::string(std::getenv("DISPLAY")));
            g_app = new QApplication(argc, argv);
        }
        WatchForTheUnopenedRecordingNotice();
    }

    void TearDown() override {
        delete g_app;
        g_app = nullptr;
        g_inputMethod = nullptr;
        inputMethod_.reset();
        server_.Stop();
    }

private:
    support::XvfbServer server_;
    std::unique_ptr<support::InputMethodSession> inputMethod_;
};

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QApplication& App() { return *g_app; }

const support::InputMethodSession* InputMethod(std::string& why) {
    why = g_noInputMethod;
    return g_inputMethod;
}

std::filesystem::path ArtifactFolder() {
    std::filesystem::path dir = testing_support::BinaryDir() / "test-artifacts";
    std::filesystem::create_directories(dir);
    return dir;
}

std::string FileSafe(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x80 && !std::isalnum(static_cast<unsigned char>(c))) c = '-';
    return s;
}

void Settle(int ms) {
    // A blocking loop, as the program's own: the ui timers are armed when Qt waits.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool SettleUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        Settle(10);
    }
    return true;
}

// The box that says a recording did not open in time is its watcher's: on a loaded machine it
// can come up over the dialog a test waits for, and a test that took it instead would leave
// its own dialog open, and itself hanging, for good.
void WhenModalOpens(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(&App());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || IsTheUnopenedRecordingNotice(w)) return;
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start(10);
}

void AnswerTheNextFontDialog(double size, bool& answered, const QString& face) {
    WhenModalOpens([face, size, &answered](QWidget* w) {
        auto* dialog = qobject_cast<QFontDialog*>(w);
        if (!dialog) return;
        QFont font = face.isEmpty() ? dialog->currentFont() : QFont(face);
        font.setPointSizeF(size);
        dialog->setCurrentFont(font);
        answered = true;
        dialog->accept();
    });
}

}  // namespace qt_test
