// Sentence study's counter at two digits in the real window, normal and maximised: on a lesson
// of twelve sentences at sentence 9 and 10, the "中文" caption's box, drawn in the panel's
// colour, stands clear of the counter on the screen, the counter's text fits its box, and the
// screen shows its first digit.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <string>

#include "app/controls/mode_panels.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "content/face.h"
#include "demo_window.h"
#include "layout/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "qt/colors.h"
#include "qt/fonts.h"
#include "reading/sentence_position_controls.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "support/study_window.h"

namespace qt_test {
namespace sentence_counter_screen_test {

// Loads a twelve-sentence lesson, enters sentence study and checks the counter in four passes:
// sentences 9 and 10 in the normal window, then in the maximised one. Each pass moves to the
// sentence, waits until the row is shown, and then measures three ways: by the boxes' rectangles,
// by the font's text width, and by the pixels of a screen picture. The boxes are measured afresh
// in each pass, since the window state can move or resize them. The lesson has to be in place
// before the data is loaded and the mode entered.
constexpr int kSentences = 12;

// Pixels of the screen inside `r` that are not of colour `back`.
int InkPixels(const QImage& shot, const QRect& r, QRgb back) {
    // The masks drop the alpha byte, so that only red, green and blue decide. QRect's right() and
    // bottom() are the last pixels inside, hence the <= in both loops. Points off the picture are
    // skipped, and an empty rectangle gives 0.
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.valid(x, y) && (shot.pixel(x, y) & 0xffffff) != (back & 0xffffff)) ++ink;
    return ink;
}

using SentenceCounterOnScreen = DemoWindow;

TEST_F(SentenceCounterOnScreen, TheCounterAtTwoDigitsStandsWholeBesideTheChineseCaption) {
    app::MainForm& m = session->Form();
    ASSERT_TRUE(PutTheStudyLesson(kSentences));
    m.ModeIndex = modes::ModeSen;
    m.content.LoadData();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeSen));
    const ui::Label& caption = m.windowLayout.SenShowChineseLabel;
    const ui::Label& counter = m.sentencePosition.SenPosLabel;
    const QRgb panelColour = qt::ToQColor(m.modePanels.SenModePicture.BackColor()).rgb();
    for (const bool maximised : {false, true}) {
        if (maximised) m.layout.MaxCommand_Click();
        else m.layout.NormalCommand_Click();
        // These two stand on either side of the step to two digits: "9 / 12" has six characters,
        // "10 / 12" seven.
        for (const int sentence : {9, 10}) {
            const std::string where =
                std::string(maximised ? "maximised" : "normal") + ", sentence " + std::to_string(sentence);
            SCOPED_TRACE(where);
            m.CurrentSentence = sentence;
            m.presenter.ShowCurrentSen();
            const std::string text = std::to_string(sentence) + " / " + std::to_string(kSentences);
            ASSERT_EQ(counter.Caption(), text);
            const QWidget* panel = w->WidgetOf(m.modePanels.SenModePicture);
            // A missing panel counts as not yet shown, so the wait runs out and the assertion ends
            // the test before the panel is dereferenced below.
            ASSERT_TRUE(SettleUntil([&] {
                return panel && panel->isVisible() && w->windowHandle()->isExposed() && caption.IsShown() &&
                       counter.IsShown();
            })) << "the row is not on the screen";
            Settle(100);  // painted
            const QRect captionBox = RectOnScreen(*w, caption), counterBox = RectOnScreen(*w, counter);
            // Boxes that merely touch pass: one whose right() is 99 does not intersect one that
            // starts at 100.
            EXPECT_FALSE(captionBox.intersects(counterBox))
                << "the caption's box " << captionBox.x() << "," << captionBox.y() << " " << captionBox.width() << "x"
                << captionBox.height() << " lies over the counter's " << counterBox.x() << "," << counterBox.y() << " "
                << counterBox.width() << "x" << counterBox.height();
            EXPECT_TRUE(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()).contains(counterBox))
                << "the counter reaches outside its panel";
            const QFontMetrics metrics(qt::QFontFor(counter.Font()));
            const int textWidth = metrics.horizontalAdvance(QString::fromStdString(text));
            EXPECT_LE(textWidth, counterBox.width()) << "\"" << text << "\" is cut by its box";
            // The first digit as the label draws it, by its alignment: the screen shows ink there.
            int textLeft = counterBox.left();
            // right() is the last pixel inside, so the 1 gives the edge after it. With a box at
            // 100, 60 wide, and text 40 wide, right alignment starts at 159 + 1 - 40 = 120 and
            // centring at 100 + 20 / 2 = 110.
            if (counter.Alignment() == ui::Alignment::Right) textLeft = counterBox.right() + 1 - textWidth;
            else if (counter.Alignment() == ui::Alignment::Center)
                textLeft = counterBox.left() + (counterBox.width() - textWidth) / 2;
            const QRect firstDigit(textLeft, counterBox.top(), metrics.horizontalAdvance(QChar(text[0])),
                                   counterBox.height());
            const QImage shot = ScreenPicture();
            shot.copy(counterBox.united(captionBox).adjusted(-10, -10, 10, 10))
                .save(QString::fromStdString(
                    (ArtifactFolder() / ("sentence-counter-" + FileSafe(where) + ".png")).string()));
            // One differing pixel is enough. A digit covered by something in the panel's colour
            // would give 0, even though the caption text and the widths above are right.
            EXPECT_GT(InkPixels(shot, firstDigit, panelColour), 0)
                << "the screen shows no first digit of \"" << text << "\"";
        }
    }
}

}  // namespace sentence_counter_screen_test
}  // namespace qt_test
