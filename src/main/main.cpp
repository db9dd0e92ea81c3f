// The tavrilo executable: the program session drawn by the Qt front end.
//   tavrilo [--program-folder DIR]
// The program folder defaults to the folder that holds the executable.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "main/program_session.h"
#include "main/thread_heaps.h"
#include "platform/real/mpv_library.h"
#include "qt/application.h"
#include "qt/demo_form.h"

namespace {

std::filesystem::path ProgramFolder(int argc, char** argv, const std::filesystem::path& executableFolder) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--program-folder") == 0) return std::filesystem::path(argv[i + 1]);
    }
    return executableFolder;
}

}  // namespace

int main(int argc, char** argv) {
    program::BoundThreadHeaps();
    qt::Application app(argc, argv);
    const std::filesystem::path folder = ProgramFolder(argc, argv, app.ExecutableFolder());
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "tavrilo: no program folder at %s\n", folder.string().c_str());
        return 1;
    }
    // The lesson's recording opens once the window is on screen: the media engine's library
    // would hold the first frame back.
    platform::real::HoldEngineOpens();
    std::string error;
    std::unique_ptr<program::Session> session = program::Session::Start(app.Env(), folder, error);
    if (session) {
        // The program ends through its own way out, which writes the settings; the desktop
        // session ending takes the same way (it runs once).
        app::MainForm& form = session->Form();
        app.SetOnEnding([&form] { form.ExitCommand_Click(); });
        // The media engine's library is opened once the window is on screen, and the
        // recordings given to players meanwhile with it.
        app.AfterFirstFrame([] { platform::real::ReleaseEngineOpens(); });
        return app.Run();
    }
    std::fprintf(stderr, "tavrilo: the main window could not start on %s (%s); showing the demonstration window\n",
                 folder.string().c_str(), error.c_str());
    platform::real::ReleaseEngineOpens();
    qt::DemoForm demo(app.Env());
    demo.Show();
    demo.OnUnload = [&app](int&) { app.Quit(); };
    return app.Run();
}
