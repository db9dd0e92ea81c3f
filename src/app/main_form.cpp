#include "app/main_form.h"

#include <utility>

#include "platform/services.h"

namespace app {

MainForm::MainForm(ui::Environment& environment, platform::Services& platformServices,
                   base::ProgramFolder folder)
    : MainControls(environment),
      env(environment),
      services(platformServices),
      programFolder(std::move(folder)) {
    // Every subsystem binds its own handlers, once all of them exist.
    content.BindHandlers();
    dictionary.BindHandlers();
    audio.BindHandlers();
    reading.BindHandlers();
    fillin.BindHandlers();
    practice.BindHandlers();
    video.BindHandlers();
    editing.BindHandlers();
    dictation.BindHandlers();
    scores.BindHandlers();
    fonts.BindHandlers();
    OnLoad = [this] { Form_Load(); };
}

MainForm::~MainForm() = default;

}  // namespace app
