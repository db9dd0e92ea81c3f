#include "qt_test_app.h"

#include "support/xvfb_server.h"
#include "support/build_paths.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace qt_test {
namespace {

QApplication* g_app = nullptr;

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
    support::XvfbServer server_;
};

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QApplication& App() { return *g_app; }

std::filesystem::path ArtifactFolder() {
    std::filesystem::path dir = testing_support::BinaryDir() / "test-artifacts";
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
