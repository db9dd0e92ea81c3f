/*
 * Run() writes Shared, copies it into Solo and reads Listed.
 */
#include "app/controls/shared_panel.h"
#include "app/controls/solo_panel.h"

void Alpha::Run() {
    m.Shared = 1;
    m.Solo = m.Shared;
    if (m.Listed.empty()) return;
}
