// The font menus on the real front end with the demo folder: a face and size set in the
// real font dialog and accepted, the panels laid out again with the real metrics.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "app/controls/lesson_texts.h"
#include "app/controls/mode_panels.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "demo_window.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/word_panel_controls.h"
#include "font_menus.h"
#include "fonts/menu_entries.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "screen_actor.h"
#include "screen_picture.h"
#include "x11_geometry_probe.h"

namespace qt_test {
namespace fonts_screen_test {

using FontsOnScreen = DemoWindow;

// Words of one row never overlap, each row stays inside the panel, and `below` starts
// under the last line of words.
void ExpectRowsLaidOut(const ui::ControlArray<ui::Label>& words, int count, double panelWidth,
                       const ui::Control& below) {
    double lastBottom = 0;
    int rows = 1;
    for (int i = 1; i <= count; ++i) {
        const ui::Label& b = words[i];
        if (!b.Visible() || b.Caption().empty()) continue;
        lastBottom = std::max(lastBottom, b.Top() + b.Height());
        EXPECT_LE(b.Left() + b.Width(), panelWidth + 1) << words.Name() << "(" << i << ") " << b.Caption();
        if (i == 1) continue;
        const ui::Label& a = words[i - 1];
        if (b.Top() == a.Top()) EXPECT_GE(b.Left(), a.Left() + a.Width() - 1) << words.Name() << "(" << i << ")";
        else ++rows;
    }
    EXPECT_GE(below.Top(), lastBottom) << below.Path() << " under the last line";
    ::testing::Test::RecordProperty(words.Name() + "_rows", rows);
}

TEST_F(FontsOnScreen, TheSentenceEnglishFontFromTheRealDialogLaysTheSentenceAndDictationPanelsOut) {
    app::MainForm& m = session->Form();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeSen));
    bool answered = false;
    AnswerTheNextFontDialog(30, answered, "DejaVu Sans");
    m.form2.fonts.SenSize.Click(0);  // as the menu item does
    ASSERT_TRUE(answered) << "the font dialog never came up";
    m.audio.VoicePause();
    ASSERT_TRUE(SettleUntil([&] { return m.wordRows.SenWordLabel[0].Font().Name == "DejaVu Sans"; }))
        << "the sentence words are in " << m.wordRows.SenWordLabel[0].Font().Name;
    EXPECT_EQ(m.wordRows.SenWordLabel[0].Font().Name, "DejaVu Sans");
    EXPECT_FLOAT_EQ(m.wordRows.SenWordLabel[0].Font().Size, 30);
    EXPECT_NEAR(m.wordRows.SenWordLabel[0].Left() + m.wordRows.SenWordLabel[0].Width(), 390 * m.DpiRatio, 1);
    ExpectRowsLaidOut(m.wordRows.SenWordLabel, m.presenter.SenWordCount, m.modePanels.SenModePicture.Width(),
                      m.sentenceChinese.SenChineseLabel);
    w->grab().save(QString::fromStdString((ArtifactFolder() / "qt-fonts-sentence.png").string()));

    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeWriteWord));
    EXPECT_FLOAT_EQ(m.wordDictationRow.WriteWordLabel[1].Font().Size, 30);
    ExpectRowsLaidOut(m.wordDictationRow.WriteWordLabel, m.presenter.SenWordCount,
                      m.modePanels.WriteWordModePicture.Width(), m.wordDictationChinese.WriteWordChineseLabel);
    w->grab().save(QString::fromStdString((ArtifactFolder() / "qt-fonts-dictation.png").string()));
}

