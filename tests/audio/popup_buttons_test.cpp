// Every element of the pop-up panels' button array, the notebook opened at the imported
// sentence, and the presses on word-in-sentence study's current word.
#include <gtest/gtest.h>

#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/popup_buttons.h"
#include "audio/audio.h"
#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/voice_timing_box_controls.h"
#include "base/number.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "dictionary/face.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_tip_form.h"
#include "fillin/fill_in_elements.h"
#include "fillin/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "scores/scores_elements.h"
#include "support/study_window.h"
#include "video/floating_video_controls.h"

namespace audio {
namespace popup_buttons_test {

using M = app::MainControls;
using testing_support::StudyWindow;

// The fixture presses buttons through Click, which raises the click of one element of the
// Command12 array by its index, so no test depends on where a button lies or on whether its panel
// is up. Most tests first put the window in the state opposite to the expected one, press once,
// then read the panels, timers, message boxes and lesson fields of the same window. The reference
// m is bound to w.m, so w has to stay declared before it.
class PopupButtons : public ::testing::Test {
protected:
    void Click(int element) { m.popupButtons.Command12.Click(element); }
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

// Each row pairs a close button's index with a function that fetches its panel. The lambdas
// capture nothing, so they convert to plain function pointers, and they name a reference as return
// type because a deduced one would be a copy of the control.
TEST_F(PopupButtons, ClosingButtonsHideTheirPanels) {
    const struct {
        int element;
        ui::Control& (*panel)(app::MainForm&);
    } cases[] = {
        {audio::AudioElements::kEngineCloseCommand,
         [](app::MainForm& m) -> ui::Control& { return m.engine.EnginePicture; }},
        {audio::AudioElements::kNoteImportCloseCommands[0],
         [](app::MainForm& m) -> ui::Control& { return m.contentElements.NoteImportTip(); }},
        {audio::AudioElements::kNoteImportCloseCommands[1],
         [](app::MainForm& m) -> ui::Control& { return m.contentElements.NoteImportTip(); }},
        {audio::AudioElements::kNoteCloseCommand,
         [](app::MainForm& m) -> ui::Control& { return m.contentElements.NotePicture(); }},
        {audio::AudioElements::kStatCloseCommands[0],
         [](app::MainForm& m) -> ui::Control& { return m.scoresElements.StatPicture(); }},
        {audio::AudioElements::kStatCloseCommands[1],
         [](app::MainForm& m) -> ui::Control& { return m.scoresElements.StatPicture(); }},
        {audio::AudioElements::kVoiceAdjustCloseCommand,
         [](app::MainForm& m) -> ui::Control& { return m.audioElements.VoiceAdjustPicture(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        // The panel is shown by hand first, as a panel that was hidden already would pass the
        // check below without the button doing anything. The notice and the statistics page each
        // come up twice, once for each of their two close buttons.
        c.panel(m).SetVisible(true);
        Click(c.element);
        EXPECT_FALSE(c.panel(m).Visible());
    }
    // The statistics page's close starts both clocks again.
    EXPECT_TRUE(m.loaderTimers.StudyClockTimer().Enabled());
    EXPECT_TRUE(m.loaderTimers.SpokenClockTimer().Enabled());
}

// A face is a caption or a picture, so an element fails only when both are empty. UBound is the
// last index itself, hence the <= in the loop.
TEST_F(PopupButtons, EveryElementShowsAFaceSoNoButtonIsBlank) {
    for (int k = 0; k <= m.popupButtons.Command12.UBound(); ++k) {
        // The array may have gaps. Exists comes first because || stops there, so a missing element
        // is never indexed for its container.
        if (!m.popupButtons.Command12.Exists(k) || !m.popupButtons.Command12[k].Container())
            continue;  // not a button of a panel
        SCOPED_TRACE(k);
        EXPECT_FALSE(m.popupButtons.Command12[k].Caption().empty() && m.popupButtons.Command12[k].Picture().empty());
    }
    // The loop above is content with any face; these two elements must show exactly the close and
    // the minimise sign.
    EXPECT_EQ(m.popupButtons.Command12[audio::AudioElements::kMiniCloseCommand].Caption(),
              audio::AudioElements::kCloseButtonFace);
    EXPECT_EQ(m.popupButtons.Command12[audio::AudioElements::kMiniMinCommand].Caption(),
              audio::AudioElements::kMinimiseButtonFace);
}

// The start time text and the number of message boxes serve as witnesses: both are noted before
// the presses and must be the same after all six.
TEST_F(PopupButtons, ElementsWithoutAnActionDoNothing) {
    const std::string before = m.voiceTimingBoxes.StartTimeText.Text();
    const size_t boxes = w.fx.env.services.boxes.size();
    for (int element : {0, 5, 13, 14, 29, 99}) Click(element);
    EXPECT_EQ(m.voiceTimingBoxes.StartTimeText.Text(), before);
    EXPECT_EQ(w.fx.env.services.boxes.size(), boxes);
}

// The close button moves this window instead of hiding it. With a width of 3000 and a DpiRatio of
// 1, Left becomes -3000 - 60 = -3060, so the right edge stands 60 left of the form's edge while
// Visible stays true. Code that asks whether the video window is closed can't go by Visible alone.
TEST_F(PopupButtons, FloatingVideoWindowSlidesOutOfSight) {
    m.floatingVideo.Picture13.SetVisible(true);
    m.floatingVideo.Picture13.SetWidth(3000);
    Click(audio::AudioElements::kVideoWindowCloseCommand);
    EXPECT_EQ(m.floatingVideo.Picture13.Left(), -3000 - 60 * m.DpiRatio);
    EXPECT_TRUE(m.floatingVideo.Picture13.Visible());
}

TEST_F(PopupButtons, MinimisingTheMiniPlayerStopsEverything) {
    // Timer12 and the sentence are both set going first, so that finding them stopped afterwards
    // is the work of the press.
    m.audioTimers.Timer12.SetEnabled(true);
    m.reading.SenPlayCommand_Click();
    Click(audio::AudioElements::kMiniMinCommand);
    EXPECT_EQ(m.WindowState(), ui::WindowState::Minimized);
    EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());
    EXPECT_FALSE(m.audioTimers.Timer12.Enabled());
    EXPECT_FALSE(w.Playing());
}

// The tip of a right-clicked word goes down with the strip, before it: a window manager would
// show the minimised window again for a window of its own still up over it.
TEST_F(PopupButtons, MinimisingTheMiniPlayerTakesItsWordTipDownFirst) {
    dictionary::Form3& tip = m.dictionary.Form3;
    tip.Show(false, &m);
    // The flag is taken inside the resize handler, at the moment the window state is already
    // Minimized. Looking at the tip after the press only shows that it went down at some time, not
    // that it went down before the window did.
    bool tipUpAsItMinimised = false;
    const auto resized = m.OnResize;
    m.OnResize = [&] {
        if (m.WindowState() == ui::WindowState::Minimized) tipUpAsItMinimised = tip.Visible();
        // The window's own handler, if it has one, still runs, so the press takes its usual course
        // under the probe.
        if (resized) resized();
    };
    Click(audio::AudioElements::kMiniMinCommand);
    // The probe holds references to locals of this test, while the window belongs to the fixture
    // and lives on after the body. Left in place, it would touch dead variables at the next
    // resize.
    m.OnResize = resized;
    EXPECT_EQ(m.WindowState(), ui::WindowState::Minimized);
    EXPECT_FALSE(tip.Visible());
    EXPECT_FALSE(tipUpAsItMinimised);
}

TEST_F(PopupButtons, ScoreRuleAndLessonButtons) {
    Click(audio::AudioElements::kScoreRuleCommand);
    // Calling back() on an empty list is undefined, so the test has to stop here if no box came
    // up.
    ASSERT_FALSE(w.fx.env.services.boxes.empty());
    const auto& box = w.fx.env.services.boxes.back();
    EXPECT_EQ(box.title, "计分标准");
    EXPECT_EQ(box.prompt, "学习积分=新学句子数×10+句子总学习次数×5+新学单词数×2+单词总学习次数×1+学习时间（分钟）×5\r\n"
                          "注意：句子和单词至少需要朗读一次才可计分");
    // The presses below go from lesson 1 to 2, back to 1, and then back once more. At lesson 1
    // there is nothing before it, so the last press answers with a notice.
    w.OpenLesson(2, 2);
    w.fx.OpenNode(2);
    Click(audio::AudioElements::kNextLessonCommand);
    EXPECT_EQ(m.LessonIndex, 2);
    Click(audio::AudioElements::kBackLessonCommand);
    EXPECT_EQ(m.LessonIndex, 1);
    Click(audio::AudioElements::kBackLessonCommand);
    EXPECT_EQ(w.fx.env.services.boxes.back().prompt, "当前已经是第1课");
}

// The filter is on, the mode is ModeSen and the notice is up before the press, so each has to be
// changed by it. The menu caption names what the next choice would do: "显示全部句子" while the filter
// is on, "只显示重点句" once it is off.
TEST_F(PopupButtons, OpenNotebookAtItsLastSentenceWithTheFilterOff) {
    m.content.KeySenOnly = 1;
    m.form2.fullText.PointSen.SetCaption("显示全部句子");
    m.content.NoteBookIndex = 1;
    m.ModeIndex = modes::ModeSen;
    m.contentElements.NoteImportTip().SetVisible(true);
    Click(audio::AudioElements::kNoteImportOpenCommand);
    EXPECT_EQ(m.CurrentBook, "我的笔记本");
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.ModeIndex, modes::ModeAll);
    EXPECT_EQ(m.content.KeySenOnly, 0);
    EXPECT_EQ(m.form2.fullText.PointSen.Caption(), "只显示重点句");
    EXPECT_FALSE(m.contentElements.NoteImportTip().Visible());
    // The sentence count is read from the label's caption, so the current sentence must be the
    // last one of the notebook's lesson.
    EXPECT_EQ(m.CurrentSentence, static_cast<int>(base::Val(m.course.SenCountLabel.Caption())));
    EXPECT_TRUE(m.audioTimers.ReadTimer.Enabled());
    ASSERT_NE(m.course.TreeView1.SelectedItem(), nullptr);
    // Lesson 1 is the node right after NoteNode, the notebook's own node in the tree.
    EXPECT_EQ(m.course.TreeView1.SelectedItem()->Index(), m.content.NoteNode + 1);
}

// Another notebook picked while the notice stands: the notice still opens the notebook the
// sentence went into, at that sentence.
TEST_F(PopupButtons, OpenNotebookOpensTheNotebookJustImportedInto) {
    // The menu counts from 0 and the notebooks from 1: entry 1 is notebook 2, and entry 4 below is
    // notebook 5. Sentence 3 goes into notebook 2, so the button must open lesson 2, where the
    // import is sentence 1 of 1, although NoteBookIndex is 5 by then.
    m.content.CurrentNoteIndex_Click(1);  // "第2笔记本"
    m.CurrentSentence = 3;
    m.content.SetNote();
    ASSERT_TRUE(m.contentElements.NoteImportTip().Visible());
    m.content.CurrentNoteIndex_Click(4);  // "第5笔记本"
    Click(audio::AudioElements::kNoteImportOpenCommand);
    EXPECT_EQ(m.CurrentBook, "我的笔记本");
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(m.AllSenCount, 1);
    EXPECT_EQ(m.content.NoteBookIndex, 5);  // the choice for the next import stays
}

// The first two presses use button 1 and differ only in the caption: "look-up" brings up the
// CutListWord entry and plain "look" takes it away again. The third press, with button 2 on the
// same word, opens the word panel instead.
TEST_F(PopupButtons, RecordCurrentWordPresses) {
    ui::Label& word = m.fillInElements.RecordCurrentWordLabel();
    word.SetCaption("look-up");
    m.Label1.MouseDown(fillin::FillInElements::kRecordCurrentWordLabel, 1, 0, 10, 10);
    EXPECT_TRUE(m.form2.dictionary.CutListWord.Visible());
    EXPECT_TRUE(m.form2.dictionary.LookWordFind.Visible());
    EXPECT_FALSE(m.form2.dictionary.ListAddWord.Visible());
    EXPECT_FALSE(m.form2.fillin.ToRecordMode.Visible());
    word.SetCaption("look");
    m.Label1.MouseDown(fillin::FillInElements::kRecordCurrentWordLabel, 1, 0, 10, 10);
    EXPECT_FALSE(m.form2.dictionary.CutListWord.Visible());
    m.Label1.MouseDown(fillin::FillInElements::kRecordCurrentWordLabel, 2, 0, 10, 10);
    EXPECT_TRUE(m.wordPanel.WordPicture.Visible());
}

}  // namespace popup_buttons_test
}  // namespace audio
