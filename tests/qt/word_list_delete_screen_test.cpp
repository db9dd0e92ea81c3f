// The word list's "删除当前单词" chosen with the mouse in the real window, from a row's own
// menu (its right click, its settings icon): the menu runs inside that row's mouse event, and
// the rows left are drawn in their columns, each with its phonetic and meaning where the
// list's heads stand, on the X server's screen as in the model.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "audio/face.h"
#include "demo_window.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "modes/mode_index.h"
#include "screen_picture.h"
#include "server_clicks.h"
#include "settings_menu_clicks.h"

namespace qt_test {
namespace word_list_delete_screen_test {

// Pixels of text ink (dark on the light page) within `r` of the screen's picture.
int InkPixels(const QImage& shot, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!shot.valid(x, y)) continue;
            const QRgb c = shot.pixel(x, y);
            if (std::max({qRed(c), qGreen(c), qBlue(c)}) < 140) ++n;
        }
    return n;
}

struct Opener {
    const char* name;
    bool settingsIcon;  // else a right click on the row's word
};

class WordListDeleteOnScreen : public DrivenDemoWindow, public ::testing::WithParamInterface<Opener> {};

TEST_P(WordListDeleteOnScreen, TheRowsLeftStandInTheirColumns) {
    app::MainForm& m = session->Form();
    ASSERT_NO_FATAL_FAILURE(Enter(modes::ModeAll));
    ASSERT_TRUE(OpenLessonTitled("在餐厅")) << "no lesson 在餐厅 in the demo's course tree";
    m.audio.VoicePause();
    ASSERT_NO_FATAL_FAILURE(AwaitModeFocus());
    const auto& rows = m.wordListRows;
    auto captions = [&] {
        std::vector<std::string> seen;
        for (int n = 1; n <= m.dictionary.WordListCount; ++n) seen.push_back(rows.WordEnglishLabel[n].Caption());
        return seen;
    };
    ASSERT_EQ(captions(), (std::vector<std::string>{"cup", "tea", "bill"}));

    MenuPathClicker clicker({"删除当前单词"});
    if (GetParam().settingsIcon) ASSERT_TRUE(ClickThroughServer(*env, m, m.wordList.WordAddImage[2]));
    else ASSERT_TRUE(ClickThroughServer(*env, m, rows.EnglishClickLabel[2], 3));
    ASSERT_TRUE(SettleUntil([&] { return clicker.Done(); }, 40'000)) << "the row's menu never opened";
    ASSERT_EQ(clicker.Missing(), "");
    ASSERT_TRUE(SettleUntil([&] { return m.dictionary.WordListCount == 2; })) << "the row was not deleted";
    EXPECT_EQ(captions(), (std::vector<std::string>{"cup", "bill"}));
    Settle(300);

    // The model: every row's columns where the heads of the list stand, to the right of the
    // widest word.
    const ui::Label& pronHead = m.Label1[dictionary::DictionaryElements::kWordListPronHead];
    const ui::Label& chineseHead = m.Label1[dictionary::DictionaryElements::kWordListChineseHead];
    const ui::Label& setHead = m.Label1[dictionary::DictionaryElements::kWordListSetHead];
    const QImage shot = ScreenPicture();
    shot.save(QString::fromStdString(
        (ArtifactFolder() / (std::string("word-list-delete-") + GetParam().name + ".png")).string()));
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("row " + rows.WordEnglishLabel[n].Caption());
        const ui::Label& word = rows.WordEnglishLabel[n];
        const ui::Label& pron = rows.WordPronLabel[n];
        const ui::Label& chinese = rows.WordChineseLabel[n];
        EXPECT_TRUE(pron.IsShown() && chinese.IsShown());
        EXPECT_EQ(pron.Left(), pronHead.Left());
        EXPECT_EQ(chinese.Left(), chineseHead.Left());
        EXPECT_EQ(m.wordList.WordAddImage[n].Left(), setHead.Left());
        EXPECT_GT(pron.Left(), word.Left() + word.Width());
        EXPECT_NE(chinese.Caption(), "暂无解释");

        // The screen: the phonetic's and the meaning's ink in their columns, and none of it
        // piled over the word.
        const QRect pronOnScreen = RectOnScreen(*w, pron), chineseOnScreen = RectOnScreen(*w, chinese);
        EXPECT_GT(InkPixels(shot, pronOnScreen), 10)
            << "no phonetic drawn at " << pronOnScreen.x() << "," << pronOnScreen.y();
        EXPECT_GT(InkPixels(shot, chineseOnScreen), 10)
            << "no meaning drawn at " << chineseOnScreen.x() << "," << chineseOnScreen.y();
        const QRect wordOnScreen = RectOnScreen(*w, word);
        const QRect rightOfWord(wordOnScreen.right() + 2, wordOnScreen.top(),
                                pronOnScreen.left() - wordOnScreen.right() - 9, wordOnScreen.height());
        EXPECT_EQ(InkPixels(shot, rightOfWord), 0) << "something is drawn between the word and its phonetic";
    }
}

INSTANTIATE_TEST_SUITE_P(Openers, WordListDeleteOnScreen,
                         ::testing::Values(Opener{"RightClick", false}, Opener{"SettingsIcon", true}),
                         [](const ::testing::TestParamInfo<Opener>& info) { return std::string(info.param.name); });

}  // namespace word_list_delete_screen_test
}  // namespace qt_test