TEST_F(FontsOnScreen, ALargerFullTextFontFromTheRealDialogLaysThePageOut) {
    app::MainForm& m = session->Form();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeAll));
    bool answered = false;
    AnswerTheNextFontDialog(24, answered, "DejaVu Serif");
    m.form2.fonts.AllFontSize.Click(0);
    ASSERT_TRUE(answered) << "the font dialog never came up";
    m.audio.VoicePause();
    ASSERT_TRUE(SettleUntil([&] { return m.fullTextWords.AllWordTextLabel[1].Font().Size == 24; }))
        << "the page's words are at " << m.fullTextWords.AllWordTextLabel[1].Font().Size << " pt";
    EXPECT_FLOAT_EQ(m.fullTextWords.AllWordTextLabel[1].Font().Size, 24);
    // Each sentence's words: no overlap on a line, inside the page; its Chinese line under it.
    int first = 1;
    int sentence = 0;
    for (int n = 1; n <= m.AllWordCount; ++n) {
        if (m.fullTextWords.AllWordTextLabel[n].Caption().rfind("#", 0) != 0) continue;
        ++sentence;
        const ui::Label& chinese = m.lessonTexts.AllChineseLabel[sentence];
        double bottom = 0;
        for (int k = first; k < n; ++k) {
            const ui::Label& b = m.fullTextWords.AllWordTextLabel[k];
            bottom = std::max(bottom, b.Top() + b.Height());
            EXPECT_LE(b.Left() + b.Width(), m.fullTextView.AllWordMainPicture.Width() + 1) << k;
            if (k > first && b.Top() == m.fullTextWords.AllWordTextLabel[k - 1].Top())
                EXPECT_GE(b.Left(), m.fullTextWords.AllWordTextLabel[k - 1].Left() +
                                        m.fullTextWords.AllWordTextLabel[k - 1].Width() - 1)
                    << k;
        }
        if (chinese.Visible()) EXPECT_GE(chinese.Top(), bottom) << sentence;
        first = n + 1;
    }
    EXPECT_GT(sentence, 0);
    w->grab().save(QString::fromStdString((ArtifactFolder() / "qt-fonts-fulltext.png").string()));
}

// The first word looked up after the full-text font grew: the practice word the start chose
// ("morning"), right-clicked. Its meaning stands in the new size under its phonetic.
TEST_F(FontsOnScreen, TheFirstLookUpAfterALargerFullTextFontLaysTheWordPanelOutInIt) {
    app::MainForm& m = session->Form();
    ScreenActor actor(*w);
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeAll));
    ASSERT_TRUE(SetFontSize(m.form2.fonts.AllFontSize, kEnglishFontItem, 28)) << "the font dialog never came up";
    m.audio.VoicePause();
    ASSERT_TRUE(SettleUntil([&] { return m.fullTextWords.AllWordTextLabel[1].Font().Size == 28; }));
    int morning = 0;
    for (int k = 1; k <= m.AllWordCount && !morning; ++k)
        if (m.fullTextWords.AllWordTextLabel[k].Caption() == "morning") morning = k;
    ASSERT_GT(morning, 0) << "no \"morning\" on the demo's first page";
    actor.Click(m.fullTextWords.AllWordTextLabel[morning], ui::button::Right);
    ASSERT_TRUE(SettleUntil([&] { return m.wordPanel.WordPicture.IsShown(); })) << "no word panel";
    m.audio.VoicePause();
    const ui::Label& pron = m.wordPanel.WordPronTextLabel;
    const ui::Label& first = m.wordPanel.Label5[1];
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), "morning");
    EXPECT_FLOAT_EQ(first.Font().Size, 28 * 0.63f);
    EXPECT_GE(first.Top(), pron.Top() + pron.Height()) << "the meaning over the phonetic";
    w->grab().save(QString::fromStdString((ArtifactFolder() / "qt-fonts-word-panel-28pt.png").string()));
}

// The pixels of `area` in two pictures of the screen that differ, outside `left` (a window
// over it); and how many were compared.
struct Difference {
    int differing = 0, compared = 0;
};
Difference Compare(const QImage& a, const QImage& b, const QRect& area, const QRect& left) {
    Difference d;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (left.contains(x, y) || !a.valid(x, y) || !b.valid(x, y)) continue;
            ++d.compared;
            if (a.pixel(x, y) != b.pixel(x, y)) ++d.differing;
        }
    return d;
}

// The menu item under `path` of the open popup menu, each submenu opened on the way as the
// pointer opens it; nullptr when one is missing.
QAction* OpenMenuPath(QMenu& top, const std::vector<QString>& path, QMenu*& holder) {
    QMenu* menu = &top;
    QAction* found = nullptr;
    for (std::size_t k = 0; k < path.size(); ++k) {
        found = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == path[k]) found = a;
        if (!found) return nullptr;
        if (k + 1 == path.size()) break;
        menu->setActiveAction(found);
        if (!SettleUntil([&] { return found->menu() && found->menu()->isVisible(); })) return nullptr;
        menu = found->menu();
    }
    holder = menu;
    return found;
}

