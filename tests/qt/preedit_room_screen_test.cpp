// An input method's composition shows whole in every box of one line that takes one: in the
// real window, pinyin being composed stands inside the box from its first letter to its end,
// in a narrow box too. Screenshots of every box that takes one go to test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <string>

#include "box_paste.h"
#include "box_places.h"

namespace qt_test {
namespace preedit_room_screen_test {

class PreeditRoomOnScreen : public BoxPlaceWindow, public ::testing::WithParamInterface<Dialog> {};

const QString kComposing = QStringLiteral("ni hao");

TEST_P(PreeditRoomOnScreen, TheCompositionShowsWholeInEveryBoxThatTakesOne) {
    const Dialog& d = GetParam();
    EachBox(d, [&](qt::FormWindow& window, int k, ui::TextBox& box, const std::string&) {
        box.SetText("");
        QWidget* widget = FocusBox(window, box);
        ASSERT_NE(widget, nullptr);
        if (!widget->testAttribute(Qt::WA_InputMethodEnabled)) return;  // a box of English letters
        QInputMethodEvent composing(kComposing, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                                              int(kComposing.size()), 1, QVariant())});
        QApplication::sendEvent(widget, &composing);
        Settle(50);
        // The box and a little round it, three times as large.
        const QRect around(widget->mapTo(&window, QPoint(-8, -8)), widget->size() + QSize(16, 16));
        window.grab(around)
            .scaled(around.size() * 3)
            .save(QString::fromStdString(
                (ArtifactFolder() / ("preedit_" + std::string(d.name) + "_" + std::to_string(k) + ".png")).string()));
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            // The caret stands after the composition; its first letter that far before it.
            const int caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            const int first = caret - line->fontMetrics().horizontalAdvance(kComposing);
            const QRect room = line->contentsRect();
            EXPECT_GE(first, room.left() - 1) << "the composition starts out of sight, " << room.left() - first
                                              << " px before the box's " << room.width() << " px of room";
            EXPECT_LE(caret, room.right() + 1) << "the composition ends out of sight";
        }
        QInputMethodEvent ended;
        QApplication::sendEvent(widget, &ended);
        EXPECT_EQ(box.Text(), "") << "a composition given up types nothing";
    });
}

INSTANTIATE_FOR_EVERY_BOX_PLACE(PreeditRoomOnScreen);

}  // namespace preedit_room_screen_test
}  // namespace qt_test
