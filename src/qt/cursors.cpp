/*
 * Turns a pointer number into a Qt cursor, trying a picture first for the hand pointer and falling
 * back to Qt's standard shapes.
 */
#include "qt/cursors.h"

#include "qt/drawing.h"
#include "ui/types.h"

namespace qt {

QCursor CursorFor(int mousePointer, const std::string& mouseIcon) {
    if (mousePointer == ui::kHandPointer && !mouseIcon.empty()) {
        const QPixmap& icon = PictureFor(mouseIcon);
        // The hot spot is the picture's top left corner, so the picture has to point there.
        if (!icon.isNull()) return QCursor(icon, 0, 0);
    }
    switch (mousePointer) {
        case 2: return Qt::CrossCursor;
        case 3: return Qt::IBeamCursor;
        case 5:
        case 15: return Qt::SizeAllCursor;
        case 6: return Qt::SizeBDiagCursor;
        case 7: return Qt::SizeVerCursor;
        case 8: return Qt::SizeFDiagCursor;
        case 9: return Qt::SizeHorCursor;
        case 10: return Qt::UpArrowCursor;
        case 11: return Qt::WaitCursor;
        case 12: return Qt::ForbiddenCursor;
        case 13: return Qt::BusyCursor;
        case 14: return Qt::WhatsThisCursor;
        // The program's custom pointer is a pointing hand everywhere it is used.
        case ui::kHandPointer: return Qt::PointingHandCursor;
        // Numbers without a case, such as 0, 1 and 4, end here.
        default: return Qt::ArrowCursor;
    }
}

}  // namespace qt