// How far a window manager's frame may reach beyond a dialog's own area, at its sides and foot
// and with its title bar.
constexpr int kFrameRoom = 8, kTitleRoom = 40;

// The full-text page with a window manager, in both window states.
class FontDialogOverThePage : public DemoWindow {
protected:
    FontDialogOverThePage() { withWindowManager = true; }
};

// While the font dialog opened from the page's settings menu stands over the window, the page
// behind it stays drawn: the learner still sees the words the new font is for. In both window
// states, at the page's first font and at the largest the learner sets.
TEST_F(FontDialogOverThePage, ThePageStaysDrawnBehindTheOpenFontDialog) {
    app::MainForm& m = session->Form();
    for (const bool maximised : {false, true}) {
        if (maximised) m.layout.MaxCommand_Click();
        for (const double size : {0.0, 28.0}) {
            const std::string state = std::string(maximised ? "maximised" : "normal") + (size > 0 ? "-28pt" : "");
            SCOPED_TRACE(state);
            ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeAll));
            if (size > 0) {
                bool answered = false;
                AnswerTheNextFontDialog(size, answered);
                m.form2.fonts.AllFontSize.Click(0);
                ASSERT_TRUE(answered) << "no font dialog";
                m.audio.VoicePause();
            }
            Settle(500);
            const QWidget* page = w->WidgetOf(m.fullTextView.AllWordTextPicture);
            ASSERT_NE(page, nullptr);
            const QRect area(page->mapToGlobal(QPoint(0, 0)), page->size());
            const QImage before = ScreenPicture();
            QImage during;
            QRect dialogArea;
            bool chosen = false, seen = false;
            QTimer::singleShot(200, [&] {
                auto* top = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QMenu* holder = nullptr;
                QAction* item =
                    top ? OpenMenuPath(*top, {"字体设置", "全文模式字体设置", "英文字体"}, holder) : nullptr;
                if (!item) {
                    if (top) top->close();
                    return;
                }
                // The learner's click on the item.
                const QPoint at = holder->actionGeometry(item).center();
                QMouseEvent press(QEvent::MouseButtonPress, at, holder->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                QMouseEvent release(QEvent::MouseButtonRelease, at, holder->mapToGlobal(at), Qt::LeftButton,
                                    Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(holder, &press);
                QApplication::sendEvent(holder, &release);
                chosen = true;
            });
            WhenModalOpens([&](QWidget* dialog) {
                Settle(700);  // the dialog drawn, and the window under the closed menu again
                // Where the window manager placed and framed it, as the X server has it too: on
                // a loaded machine Qt can still hold the place the dialog asked for, and the
                // dialog itself would then count as the page changed. Its frame, whose extents
                // Qt may not know yet, is taken generously.
                SettleUntil([&] {
                    return ServerGeometryOf(*dialog) == dialog->geometry() &&
                           dialog->frameGeometry() != dialog->geometry();
                });
                dialogArea =
                    dialog->frameGeometry()
                        .adjusted(-2, -2, 2, 2)
                        .united(ServerGeometryOf(*dialog).adjusted(-kFrameRoom, -kTitleRoom, kFrameRoom, kFrameRoom));
                during = ScreenPicture();
                seen = true;
                qobject_cast<QDialog*>(dialog)->reject();
            });
            // The page's settings icon, ⚙, clicked as the X server hands the click over.
            ScreenActor(*w).Click(m.windowLayout.Image10[4], ui::button::Left);
            ASSERT_TRUE(chosen) << "the menu item was not found";
            ASSERT_TRUE(seen) << "the font dialog never came up";
            before.save(
                QString::fromStdString((ArtifactFolder() / ("font-dialog-page-before-" + state + ".png")).string()));
            during.save(
                QString::fromStdString((ArtifactFolder() / ("font-dialog-page-behind-" + state + ".png")).string()));
            const Difference d = Compare(before, during, area, dialogArea);
            ASSERT_GT(d.compared, 1000) << "the dialog covers the whole page";
            EXPECT_LT(d.differing, d.compared / 50)
                << "of the page beside the dialog, " << d.differing << " of " << d.compared << " pixels changed";
            Settle(300);
        }
    }
}

}  // namespace fonts_screen_test
}  // namespace qt_test
