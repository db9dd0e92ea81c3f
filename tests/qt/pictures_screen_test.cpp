// The real window on the demo folder: the controls that are seen as their picture (the full
// text's scroll thumb and arrows, the tab strip's pictures, the word panel's menu arrow, word
// dictation's tick) name a picture of the folder and draw it, more than one colour each.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <filesystem>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "demo_window.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "layout/face.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"

namespace qt_test {
namespace pictures_screen_test {

// The colours the window shows inside the control's box.
int Colours(const QImage& shot, const QRect& r) {
    QSet<QRgb> seen;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (shot.valid(x, y)) seen.insert(shot.pixel(x, y));
    return int(seen.size());
}

using PicturesOnScreen = DemoWindow;

TEST_F(PicturesOnScreen, EveryPicturedControlShowsItsPicture) {
    app::MainForm& m = session->Form();
    Enter(modes::ModeAll);
    // A page taller than its view: the bar with its thumb is shown.
    m.fullTextView.AllWordMainPicture.SetHeight(m.fullTextView.AllWordTextPicture.Height() * 3);
    m.layout.SetVScroll();
    // The word panel as a look-up opens it, in the middle of the page.
    m.dictionary.CurrentWord = "morning";
    m.dictionary.FindCurrentWord();
    m.dictionary.WordPictureSet();
    m.wordPanel.WordPicture.Move(m.Width() / 2, m.Height() / 2);
    m.wordPanel.WordPicture.SetVisible(true);
    std::vector<const ui::Control*> pictured = {&m.fullTextView.AllWordMoveImage, &m.fullTextPage.AllWordUpCommand,
                                                &m.fullTextPage.AllWordDownCommand, &m.wordPanel.WordMoreImage};
    for (int mode : {modes::ModeAll, modes::ModeText, modes::ModeSen, modes::ModeOrder, modes::ModeClick,
                     modes::ModeVoice, modes::ModeCurrentWord})
        pictured.push_back(&m.tabs.TabImage[mode]);
    ASSERT_TRUE(SettleUntil([&] {
        for (const ui::Control* c : pictured) {
            const QWidget* shown = w->WidgetOf(*c);
            if (!c->IsShown() || (shown && !shown->isVisible())) return false;
        }
        return true;
    })) << "not every pictured control came on the screen";
    Settle(100);
    const QImage shot = w->grab().toImage();
    shot.save(QString::fromStdString((ArtifactFolder() / "pictured-controls.png").string()));
    for (const ui::Control* c : pictured) {
        SCOPED_TRACE(c->Path());
        std::error_code ec;
        EXPECT_TRUE(std::filesystem::is_regular_file(c->Picture(), ec))
            << "no picture file: \"" << c->Picture() << "\"";
        const QRect r(w->ClientPosition(*c), w->PixelRect(*c).size());
        EXPECT_GE(Colours(shot, r.adjusted(1, 1, -1, -1)), 2) << "a blank box at " << r.x() << "," << r.y();
    }
    // Word dictation's tick, whose picture shows beside a word spelt right.
    const ui::Image& tick = m.IconImage[dictation::DictationElements::kWriteWordTickIcon];
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::is_regular_file(tick.Picture(), ec))
        << "no picture file: \"" << tick.Picture() << "\"";
}

// Dictation's test progress row ends in the icon that opens the results: it is seen, drawn
// from its picture; the icon of a sentence's done banner names a picture of the folder too.
TEST_F(PicturesOnScreen, TheResultsIconOfTheTestProgressRowShowsItsPicture) {
    app::MainForm& m = session->Form();
    Enter(modes::ModeWriteWord);
    m.form2.dictation.PenStudySet.Click(1);
    const ui::Image& results = m.dictationElements.ResultsIcon();
    ASSERT_TRUE(SettleUntil([&] {
        const QWidget* shown = w->WidgetOf(results);
        return results.IsShown() && (!shown || shown->isVisible());
    })) << "the results icon never came on the screen";
    Settle(100);
    const QImage shot = w->grab().toImage();
    shot.save(QString::fromStdString((ArtifactFolder() / "test-progress-row.png").string()));
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::is_regular_file(results.Picture(), ec))
        << "no picture file: \"" << results.Picture() << "\"";
    const QRect r(w->ClientPosition(results), w->PixelRect(results).size());
    EXPECT_GE(Colours(shot, r.adjusted(1, 1, -1, -1)), 2) << "a blank box at " << r.x() << "," << r.y();
    for (const int done :
         {dictation::DictationElements::kWriteSenDoneIcon, dictation::DictationElements::kBackSenDoneIcon}) {
        const ui::Image& icon = m.IconImage[done];
        EXPECT_TRUE(std::filesystem::is_regular_file(icon.Picture(), ec))
            << "IconImage(" << done << ") has no picture file";
    }
}

// The maximised window's title band reads as one band from the course column to the right
// edge: the skin's tiles along its right part match the window's own back beside them, in
// the band's lowest rows under the tabs' captions.
TEST_F(PicturesOnScreen, TheMaximisedTitleBandIsOneBandAcrossTheWindow) {
    app::MainForm& m = session->Form();
    m.layout.MaxCommand_Click();
    const ui::Image& tile = m.windowLayout.FaceImage[1];
    // The tiles are drawn on the window's surface, not widgets of their own.
    ASSERT_TRUE(SettleUntil([&] { return tile.IsShown(); })) << "the maximised title band never showed";
    Settle(100);
    const QImage shot = w->grab().toImage();
    shot.save(QString::fromStdString((ArtifactFolder() / "maximised-title-band.png").string()));
    const QRect band(w->ClientPosition(tile), w->PixelRect(tile).size());
    const int left = w->ClientPosition(m.course.TreeView1).x() + 10, right = shot.width() - 20;
    ASSERT_LT(left, band.left()) << "the tiles start at the window's left";
    // The band's lowest rows, under the tabs' captions, where its lower edge is drawn.
    for (int y = band.bottom() - 10; y <= band.bottom(); ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        const QRgb back = shot.pixel(left, y);
        EXPECT_EQ(shot.pixel(band.left() + 10, y), back) << "the first tile differs from the window's back";
        EXPECT_EQ(shot.pixel(right, y), back) << "the band's right end differs from its left";
    }
}

}  // namespace pictures_screen_test
}  // namespace qt_test
