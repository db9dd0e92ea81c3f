// The practice panels on the real front end with the demo folder: translation rows drawn
// under their covers, a real right click on a word of a row's text box, a real double
// click in sentence recall.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>

#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "dictionary/word_panel_controls.h"
#include "modes/mode_index.h"
#include "practice/face.h"
#include "practice/recall_row_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "qt/colors.h"

namespace qt_test {
namespace practice_window_test {

using PracticeOnScreen = DemoWindow;

// Shared by both tests and only ever raised, so each event sent carries a later time than the one
// before it: the first gets 50001, the next 50002.
quint64 stamp = 50'000;

// Mouse events sent to the widget at a point of the window, as the window system sends them.
void Send(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button) {
    // Qt reports the buttons still down after the event, so a release names its button but holds
    // none, while a press or a double click holds its own.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)), button, held,
                  Qt::NoModifier);
    e.setTimestamp(++stamp);
    // sendEvent delivers at once, so the handlers have run by the time Send returns and the event
    // can live on the stack.
    QApplication::sendEvent(target, &e);
}

// Pixels of a rectangle of the image in the given colour (within a small tolerance).
int PixelsOf(const QImage& img, const QRect& r, const QColor& c) {
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, hence <=. An empty rectangle
    // counts 0, and the rectangle must lie within the image.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            // The three channel differences are summed: 4 + 4 + 3 = 11 still matches, 4 + 4 + 4 =
            // 12 does not.
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) < 12) ++n;
        }
    return n;
}

TEST_F(PracticeOnScreen, RowsShowTheirCoversAndARightClickLooksUpTheWordUnderThePointer) {
    app::MainForm& m = session->Form();
    // A fatal failure inside Enter only leaves Enter; the macro makes it end this test as well.
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeText));
    ASSERT_GE(m.AllSenCount, 1);
    m.practice.PointEnglish();
    ASSERT_TRUE(SettleUntil([&] {
        const QWidget* row = w->WidgetOf(m.lessonTexts.Text2[1]);
        return row && row->isVisible();
    })) << "the first row's text box never showed";
    auto* edit = qobject_cast<QPlainTextEdit*>(w->WidgetOf(m.lessonTexts.Text2[1]));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    const QImage covered = w->grab().toImage();
    // The box is placed in the window's own coordinates, the same ones the grabbed picture is read
    // in.
    const QRect box(w->ClientPosition(m.lessonTexts.Text2[1]), edit->size());
    const QColor cover = qt::ToQColor(m.presenterElements.EnglishCoverColorLabel().BackColor());
    // More than nine tenths must match: a box of 200 by 30 has 6000 pixels and needs over 5400.
    EXPECT_GT(PixelsOf(covered, box, cover), box.width() * box.height() * 9 / 10) << "the English is one solid block";
    covered.save(QString::fromStdString((ArtifactFolder() / "qt-translation-covered.png").string()));

    m.practice.PointChinese();
    Settle(100);
    // The first word token after the first label: its first letter in the box's text.
    m.CurrentSentence = 1;
    m.presenter.ShowCurrentSen();
    int token = 0;
    // Labels count from 1, so 0 can mean none found, and the first match stops the loop.
    for (int k = 2; k <= m.presenter.SenWordCount && !token; ++k)
        if (m.wordRows.SenWordLabel[k].MousePointer() == 99) token = k;
    ASSERT_GT(token, 0) << "no second word in the first sentence";
    const std::string word = m.wordRows.SenWordLabel[token].Caption();
    const QString text = edit->toPlainText();
    int at = 0;
    // Lengths are taken as QString, not as bytes of the std::string, because cursor positions
    // count UTF-16 units. With captions "It", " " and "is", token 3 starts at 2 + 1 = 3.
    for (int k = 1; k < token; ++k) at += QString::fromStdString(m.wordRows.SenWordLabel[k].Caption()).size();
    // The offset holds only if the box's text is the captions joined in order; otherwise the click
    // would land on another word.
    ASSERT_EQ(text.mid(at, int(QString::fromStdString(word).size())), QString::fromStdString(word));
    QTextCursor before(edit->document()), after(edit->document());
    before.setPosition(at);
    after.setPosition(at + 1);
    const QRect a = edit->cursorRect(before), b = edit->cursorRect(after);
    // Halfway between the caret places before and after the letter: lefts of 40 and 48 give x =
    // 44. cursorRect answers in viewport coordinates, so the events go to the viewport.
    const QPoint inLetter((a.left() + b.left()) / 2, a.center().y());
    QWidget* viewport = edit->viewport();
    Send(viewport, QEvent::MouseButtonPress, inLetter, Qt::RightButton);
    Send(viewport, QEvent::MouseButtonRelease, inLetter, Qt::RightButton);
    ASSERT_TRUE(SettleUntil([&] { return m.practice.InstrWordIndex == token; }))
        << "looked up label " << m.practice.InstrWordIndex << " for '" << word << "'";
    EXPECT_TRUE(m.wordPanel.WordPicture.Visible());
    Settle(100);
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "qt-translation-lookup.png").string()));
}

TEST_F(PracticeOnScreen, ARealDoubleClickInRecallShowsTheWholeSentence) {
    app::MainForm& m = session->Form();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeClick));
    int word = 0;
    for (int k = 1; k <= m.presenter.SenWordCount && !word; ++k)
        if (m.wordRows.SenWordLabel[k].MousePointer() == 99) word = k;
    ASSERT_GT(word, 0);
    const ui::Label& label = m.recallRow.ClickWordLabel[word];
    // Covered means the letters have the colour of their background.
    ASSERT_EQ(label.ForeColor(), label.BackColor()) << "a fresh sentence starts covered";
    const QPoint centre =
        w->ClientPosition(label) + QPoint(w->PixelRect(label).width() / 2, w->PixelRect(label).height() / 2);
    // The event goes to whichever child widget lies at that point, so the place is then mapped
    // into that child's coordinates.
    QWidget* target = w->childAt(centre);
    ASSERT_NE(target, nullptr);
    const QPoint local = target->mapFrom(w, centre);
    // In Qt's order the double click takes the place of the second press. Events sent by hand are
    // not paired up by Qt, so its type is given outright.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease})
        Send(target, type, local, Qt::LeftButton);
    // One label still covered keeps the wait going; the word found above ensures there is at least
    // one to check.
    ASSERT_TRUE(SettleUntil([&] {
        for (int k = 1; k <= m.presenter.SenWordCount; ++k)
            if (m.recallRow.ClickWordLabel[k].ForeColor() == m.recallRow.ClickWordLabel[k].BackColor()) return false;
        return true;
    })) << "the sentence never showed whole";
    Settle(100);
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "qt-recall-double-click.png").string()));
}

}  // namespace practice_window_test
}  // namespace qt_test
