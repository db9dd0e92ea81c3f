#pragma once
// Test mode's progress row stands at the right end of a dictation panel's foot, where the
// panel's own sentence position shows in practice: the two never show together.
namespace app {
class MainForm;
}

namespace dictation {

// The reverse dictation panel's position text shows only while the progress row does not
// (word dictation's gives way to test mode as a whole, with its menus).
void GiveWayToProgressRow(app::MainForm& m);

}  // namespace dictation
