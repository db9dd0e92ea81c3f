#include "qt/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace qt {
namespace {

// The system colours the program may name, by their classic index.
QColor SystemColor(int index) {
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
        case 5: return pal.color(QPalette::Base);         // window background
        case 8: return pal.color(QPalette::Text);         // window text
        case 15: return pal.color(QPalette::Button);      // button face
        case 18: return pal.color(QPalette::ButtonText);  // button text
        case 13: return pal.color(QPalette::Highlight);   // selection
        case 14: return pal.color(QPalette::HighlightedText);
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);  // grey text
        case 23: return pal.color(QPalette::ToolTipText);
        case 24: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Window);
    }
}

}  // namespace

QColor ToQColor(long long c) {
    if (c < 0 || (c & 0x80000000LL)) return SystemColor(static_cast<int>(c & 0xFF));
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

long long FromQColor(const QColor& color) { return color.red() + 256LL * color.green() + 65536LL * color.blue(); }

}  // namespace qt
