#pragma once
// Qt input facts translated to the classic codes the ui model speaks:
// virtual key codes (Enter 13, Escape 27, arrows 37..40, F1 112, ...),
// shift bits (1 Shift, 2 Ctrl, 4 Alt) and mouse buttons (1 left, 2 right, 4 middle).
#include <Qt>

namespace qt {

// 0 when the key has no classic code.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int ShiftBits(Qt::KeyboardModifiers modifiers);
int MouseButtonCode(Qt::MouseButton button);
int MouseButtonsCode(Qt::MouseButtons buttons);

// The reverse, used when the front end synthesises a key for the model (tests, menus).
int QtKeyFromVirtualKey(int virtualKey);

}  // namespace qt
