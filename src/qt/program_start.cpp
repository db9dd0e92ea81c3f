#include "qt/program_start.h"

#include <exception>
#include <utility>

#include "platform/real/real_services.h"

namespace qt {

std::unique_ptr<ProgramSession> ProgramSession::Start(QtEnvironment& env,
                                                      const std::filesystem::path& folder,
                                                      std::string& error) {
    std::unique_ptr<ProgramSession> session(new ProgramSession);
    try {
        ui::EventLoop& loop = env.loop;
        session->services_ = platform::real::MakeRealServices(
            env.clock, [&loop](std::int64_t dueMs, platform::Task task) {
                loop.PostAt(dueMs, std::move(task));
            });
        session->form_ = std::make_unique<app::MainForm>(env, session->services_,
                                                         base::ProgramFolder(folder));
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
ProgramSession::~ProgramSession() { form_.reset(); }

}  // namespace qt
