// Word fill-in's answer box in the real window under openbox: the practice word typed into it
// through the X server stands whole inside the box, the box's inner margins clear between the
// letters (and the caret after them) and the box's frame on both sides, and the word after it
// in the sentence stands beside the box, not under it; at each end of the sentence fonts' range.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <optional>
#include <string>

#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "fillin/face.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "font_menus.h"
#include "keyboard_wait.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "support/x_focus.h"
#include "x_tools.h"

namespace qt_test {
namespace fill_in_box_room_screen_test {

// The line edit's own margin between its frame and its text, on each side.
constexpr int kInnerMarginPx = 2;

// Where the typed text's ink (the caret's included) stands in a box on the screen.
struct Ink {
    int left = 0, right = 0;  // its outermost columns
};

// The columns within the box's frame that hold a pixel of dark ink on the box's light page.
std::optional<Ink> InkIn(const QImage& shot, const QRect& inside) {
    const int page = qGray(shot.pixel(inside.left(), inside.top()));
    std::optional<Ink> ink;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (qGray(shot.pixel(x, y)) >= page / 2) continue;
            if (!ink) ink = Ink{x, x};
            ink->right = x;
            break;
        }
    return ink;
}

class FillInBoxOnScreen : public DrivenDemoWindow {
protected:
    void SetUp() override {
        DrivenDemoWindow::SetUp();
        // A caret that blinks would be in one picture and not in the next.
        QApplication::setCursorFlashTime(0);
    }
    void TearDown() override {
        QApplication::setCursorFlashTime(1000);
        DrivenDemoWindow::TearDown();
    }
};

TEST_F(FillInBoxOnScreen, TheTypedWordKeepsItsMarginsInsideTheBoxAtEitherEndOfTheFontRange) {
    app::MainForm& m = session->Form();
    support::XFocus x;
    ASSERT_TRUE(x.Ok());
    const FontMenuRange* sentence = nullptr;
    for (const FontMenuRange& range : FontMenuRanges())
        if (std::string(range.name) == "sentence") sentence = &range;
    ASSERT_NE(sentence, nullptr);
    for (const double size : {sentence->smallest, sentence->largest}) {
        const std::string at = std::to_string(int(size)) + " pt";
        ASSERT_TRUE(SetFontSizes(sentence->menu(m), size)) << at << ": the font dialog never opened";
        Enter(modes::ModeCurrentWord);
        AwaitModeFocus();
        ui::TextBox& box = m.fillInEntry.CurrentWordWriteText;
        const int k = m.fillin.CurrentWriteIndex;
        ASSERT_TRUE(box.Visible()) << at << ": no practice word";
        ASSERT_LT(k, m.presenter.SenWordCount) << at << ": the practice word must have a word after it";
        const std::string word = m.wordRows.SenWordLabel[k].Caption();
        auto* edit = qobject_cast<QLineEdit*>(w->WidgetOf(box));
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(TakeTheKeyboard(x, *w)) << at;
        box.SetFocus();
        ASSERT_TRUE(SettleUntil([&] { return edit->hasFocus(); })) << at;
        ASSERT_TRUE(Tool({"xdotool", "type", "--delay", "30", word}));
        ASSERT_TRUE(SettleUntil([&] { return box.Text() == word; }))
            << at << ": the box holds '" << box.Text() << "', not '" << word << "'";

        // The whole word is drawn: ink as wide as the word's letters, but for the faint edge
        // columns of their smoothing on either side.
        const int fw = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        const int letters = edit->fontMetrics().tightBoundingRect(QString::fromStdString(word)).width();
        QRect inside;
        QImage shot;
        std::optional<Ink> ink;
        const bool drawn = SettleUntil([&] {
            inside = QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).adjusted(fw, fw, -fw, -fw);
            shot = ScreenPicture();
            ink = InkIn(shot, inside);
            return ink && ink->right - ink->left + 1 >= letters - 2;
        });
        shot.copy(inside.adjusted(-60, -30, 60, 30))
            .save(QString::fromStdString((ArtifactFolder() / ("fill-in-box-" + FileSafe(at) + ".png")).string()));
        ASSERT_TRUE(ink) << at << ": nothing typed shows in the box";
        EXPECT_TRUE(drawn) << at << ": '" << word << "' shows " << ink->right - ink->left + 1
                           << " pixels wide in the box, its letters are " << letters;
        EXPECT_GE(ink->left - inside.left(), kInnerMarginPx)
            << at << ": the word's first letter stands " << ink->left - inside.left() << " pixels from the box's frame";
        EXPECT_GE(inside.right() - ink->right, kInnerMarginPx)
            << at << ": the word's end (its caret) stands " << inside.right() - ink->right
            << " pixels from the box's frame";
        // The word after it in the sentence (the comma of "Good morning,") is not under the box.
        const QRect next = RectOnScreen(*w, m.fillInRow.CurrentWordSenLabel[k + 1]);
        EXPECT_GT(next.left(), inside.right() + fw)
            << at << ": '" << m.fillInRow.CurrentWordSenLabel[k + 1].Caption() << "' starts at " << next.left()
            << ", under the box that ends at " << inside.right() + fw;
    }
}

}  // namespace fill_in_box_room_screen_test
}  // namespace qt_test
