#pragma once
// The held-key flags of the key dispatcher (ShiftDown, CtrlDown, SenSetWord, AllSetWord).

namespace modes {

class Modes;

// All four cleared: by the key-up of any key, by some mouse moves, and when the main window
// loses the focus, since a Shift or Ctrl let go in another window sends it no key-up.
void ReleaseHeldKeys(Modes& keys);

}  // namespace modes
