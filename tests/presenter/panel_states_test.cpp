// Per-sentence states that depend on a setting: the engine's volumes, full-screen video,
// the free-spelling font and its check reset.
#include <gtest/gtest.h>

#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "content/menu_entries.h"
#include "dictation/menu_entries.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_line_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "presenter/lesson_on_screen.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_position_controls.h"
#include "reading/sentence_row_controls.h"
#include "reading/sentence_start_controls.h"
#include "reading/sentence_step_controls.h"
#include "video/menu_entries.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace presenter_test {
namespace panel_states_test {

// The second sentence starts where the first ends, at 1.5 s. Its text "Bye." is what the
// check-reset test expects to find in the spelling box after moving to sentence 2.
std::vector<std::string> TwoSentences() {
    return {Record(Field({Word("Good"), " ", Word("day"), "."}), "你好。", "0", "1.5"),
            Record(Field({Word("Bye"), "."}), "再见。", "1.5", "3")};
}

// A lesson player left at volume 0 is raised to 100 by showing a sentence, but only while Option3
// is off, which selects the default engine. The word player starts at 40, so the last check shows
// that a volume other than 0 is kept and not raised too.
TEST(PanelStates, ZeroVolumeLiftedOnTheDefaultEngineOnly) {
    LessonOnScreen lesson(TwoSentences());
    app::MainForm& m = lesson.m;
    m.audio.videoForm.Load();
    platform::MediaPlayer* lessonPlayer = m.audio.LessonMediaPlayer();
    platform::MediaPlayer* wordPlayer = m.audio.WordMediaPlayer();
    ASSERT_TRUE(lessonPlayer && wordPlayer);
    lessonPlayer->SetVolume(0);
    wordPlayer->SetVolume(40);
    // With the backup engine selected the 0 has to survive the first Show. The second Show differs
    // only in this switch, so the jump to 100 can come from nothing else.
    m.engine.Option3.SetValue(true);
    lesson.Show(1);
    EXPECT_EQ(lessonPlayer->Volume(), 0);
    m.engine.Option3.SetValue(false);
    lesson.Show(1);
    EXPECT_EQ(lessonPlayer->Volume(), 100);
    EXPECT_EQ(wordPlayer->Volume(), 40);
}

// The menu caption is itself the state: "退出全屏" (leave full screen) means the video fills the
// screen, "全屏播放" (play full screen) means it does not. In full screen the row width comes from
// Picture8, 15000 - 800 = 14200; otherwise it goes back to 9000, taken from the text area.
TEST(PanelStates, FullScreenVideoGivesTheRowWidth) {
    LessonOnScreen lesson(TwoSentences());
    app::MainForm& m = lesson.m;
    m.videoOutputs.Picture8.SetWidth(15000);
    m.form2.video.AllScreen.SetCaption("退出全屏");
    lesson.Show(1);
    EXPECT_DOUBLE_EQ(m.presenter.SenRowWidth, 14200);
    EXPECT_DOUBLE_EQ(m.presenter.PenRowWidth, 9040);  // free spelling keeps the text area's width
    m.form2.video.AllScreen.SetCaption("全屏播放");
    lesson.Show(1);
    EXPECT_DOUBLE_EQ(m.presenter.SenRowWidth, 9000);
}

// WriteEnglishCheck at 0 leaves the label's font alone and makes the menu entry offer "显示英文" (show
// English). At 1 both the label and the rich-text box are set to Arial. Times New Roman is planted
// first so that a font left alone can be told from one that was set.
TEST(PanelStates, FreeSpellingFontFollowsTheEnglishSwitch) {
    LessonOnScreen lesson(TwoSentences());
    app::MainForm& m = lesson.m;
    m.spellingLines.WriteSenEnglishLabel.SetFontName("Times New Roman");
    m.spellingLines.RichTextBox2.SetFontName("Times New Roman");
    m.presenter.WriteEnglishCheck = 0;
    lesson.Show(1);
    EXPECT_EQ(m.spellingLines.WriteSenEnglishLabel.Font().Name, "Times New Roman");
    EXPECT_EQ(m.form2.dictation.SetEnglishText.Caption(), "显示英文");
    m.presenter.WriteEnglishCheck = 1;
    lesson.Show(1);
    EXPECT_EQ(m.spellingLines.WriteSenEnglishLabel.Font().Name, "Arial");
    EXPECT_EQ(m.spellingLines.RichTextBox2.Font().Name, "Arial");
    // The rich-text box lies over the label, a little wider.
    EXPECT_DOUBLE_EQ(m.spellingLines.RichTextBox2.Width(), m.spellingLines.WriteSenEnglishLabel.Width() + 60);
    EXPECT_DOUBLE_EQ(m.spellingLines.RichTextBox2.Top(), m.spellingLines.WriteSenEnglishLabel.Top());
}

// The three Pen fields start with values that a reset would change. Showing a sentence in ModeSen
// must leave them, while ModeWrite puts them back to 1, 0 and false.
TEST(PanelStates, FreeSpellingCheckResetOnlyInFreeSpelling) {
    LessonOnScreen lesson(TwoSentences());
    app::MainForm& m = lesson.m;
    m.presenter.WriteEnglishCheck = 1;
    m.presenter.PenWrongPos = 5;
    m.presenter.PenTypedPos = 4;
    m.presenter.PenWrongFound = true;
    m.ModeIndex = modes::ModeSen;
    lesson.Show(1);
    EXPECT_EQ(m.presenter.PenWrongPos, 5);
    EXPECT_TRUE(m.presenter.PenWrongFound);

    m.ModeIndex = modes::ModeWrite;
    // The stray "x" proves that the box is refilled from the sentence rather than merely restyled.
    m.spellingLines.RichTextBox2.SetText("x");
    lesson.Show(2);
    EXPECT_EQ(m.presenter.PenWrongPos, 1);
    EXPECT_EQ(m.presenter.PenTypedPos, 0);
    EXPECT_FALSE(m.presenter.PenWrongFound);
    ui::RichTextBox& box = m.spellingLines.RichTextBox2;
    EXPECT_EQ(box.Text(), "Bye.");
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
    // The Sel getters describe the selection, so all four characters of "Bye." are selected to
    // read the format of the whole text. Show itself leaves the caret at 0 with nothing selected,
    // which is checked first.
    box.SetSelStart(0);
    box.SetSelLength(4);
    EXPECT_EQ(box.SelFontName(), "Arial");
    EXPECT_EQ(box.SelColor(), 0);
    EXPECT_FALSE(box.SelUnderline());
}

// The only sentence is both first and last, so the rules for both ends apply at once: no step
// back, no step forward, and neither merge entry enabled because there is no neighbour to merge
// with.
TEST(PanelStates, OneSentenceLesson) {
    LessonOnScreen lesson({Record(Field({Word("Hi")}), "嗨", "0", "1")});
    app::MainForm& m = lesson.m;
    m.ModeIndex = modes::ModeSen;
    // With this at 1 the mini player's next entry reads "下一课" (next lesson) at the last sentence,
    // where it otherwise reads "首句" (first sentence).
    m.MiniNextLesson = 1;
    lesson.Show(1);
    EXPECT_EQ(m.sentencePosition.SenPosLabel.Caption(), "1 / 1");
    EXPECT_FALSE(m.sentenceSteps.SenBackCommand.Enabled());
    EXPECT_FALSE(m.sentenceSteps.SenNextCommand.Enabled());
    EXPECT_TRUE(m.reverseRow.BackModeCommand[0].Visible());
    EXPECT_TRUE(m.sentenceRow.Command2.Visible());
    EXPECT_TRUE(m.sentenceStart.SenBegainCommand.Visible());
    EXPECT_EQ(m.form2.miniPlayer.MiniNext.Caption(), "下一课");
    EXPECT_FALSE(m.form2.content.TwoSen[0].Enabled());
    EXPECT_FALSE(m.form2.content.TwoSen[1].Enabled());
    EXPECT_TRUE(m.contentElements.BackToFirstTip().Visible());
}

}  // namespace panel_states_test
}  // namespace presenter_test
