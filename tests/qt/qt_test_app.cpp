#include "qt_test_app.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qt_test {
namespace {

QApplication* g_app = nullptr;

// Xvfb picks a free display itself and writes its number to the pipe (-displayfd),
// so parallel test processes never collide.
class XvfbServer {
public:
    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                dup2(devnull, 1);
                dup2(devnull, 2);
            }
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", "-dpi", "96", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        display_ = ":" + number;
        return true;
    }

    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            ASSERT_TRUE(server_.Start()) << "could not start Xvfb";
            setenv("DISPLAY", server_.Display().c_str(), 1);
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // An input method module would intercept key events meant for the test.
        unsetenv("QT_IM_MODULE");
        static int argc = 1;
        static char name[] = "tests_qt";
        static char* argv[] = {name, nullptr};
        g_app = new QApplication(argc, argv);
    }

    void TearDown() override {
        delete g_app;
        g_app = nullptr;
        server_.Stop();
    }

private:
    XvfbServer server_;
};

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QApplication& App() { return *g_app; }

std::filesystem::path ArtifactFolder() {
    std::filesystem::path dir = std::filesystem::path(TAVRILO_BINARY_DIR) / "test-artifacts";
    std::filesystem::create_directories(dir);
    return dir;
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

void WhenModalOpens(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(&App());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start(10);
}

}  // namespace qt_test
