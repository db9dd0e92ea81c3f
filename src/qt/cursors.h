#pragma once
// Classic mouse pointer numbers to Qt cursors (0 default, 1 arrow, 2 cross,
// 3 I-beam, 11 hourglass, 99 the program's own hand pointer, ...).
#include <QCursor>
#include <string>

namespace qt {

// mouseIcon: the picture file shown for ui::kHandPointer (a hand when none loads).
QCursor CursorFor(int mousePointer, const std::string& mouseIcon = {});

}  // namespace qt
