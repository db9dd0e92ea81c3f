#pragma once
// Starts the program's main window on a program folder with the real services.
// The executable and the screen test share this one start-up.
#include <filesystem>
#include <memory>
#include <string>

#include "app/main_form.h"
#include "platform/services.h"
#include "qt/qt_environment.h"

namespace qt {

class ProgramSession {
public:
    // Makes the real services (their timers run on env's event loop), the main window
    // on `folder`, and shows it: the start-up builds the course tree and opens the
    // first lesson. nullptr with `error` set when the window cannot start.
    static std::unique_ptr<ProgramSession> Start(QtEnvironment& env,
                                                 const std::filesystem::path& folder,
                                                 std::string& error);
    ~ProgramSession();

    app::MainForm& Form() { return *form_; }

private:
    ProgramSession() = default;
    platform::Services services_;
    std::unique_ptr<app::MainForm> form_;
};

}  // namespace qt
