// The tavrilo executable: a Qt application whose windows mirror the program's forms.
//   tavrilo [--program-folder DIR]
// The program folder defaults to the folder that holds the executable.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "qt/demo_form.h"
#include "qt/program_start.h"
#include "qt/qt_environment.h"

namespace {

// The first flag with a value after it wins. The bound i + 1 < argc keeps argv[i + 1] in range, so
// a flag given as the last argument is ignored and the default applies.
std::filesystem::path ProgramFolder(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--program-folder") == 0) return std::filesystem::path(argv[i + 1]);
    }
    // Qt needs the application object for this path, so main calls here only after making it.
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    // Windows placed at absolute screen positions need X11 (XWayland on Wayland).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt picks its platform plugin while this is constructed, so the variable has to be set before
    // it.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrilo"));
    const std::filesystem::path folder = ProgramFolder(argc, argv);
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "tavrilo: no program folder at %s\n", folder.string().c_str());
        return 1;
    }
    // Declared after app and before session, so on return the session goes first, then env, then
    // app.
    qt::QtEnvironment env;
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    std::string error;
    std::unique_ptr<qt::ProgramSession> session = qt::ProgramSession::Start(env, folder, error);
    if (session) {
        app::MainForm& form = session->Form();
        auto unload = std::move(form.OnUnload);
        // The form's own handler runs first and may set cancel; only a zero cancel ends the event
        // loop, so a refused close keeps the program running.
        form.OnUnload = [&app, unload](int& cancel) {
            if (unload) unload(cancel);
            if (!cancel) app.quit();
        };
        return app.exec();
    }
    std::fprintf(stderr,
                 "tavrilo: the main window could not start on %s (%s); showing the demonstration window\n",
                 folder.string().c_str(), error.c_str());
    qt::DemoForm demo(env);
    demo.Show();
    demo.OnUnload = [&app](int&) { app.quit(); };
    return app.exec();
}
