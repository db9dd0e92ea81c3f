#pragma once
// Classic colour numbers (r + 256*g + 65536*b) to and from Qt colours.
// Numbers with the high bit set name a system colour (0x80000000 + index).
#include <QColor>

namespace qt {

QColor ToQColor(long long classicColor);
long long FromQColor(const QColor& color);

}  // namespace qt
