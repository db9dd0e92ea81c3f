#include "main/program_session.h"

#include <exception>
#include <utility>

#include "app/main_form.h"
#include "layout/layout.h"
#include "platform/real/real_services.h"
#include "ui/environment.h"

namespace program {

std::unique_ptr<Session> Session::Start(ui::Environment& env, const std::filesystem::path& folder,
                                        std::string& error) {
    std::unique_ptr<Session> session(new Session);
    try {
        ui::EventLoop& loop = env.Loop();
        session->services_ = platform::real::MakeRealServices(
            loop.Clock(), [&loop](std::int64_t dueMs, platform::Task task) { loop.PostAt(dueMs, std::move(task)); });
        session->form_ = std::make_unique<app::MainForm>(env, session->services_, base::ProgramFolder(folder));
        app::MainForm& form = *session->form_;
        // The window is laid out once the start-up has filled it.
        form.OnLoad = [&form, startUp = std::move(form.OnLoad)] {
            if (startUp) startUp();
            form.layout.PlaceStartWindow();  // PENDING: until the start-up lays the window out itself
        };
        form.Show();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    } catch (...) {
        error = "unknown failure";
        return nullptr;
    }
    return session;
}

// The window goes before the services it uses.
Session::~Session() { form_.reset(); }

}  // namespace program
