#include "qt/application.h"

#include <QApplication>
#include <QSessionManager>

#include <memory>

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
}  // namespace

struct Application::Parts {
    Parts(int& argc, char** argv) : app(PreferX11(argc), argv) {}
    QApplication app;
    QtEnvironment env;  // made after the application, as it needs the screen
};

Application::Application(int& argc, char** argv) : parts_(std::make_unique<Parts>(argc, argv)) {
    QApplication::setApplicationName(QStringLiteral("Tavrilo"));
    RegisterPhoneticFont();
    QObject::connect(&parts_->app, &QApplication::lastWindowClosed, &parts_->app, &QApplication::quit);
}

Application::~Application() = default;

ui::Environment& Application::Env() { return parts_->env; }

std::filesystem::path Application::ExecutableFolder() const {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

int Application::Run() { return QApplication::exec(); }

void Application::Quit() { QApplication::quit(); }

void Application::SetOnEnding(std::function<void()> ending) {
    auto shared = std::make_shared<std::function<void()>>(std::move(ending));
    QObject::connect(&parts_->app, &QGuiApplication::commitDataRequest, &parts_->app,
                     [shared](QSessionManager&) { (*shared)(); });
    QObject::connect(&parts_->app, &QCoreApplication::aboutToQuit, &parts_->app, [shared] { (*shared)(); });
}

}  // namespace qt
