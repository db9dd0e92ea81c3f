#pragma once
// The program session: the main window on a program folder with the real services.
// The executable and the screen test start the program through it; the environment
// (whose loop runs the services' timers) comes from whichever front end draws it.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services.h"

namespace app {
class BackgroundSave;
class MainForm;
}
namespace ui {
class Environment;
}

namespace program {

class Session {
public:
    // Makes the real services, the main window on `folder`, and shows it: the start-up
    // builds the course tree and opens the first lesson. nullptr with `error` set when
    // the window cannot start. From then on the settings, the study data and the word data
    // are also saved in the background (app/background_save.h).
    static std::unique_ptr<Session> Start(ui::Environment& env, const std::filesystem::path& folder,
                                          std::string& error);
    ~Session();

    app::MainForm& Form() { return *form_; }

private:
    Session() = default;
    platform::Services services_;
    std::unique_ptr<app::MainForm> form_;
    std::unique_ptr<app::BackgroundSave> backgroundSave_;
};

}  // namespace program
