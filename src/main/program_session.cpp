#include "main/program_session.h"

#include <exception>
#include <utility>

#include "app/background_save.h"
#include "app/main_form.h"
#include "layout/face.h"
#include "layout/window_rect.h"
#include "platform/real/real_services.h"
#include "ui/environment.h"

namespace program {

std::unique_ptr<Session> Session::Start(ui::Environment& env, const std::filesystem::path& folder, std::string& error) {
    std::unique_ptr<Session> session(new Session);
    try {
        ui::EventLoop& loop = env.Loop();
        session->services_ = platform::real::MakeRealServices(
            loop.Clock(), [&loop](std::int64_t dueMs, platform::Task task) { loop.PostAt(dueMs, std::move(task)); });
        session->form_ = std::make_unique<app::MainForm>(env, session->services_, base::ProgramFolder(folder));
        app::MainForm& form = *session->form_;
        // A window starting in the normal state opens where the normal state puts it; the
        // maximised state places the window itself.
        form.OnLoad = [&form, startUp = std::move(form.OnLoad)] {
            if (startUp) startUp();
            if (form.WindowsMode == "1") return;
            // A work area too small for the normal window gets the window that stretches to it.
            if (!form.layout.NormalWindowFits()) {
                form.layout.MaxCommand_Click();
                return;
            }
            const ui::Services& desktop = form.env.Desktop();
            const layout::WindowRect r = layout::KeptInside(
                layout::NormalWindowRect(desktop.ScreenWidth(), desktop.ScreenHeight(), form.DpiRatio),
                form.layout.WorkArea());
            form.Move(r.left, r.top);
        };
        form.Show();
        session->backgroundSave_ = std::make_unique<app::BackgroundSave>(form);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    } catch (...) {
        error = "unknown failure";
        return nullptr;
    }
    return session;
}

// The background save goes before the window it saves, the window before the services it uses.
Session::~Session() {
    backgroundSave_.reset();
    form_.reset();
}

}  // namespace program
