/*
 * Holds the process's QApplication and event loop and turns Qt's events into plain callbacks. The
 * constructor builds Parts, whose members the other methods share, and Run() then blocks in the
 * loop until something quits it. The hooks hang on the QApplication as connections, a timer, a
 * notifier or an event filter. One path goes round the loop: an exit() handler reaches the living
 * application through endingWithoutWindows.
 */
#include "qt/application.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

#include "qt/form_window.h"
#include "qt/front_end.h"
#include "qt/phonetic_font.h"
#include "qt/qt_environment.h"

namespace qt {

namespace {
// Windows placed at absolute screen positions need X11 (XWayland on Wayland).
int& PreferX11(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return argc;
}

// Waits for the first paint of a shown window; what it runs comes after that paint's frame
// has gone to the window system.
class FirstFrameWatch final : public QObject {
public:
    explicit FirstFrameWatch(std::function<void()> then) : then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !fired_) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window()->isVisible()) {
                // Set before the timer is started: more paints can come before it fires, and
                // `then_` must run once.
                fired_ = true;
                QTimer::singleShot(0, this, [this] {
                    then_();
                    deleteLater();
                });
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> then_;
    bool fired_ = false;
};

// The application whose end without windows runs when exit() ends the program.
Application* endingWithoutWindows = nullptr;

}  // namespace

// Members are destroyed in reverse order, so the environment goes while the QApplication still
// lives.
struct Application::Parts {
    Parts(int& argc, char** argv) : app(PreferX11(argc), argv) {}
    QApplication app;
    QtEnvironment env;  // made after the application, as it needs the screen
    std::function<void()> endWithoutWindows;
    std::thread::id windowThread = std::this_thread::get_id();
    bool running = false;  // the event loop of Run()
};

Application::Application(int& argc, char** argv) : parts_(std::make_unique<Parts>(argc, argv)) {
    QApplication::setApplicationName(QStringLiteral("Tavrilo"));
    RegisterPhoneticFont();
    QObject::connect(&parts_->app, &QApplication::lastWindowClosed, &parts_->app, &QApplication::quit);
}

Application::~Application() {
    // Leaves the exit() handler no pointer to a destroyed object; another application's
    // registration is kept.
    if (endingWithoutWindows == this) endingWithoutWindows = nullptr;
}

ui::Environment& Application::Env() { return parts_->env; }

std::filesystem::path Application::ExecutableFolder() const {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

int Application::Run() {
    parts_->running = true;
    const int code = QApplication::exec();
    parts_->running = false;
    return code;
}

void Application::Quit() { QApplication::quit(); }

void Application::AfterFirstFrame(std::function<void()> then) {
    auto* watch = new FirstFrameWatch(std::move(then));
    watch->setParent(&parts_->app);
    parts_->app.installEventFilter(watch);
}

// The notifier fires again while unread data is left, so `then` has to read from `fd`.
void Application::WhenReadable(int fd, std::function<void()> then) {
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &parts_->app);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [then = std::move(then)] { then(); });
}

void Application::BringToFront(const ui::Form& form) {
    if (FormWindow* window = parts_->env.Front().WindowOf(form)) window->BringToFront();
}

// Each call adds a connection, so earlier endings still run, unlike SetOnEndWithoutWindows, which
// replaces the one before.
void Application::SetOnEnding(std::function<void()> ending) {
    QObject::connect(&parts_->app, &QCoreApplication::aboutToQuit, &parts_->app, std::move(ending));
}

void Application::SetOnSessionEnding(std::function<void()> ending) {
    QObject::connect(&parts_->app, &QGuiApplication::commitDataRequest, &parts_->app,
                     [ending = std::move(ending)](QSessionManager&) { ending(); });
}

bool Application::AnswerOpenBoxes() { return parts_->env.services.AnswerOpenBoxes(); }

// Looks every 10 ms at how deep the event loops are nested. With Run() active, a box's loop makes
// the level 2, and 2 > 1 keeps waiting; once the box has returned the level is 1 and `then` runs.
void Application::WhenUnwound(std::function<void()> then) {
    auto* timer = new QTimer(&parts_->app);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, then = std::move(then)] {
        // The loop of Run() alone, or none before it runs.
        if (QThread::currentThread()->loopLevel() > (parts_->running ? 1 : 0)) return;
        // Stopped before `then` runs, since `then` may open a box whose own loop would let the
        // timer fire again.
        timer->stop();
        timer->deleteLater();
        then();
    });
    timer->start(10);
}

void Application::SetOnEndWithoutWindows(std::function<void()> ending) {
    parts_->endWithoutWindows = std::move(ending);
    // The static makes std::atexit run once per process, however often this is called; if it
    // fails, the pointer is never set.
    static const bool registered =
        std::atexit([] {
            // Taking the pointer and clearing it in one step keeps the ending from running twice.
            Application* app = std::exchange(endingWithoutWindows, nullptr);
            // From another thread the window's objects cannot be touched.
            if (!app || std::this_thread::get_id() != app->parts_->windowThread || !app->parts_->endWithoutWindows)
                return;
            // Comes before the ending, so that boxes the ending opens no longer need a window.
            app->parts_->env.services.SetWithoutWindowSystem();
            app->parts_->endWithoutWindows();
        }) == 0;
    if (registered) endingWithoutWindows = this;
}

}  // namespace qt
