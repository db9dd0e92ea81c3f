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
    content.BindHandlers();
    OnLoad = [this] { Form_Load(); };
}

MainForm::~MainForm() = default;

}  // namespace app
