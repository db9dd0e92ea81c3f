// Which boxes of the real window an input method composes in, as the roster of boxes
// (support/text_box_roster.h) says: none of the boxes that take only English letters, the
// answer boxes and the English fields of the dialogs that edit a sentence (a commit sent there
// all the same changes nothing), and any text elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <string>

#include "box_paste.h"
#include "box_places.h"
#include "support/text_box_roster.h"

namespace qt_test {
namespace input_method_boxes_screen_test {

class InputMethodBoxesOnScreen : public BoxPlaceWindow, public ::testing::WithParamInterface<Dialog> {};

TEST_P(InputMethodBoxesOnScreen, OnlyTheEnglishBoxesTurnTheInputMethodAway) {
    EachBox(GetParam(), [&](qt::FormWindow& window, int, ui::TextBox& box, const std::string&) {
        const auto key = testing_support::KeyOf(box);
        const auto row = testing_support::RosterRowOf(key);
        ASSERT_NE(row, testing_support::TextBoxRoster().end())
            << testing_support::NameOf(key) << " has no row in the roster of boxes";
        const bool off = row->second.inputMethod == ui::InputMethodUse::Off;
        box.SetText("");
        box.SetText("ab");
        QWidget* widget = FocusBox(window, box);
        ASSERT_NE(widget, nullptr);
        const std::string before = box.Text();
        EXPECT_EQ(widget->testAttribute(Qt::WA_InputMethodEnabled), !off && !box.Locked())
            << "whether an input method composes there";
        EXPECT_EQ(widget->inputMethodQuery(Qt::ImEnabled).toBool(), !off && !box.Locked())
            << "what the box answers an input method that asks whether it composes there";
        EXPECT_EQ(bool(widget->inputMethodHints() & Qt::ImhLatinOnly), off);
        if (!off) return;
        // Pinyin composed and committed as an input method left on would send it.
        QInputMethodEvent composing(QStringLiteral("ganou"), {});
        QApplication::sendEvent(widget, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("干呕"));
        QApplication::sendEvent(widget, &commit);
        Settle(100);
        EXPECT_EQ(box.Text(), before) << "the commit was typed into the box";
        EXPECT_EQ(ShownText(window.WidgetOf(box)), before) << "the box shows the input method's text";
    });
}

INSTANTIATE_FOR_EVERY_BOX_PLACE(InputMethodBoxesOnScreen);

}  // namespace input_method_boxes_screen_test
}  // namespace qt_test
