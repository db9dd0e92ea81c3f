// The deferred start-up step, resize handling and the small window services of the main window.
#include "app/main_form.h"

namespace app {

// PENDING: field 5's window position, the floating player, the first-row alignment and the mode follow-ups.
void MainForm::WinTimer_Timer() { WinTimer.SetEnabled(false); }

}  // namespace app
