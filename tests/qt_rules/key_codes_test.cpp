/*
 * Checks the translation between Qt keys, modifiers and mouse buttons and the classic numeric
 * codes. A table fixes the code for single key and modifier pairs, a second test sends plain codes
 * to Qt and back, and a third checks the bit values that combine modifiers or buttons. The tests
 * share no state.
 */
#include "qt/key_codes.h"

#include <gtest/gtest.h>

namespace key_codes_test {

struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    // 0 where the key has no code, as the Qt::Key_unknown row expects.
    int expected;
};

TEST(KeyCodes, QtKeysMapToClassicCodes) {
    const KeyCase cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Right, Qt::NoModifier, 39},
        {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_PageUp, Qt::NoModifier, 33},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Backspace, Qt::NoModifier, 8},
        {Qt::Key_Tab, Qt::NoModifier, 9},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        // Keypad digits and operators have their own codes.
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        // A shifted punctuation key keeps the code of its key.
        {Qt::Key_Colon, Qt::ShiftModifier, 186},
        {Qt::Key_Semicolon, Qt::NoModifier, 186},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Question, Qt::ShiftModifier, 191},
        {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_unknown, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qt::VirtualKeyCode(c.qtKey, c.modifiers), c.expected) << "Qt key " << c.qtKey;
    }
}

TEST(KeyCodes, EveryPlainCodeRoundTrips) {
    // The way back passes no modifier, so keypad codes such as 101, which the table above gets
    // with KeypadModifier, are not in this list.
    for (int vk : {8, 9, 13, 27, 32, 33, 37, 40, 46, 48, 57, 65, 90, 112, 123, 186, 222}) {
        const int key = qt::QtKeyFromVirtualKey(vk);
        // 0 stands for no Qt key; the assertion ends the test before it is converted back.
        ASSERT_NE(key, 0) << vk;
        EXPECT_EQ(qt::VirtualKeyCode(key, Qt::NoModifier), vk);
    }
}

TEST(KeyCodes, ShiftBitsAndMouseButtons) {
    EXPECT_EQ(qt::ShiftBits(Qt::NoModifier), 0);
    EXPECT_EQ(qt::ShiftBits(Qt::ShiftModifier), 1);
    EXPECT_EQ(qt::ShiftBits(Qt::ControlModifier), 2);
    EXPECT_EQ(qt::ShiftBits(Qt::AltModifier), 4);
    // 1 + 2 + 4 = 7: the keypad modifier adds no bit.
    EXPECT_EQ(qt::ShiftBits(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier), 7);
    EXPECT_EQ(qt::MouseButtonCode(Qt::LeftButton), 1);
    EXPECT_EQ(qt::MouseButtonCode(Qt::RightButton), 2);
    EXPECT_EQ(qt::MouseButtonCode(Qt::MiddleButton), 4);
    EXPECT_EQ(qt::MouseButtonCode(Qt::BackButton), 0);
    // Buttons held together add up: left 1 plus middle 4.
    EXPECT_EQ(qt::MouseButtonsCode(Qt::LeftButton | Qt::MiddleButton), 5);
}

}  // namespace key_codes_test
