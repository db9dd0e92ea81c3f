#pragma once
// Classic mouse pointer numbers to Qt cursors (0 default, 1 arrow, 2 cross,
// 3 I-beam, 11 hourglass, 99 the program's own hand pointer, ...).
#include <QCursor>

namespace qt {

QCursor CursorFor(int mousePointer);

}  // namespace qt
