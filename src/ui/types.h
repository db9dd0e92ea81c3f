#pragma once
// Small value types and constants shared by every control of the ui layer.
#include <cstdint>
#include <string>

namespace ui {

// Colours are numbers in the classic order: &H00BBGGRR.
constexpr long RGB(int r, int g, int b) { return long(r) + 256L * g + 65536L * b; }
constexpr int RedOf(long c) { return int(c & 0xFF); }
constexpr int GreenOf(long c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(long c) { return int((c >> 16) & 0xFF); }

namespace color {
constexpr long Black = 0x000000;
constexpr long White = 0xFFFFFF;
constexpr long Red = 0x0000FF;
constexpr long Green = 0x00FF00;
constexpr long Blue = 0xFF0000;
constexpr long Yellow = 0x00FFFF;
// The classic system colours as most windows show them.
constexpr long ButtonFace = 0xF0F0F0;
constexpr long WindowText = 0x000000;
constexpr long Window = 0xFFFFFF;
constexpr long InfoBackground = 0xE1FFFF;  // tooltips
}  // namespace color

struct Font {
    std::string Name = "宋体";
    double Size = 9;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const Font&) const = default;
};

// Shift state bits of key and mouse events.
namespace shift {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
}  // namespace shift

// Mouse buttons.
namespace button {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
}  // namespace button

// The classic virtual key codes the program handles.
namespace key {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32, PageUp = 33,
              PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120, F10 = 121,
              F11 = 122, F12 = 123;
// Letters and digits are their upper-case ASCII codes ('A' = 65, '0' = 48).
}  // namespace key

// BackStyle: 0 transparent, 1 opaque.
constexpr int Transparent = 0;
constexpr int Opaque = 1;

// The MousePointer that shows the control's MouseIcon: the program's hand over what can be clicked.
constexpr int kHandPointer = 99;

// Alignment of Label and TextBox text.
enum class Alignment { Left = 0, Right = 1, Center = 2 };

// Form window states.
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

struct Point {
    double X = 0;
    double Y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Rect&) const = default;
};

// Which property of a control changed, for the front end that mirrors the model.
enum class Prop : std::uint8_t {
    Geometry,  // Left, Top, Width or Height
    Visible,
    Enabled,
    Text,  // Caption or Text
    ForeColor,
    BackColor,
    BackStyle,
    Font,
    MousePointer,
    ToolTipText,
    ZOrder,
    Picture,
    Container,
    Appearance,  // kind-specific look: alignment, word wrap, border, fill, stretch, style
    Selection,   // SelStart/SelLength, ListIndex, selected node
    Value,       // Value, Checked, Min/Max, Interval
    Items,       // list items, tree nodes, menu children
    Format,      // rich text runs
    Focus,
};

}  // namespace ui
