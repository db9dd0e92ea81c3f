#include "app/controls/listed_panel.h"
// MainForm's own code does not count as a user.
void MainForm::Load() { AppOnly = m.Unused > 0; }
