// A one-line box exactly as wide as the word typed into it shows the whole word, first letter
// included; a box with room for its frame, margins and caret beside the word (the answer box
// over a blank) and a roomy box keep their usual margins.
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "front_end_fixture.h"

namespace qt_test {
namespace text_box_room_test {

class TextBoxRoom : public FrontEndTest {
protected:
    // The caret's place at the start and at the end of the text, as last drawn.
    struct Carets {
        int start, end;
    };
    Carets CaretsOf(QLineEdit& edit) {
        edit.setCursorPosition(0);
        edit.repaint();
        const int start = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        edit.setCursorPosition(int(edit.text().size()));
        edit.repaint();
        return {start, edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x()};
    }
};

TEST_F(TextBoxRoom, AWordAsWideAsItsBoxIsShownWhole) {
    const QString word = QStringLiteral("morning");
    const double twipsPerPixel = env->Desktop().TwipsPerPixel();
    ui::TextBox& box = form->WriteText;
    box.SetFocus();
    ASSERT_TRUE(SettleUntil([&] { return qobject_cast<QLineEdit*>(Window(*form).focusWidget()); }));
    auto* edit = qobject_cast<QLineEdit*>(Window(*form).focusWidget());
    const QFontMetrics metrics = edit->fontMetrics();
    const int advance = metrics.horizontalAdvance(word);
    // What a box of the word's width cannot hold besides it: the caret and the overhangs.
    const int slack = 1 + std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());

    const struct {
        const char* what;
        double widthTwips;
        bool marginsGiven;
    } cases[] = {
        {"exactly the word's width", std::ceil(advance * twipsPerPixel), true},
        // The answer box laid out for the word: its frame, margins and caret beside it.
        {"the word's width and the box's room", (advance + ui::TextBox::kBorderedSideRoomPixels) * twipsPerPixel,
         false},
        {"roomy", 5640, false},
    };
    for (const auto& c : cases) {
        box.SetText("");
        box.Move(box.Left(), box.Top(), c.widthTwips, box.Height());
        Type(*form, word);
        ASSERT_EQ(edit->text(), word) << c.what;
        const Carets carets = CaretsOf(*edit);
        // Scrolled, the end would stand nearer the start than the word is wide.
        EXPECT_GE(carets.end - carets.start, advance - slack) << c.what << ": the first letters scrolled away";
        EXPECT_EQ(edit->textMargins().left() < 0, c.marginsGiven) << c.what;
        EXPECT_GE(carets.start, 0) << c.what;
    }
}

}  // namespace text_box_room_test
}  // namespace qt_test
