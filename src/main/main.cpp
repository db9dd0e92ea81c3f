// The tavrilo executable: the program session drawn by the Qt front end.
//   tavrilo [--program-folder DIR]
// The program folder defaults to the folder that holds the executable. One copy runs on a
// folder: a start on a folder that a running copy holds ends with kFolderInUseExitCode.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/main_form.h"
#include "main/end_request.h"
#include "main/ending_signals.h"
#include "main/folder_claim.h"
#include "main/program_session.h"
#include "main/thread_heaps.h"
#include "platform/real/mpv_library.h"
#include "qt/application.h"
#include "qt/demo_form.h"
#include "ui/environment.h"

namespace {

std::filesystem::path ProgramFolder(int argc, char** argv, const std::filesystem::path& executableFolder) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--program-folder") == 0) return std::filesystem::path(argv[i + 1]);
    }
    return executableFolder;
}

// A later start on the folder asks for the window: it comes to the front.
void RaiseWhenAsked(qt::Application& app, platform::RaiseListener* listener, const ui::Form& window) {
    if (!listener) return;
    app.WhenReadable(listener->Fd(), [&app, listener, &window] {
        if (listener->TakeRequests()) app.BringToFront(window);
    });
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
    // Before anything that can write: a copy already running on the folder keeps it.
    std::optional<program::FolderClaim> claim = program::ClaimFolder(app.Env().Desktop(), folder);
    if (!claim) return program::kFolderInUseExitCode;
    // The lesson's recording opens once the window is on screen: the media engine's library
    // would hold the first frame back.
    platform::real::HoldEngineOpens();
    // A signal to end, or the desktop session ending, answers any box open by its default and
    // takes the program's own way out (it runs once); one while the window starts takes it as
    // soon as the window is there.
    program::EndingSignals endingSignals;
    program::EndRequest endRequest({[&app] { return app.AnswerOpenBoxes(); },
                                    [&app](std::function<void()> then) { app.WhenUnwound(std::move(then)); }});
    app.WhenReadable(endingSignals.Fd(), [&endingSignals, &endRequest] {
        if (endingSignals.Take() != 0) endRequest.Ask();
    });
    app.SetOnSessionEnding([&endRequest] { endRequest.Ask(); });
    std::string error;
    std::unique_ptr<program::Session> session = program::Session::Start(app.Env(), folder, error);
    if (session) {
        // The program ends through its own way out, which writes the settings; the event loop
        // ending takes the same way. A window system gone leaves no window to close: the way
        // out's save still runs.
        app::MainForm& form = session->Form();
        app.SetOnEnding([&form] { form.ExitCommand_Click(); });
        app.SetOnEndWithoutWindows([&form] { form.EndWithoutWindows(); });
        // The media engine's library is opened once the window is on screen, and the
        // recordings given to players meanwhile with it.
        app.AfterFirstFrame([] { platform::real::ReleaseEngineOpens(); });
        RaiseWhenAsked(app, claim->raiseListener.get(), form);
        endRequest.SetWayOut([&form] { form.ExitCommand_Click(); });
        return app.Run();
    }
    std::fprintf(stderr, "tavrilo: the main window could not start on %s (%s); showing the demonstration window\n",
                 folder.string().c_str(), error.c_str());
    if (endRequest.Asked()) return 0;
    platform::real::ReleaseEngineOpens();
    qt::DemoForm demo(app.Env());
    demo.Show();
    demo.OnUnload = [&app](int&) { app.Quit(); };
    endRequest.SetWayOut([&app] { app.Quit(); });
    RaiseWhenAsked(app, claim->raiseListener.get(), demo);
    return app.Run();
}
