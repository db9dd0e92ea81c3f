// Showing a sentence in every panel: texts, times on both engines, navigation, the
// merge items, the end-of-lesson tip, the word labels and the panel layout.
#include <cmath>

#include <gtest/gtest.h>

#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/spoken_text.h"
#include "audio/ab_repeat_controls.h"
#include "audio/engine_controls.h"
#include "audio/media_time.h"
#include "audio/voice_timing_box_controls.h"
#include "content/content_elements.h"
#include "content/menu_entries.h"
#include "content/note_popup_controls.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/reverse_position_controls.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_position_controls.h"
#include "dictation/spelling_step_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_position_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "practice/ordering_position_controls.h"
#include "practice/ordering_row_controls.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_position_controls.h"
#include "practice/recall_step_controls.h"
#include "practice/translation_page_controls.h"
#include "presenter/lesson_on_screen.h"
#include "presenter/presenter.h"
#include "presenter/presenter_elements.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_position_controls.h"
#include "reading/sentence_row_controls.h"
#include "reading/sentence_start_controls.h"
#include "reading/sentence_step_controls.h"
#include "support/media_time_print.h"
#include "video/subtitle_window.h"
#include "video/video_back_controls.h"
#include "video/video_bar_controls.h"
#include "video/video_output_controls.h"

namespace presenter_test {
namespace show_current_sen_test {

// Back colour of the progress strip up to and including the sentence shown; the labels after it
// are light grey.
constexpr long kStrip = ui::RGB(1, 76, 182);

// Each record carries something a test below depends on. The first has a note with spaces around
// it and the done mark "1", the second has neither, and the third ends in an extra "@#", which
// brings up the key-sentence icon. The times run on from one sentence to the next, so merging two
// neighbours leaves no gap.
std::vector<std::string> ThreeSentences() {
    return {
        Record(Field({Word("I"), " ", Word("like", true), " ", Word("it"), "."}), "我喜欢它。", "1.5", "3.25", " good ",
               "1"),
        Record(Field({Word("Tom"), " ", Word("runs"), "."}), "汤姆跑。", "3.25", "5.1", ""),
        Record(Field({Word("Go"), "!"}), "走！", "5.1", "7", "") + "@#",
    };
}

// What one sentence number should give: whether the back and next controls are enabled, the
// position caption, and whether the controls for the end of the lesson appear.
struct Position {
    int f;
    bool back, next;
    const char* caption;
    bool lessonEnd;
};

// Walks forward through one window, so each step also checks that the state of the sentence before
// is undone. The order matters for the merged records checked at the end, since one of them is
// left over from sentence 2.
TEST(ShowCurrentSen, FirstMiddleAndLastSentence) {
    LessonOnScreen lesson(ThreeSentences());
    app::MainForm& m = lesson.m;
    m.ModeIndex = modes::ModeSen;
    const Position positions[] = {
        {1, false, true, "1 / 3", false}, {2, true, true, "2 / 3", false}, {3, true, false, "3 / 3", true}};
    for (const auto& p : positions) {
        SCOPED_TRACE(p.f);
        lesson.Show(p.f);
        EXPECT_EQ(m.CurrentSentence, p.f);
        for (ui::Label* l : {&m.sentencePosition.SenPosLabel, &m.reversePosition.BackSenPosLabel,
                             &m.spellingPosition.PenSenPosLabel, &m.recallPosition.ClickSenPosLabel,
                             &m.wordDictationPosition.WriteSenPosLabel, &m.orderingPosition.OrderSenPosLabel})
            EXPECT_EQ(l->Caption(), p.caption);
        // In the indexed button arrays, 1 steps back, 2 steps forward and 0 is the button that
        // appears only at the last sentence.
        for (ui::Button* b :
             {&m.sentenceSteps.SenBackCommand, &m.spellingSteps.WriteSenBackCommand, &m.recallSteps.WordBackCommand,
              &m.wordDictationButtons.WriteCommand[1], &m.videoBack.VideoBackCommand,
              &m.orderingRow.OrderModeCommand[1], &m.reverseRow.BackModeCommand[1]})
            EXPECT_EQ(b->Enabled(), p.back) << b->Path();
        for (ui::Button* b : {&m.sentenceSteps.SenNextCommand, &m.spellingSteps.WriteSenNextCommand,
                              &m.recallSteps.WordNextCommand, &m.wordDictationButtons.WriteCommand[2],
                              &m.orderingRow.OrderModeCommand[2], &m.reverseRow.BackModeCommand[2]})
            EXPECT_EQ(b->Enabled(), p.next) << b->Path();
        EXPECT_EQ(m.form2.Entry("MiniBack").Enabled(), p.back);
        // The last sentence turns the entry from "下一句" (next sentence) into "首句" (first sentence),
        // because MiniNextLesson has not been set here.
        EXPECT_EQ(m.form2.miniPlayer.MiniNext.Caption(), p.lessonEnd ? "首句" : "下一句");
        EXPECT_EQ(m.reverseRow.BackModeCommand[0].Visible(), p.lessonEnd);
        EXPECT_EQ(m.wordDictationButtons.WriteCommand[0].Visible(), p.lessonEnd);
        EXPECT_EQ(m.sentenceStart.SenBegainCommand.Visible(), p.lessonEnd);
        EXPECT_EQ(m.sentenceRow.Command2.Visible(), !p.back);  // the twin of "上一句" at sentence 1
        EXPECT_FALSE(m.sentenceRow.UserVoiceCommand.Enabled());
        EXPECT_EQ(m.form2.content.TwoSen[0].Enabled(), p.back);
        EXPECT_EQ(m.form2.content.TwoSen[1].Enabled(), p.next);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(m.lessonTexts.Label3[i].BackColor(), i <= p.f ? kStrip : ui::RGB(230, 230, 230));
            EXPECT_EQ(m.lessonTexts.SenLine[i].Visible(), i == p.f);
        }
        EXPECT_EQ(m.contentElements.BackToFirstTip().Visible(), p.lessonEnd);
        // Only the third record has the "@" mark, so the icon must be hidden again for the other
        // two.
        EXPECT_EQ(m.presenterElements.KeySenIcon().Visible(), p.f == 3);
    }
    // Sentence 2 with the next and sentence 3 with the previous give the same record;
    // the last sentence leaves the merge with the next as sentence 2 made it.
    const std::string merged =
        Field({Word("Tom"), " ", Word("runs"), ".", Word("Go"), "!"}) + "#汤姆跑。 走！#3.25#7######";
    // The merge takes the start 3.25 from sentence 2 and the end 7 from sentence 3. The Chinese
    // texts are joined with a space, the English tokens follow each other with no separator token
    // between "." and "Go", and the "@" of sentence 3 is not carried over.
    EXPECT_EQ(presenter::InsideOf(m.presenter).LastSaveRec, merged);
    EXPECT_EQ(presenter::InsideOf(m.presenter).NextSaveRec, merged);
}

// Which tip the last sentence brings up depends on the mode: the sentence, word-dictation and
// reverse modes offer the way back to the first sentence, the video mode offers the next lesson,
// and the other modes listed show neither.
TEST(ShowCurrentSen, EndOfLessonTipHidesAfter1500ms) {
    LessonOnScreen lesson(ThreeSentences());
    app::MainForm& m = lesson.m;
    struct Case {
        int mode;
        bool backTip, nextTip;
    } cases[] = {{modes::ModeSen, true, false},          {modes::ModeWriteWord, true, false},
                 {modes::ModeBack, true, false},         {modes::ModeVideo, false, true},
                 {modes::ModeAll, false, false},         {modes::ModeText, false, false},
                 {modes::ModeCurrentWord, false, false}, {modes::ModeMini, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        m.ModeIndex = c.mode;
        lesson.Show(3);
        EXPECT_EQ(m.contentElements.BackToFirstTip().Visible(), c.backTip);
        EXPECT_EQ(m.contentElements.NextLessonTip().Visible(), c.nextTip);
        // The two checks stand on either side of the 1500 ms limit, at 1400 and 1600. The second
        // also leaves both tips hidden, so the next mode starts clean in the same window.
        lesson.Advance(1400);
        EXPECT_EQ(m.contentElements.BackToFirstTip().Visible(), c.backTip);
        lesson.Advance(200);
        EXPECT_FALSE(m.contentElements.BackToFirstTip().Visible());
        EXPECT_FALSE(m.contentElements.NextLessonTip().Visible());
    }
    // A later sentence hides a tip still showing.
    m.ModeIndex = modes::ModeSen;
    // No time passes between these two calls, so the tip is still up when sentence 2 is shown and
    // the timer cannot be what hides it.
    lesson.Show(3);
    lesson.Show(2);
    EXPECT_FALSE(m.contentElements.BackToFirstTip().Visible());
}

// The default engine holds times in seconds and the backup engine in milliseconds, and each stored
// time carries its engine. The text boxes stay in seconds and ReadInterval in milliseconds on
// both, so neither may be read as if it followed the engine's unit.
TEST(ShowCurrentSen, TimesOnBothEngines) {
    LessonOnScreen lesson(ThreeSentences());
    app::MainForm& m = lesson.m;
    lesson.Show(1);
    EXPECT_EQ(m.StretchStart, (audio::MediaTime{1.5, audio::PlayEngine::Default}));
    EXPECT_EQ(m.StretchEnd, (audio::MediaTime{3.25, audio::PlayEngine::Default}));
    // The stored note keeps its outer spaces, while the two note boxes show it trimmed.
    EXPECT_EQ(presenter::InsideOf(m.presenter).StoredNote, " good ");
    EXPECT_EQ(m.presenter.DictationPassMark, "1");
    EXPECT_EQ(m.sentenceNote.SenNoteText.Text(), "good");
    EXPECT_EQ(m.notePopup.AllNoteText.Text(), "good");
    EXPECT_EQ(m.voiceTimingBoxes.StartTimeText.Text(), "1.5");
    EXPECT_EQ(presenter::InsideOf(m.presenter).OldSenEnd, "3.25");
    // (3.25 - 1.5) * 1000 = 1750.
    EXPECT_DOUBLE_EQ(m.ReadInterval, 1750);

    // Switches to the backup engine. The change takes effect on the times when the next sentence
    // is shown: 3.25 s becomes 3250, and the length is 5100 - 3250 = 1850.
    m.engine.Option3.SetValue(true);
    lesson.Show(2);
    EXPECT_EQ(m.StretchStart, (audio::MediaTime{3250, audio::PlayEngine::Backup}));
    EXPECT_EQ(m.StretchEnd, (audio::MediaTime{5100, audio::PlayEngine::Backup}));
    EXPECT_EQ(m.voiceTimingBoxes.StartTimeText.Text(), "3.25");
    EXPECT_EQ(m.voiceTimingBoxes.EndTimeText.Text(), "5.1");
    EXPECT_DOUBLE_EQ(m.ReadInterval, 1850);
}

// Numbers below 1 and above the count of 3 fall back to sentence 1. The number 4 is the nearest
// one past the end and so tests the upper limit.
TEST(ShowCurrentSen, SentenceOutsideTheLessonShowsTheFirst) {
    LessonOnScreen lesson(ThreeSentences());
    app::MainForm& m = lesson.m;
    for (int f : {0, -3, 4, 1000}) {
        lesson.Show(f);
        EXPECT_EQ(m.CurrentSentence, 1);
        EXPECT_EQ(m.CurrentSentence, 1);
        EXPECT_EQ(m.spokenText.SenEnglishTextLabel.Caption(), "I like it.");
        EXPECT_EQ(m.lessonTexts.Label3[2].BackColor(), ui::RGB(230, 230, 230));  // the strip follows the sentence shown
    }
}

// Sentence 2 is used because its note is empty, which is the condition for NoneNotePicture.
TEST(ShowCurrentSen, TextsAndNoteOfEveryPanel) {
    LessonOnScreen lesson(ThreeSentences());
    app::MainForm& m = lesson.m;
    // At 1 the Chinese line is shown in the sentence panel; the second half of the test sets it to
    // 0 and shows the same sentence again.
    m.presenter.SenChineseCheck = 1;
    lesson.Show(2);
    EXPECT_EQ(m.sentenceChinese.SenChineseLabel.Caption(), "汤姆跑。");
    for (const ui::Label* l :
         {&m.wordStudyChinese.VoiceChineseTextLabel, &m.miniChinese.MiniChineseTextLabel, &m.Form15.Label2,
          &m.wordDictationChinese.WriteWordChineseLabel, &m.recallChinese.ClickWordChineseLabel})
        EXPECT_EQ(l->Caption(), "汤姆跑。") << l->Path();
    EXPECT_EQ(m.spellingLines.WriteSenEnglishLabel.Caption(), "Tom runs.");
    EXPECT_EQ(m.spellingLines.RichTextBox2.Text(), "Tom runs.");
    EXPECT_EQ(m.form2.dictation.SetEnglishText.Caption(), "隐藏英文");
    EXPECT_TRUE(m.sentenceNoteRow.NoneNotePicture.Visible());  // empty note, Chinese shown
    // A newly shown sentence starts unscored, with no mistakes and the full 100.
    EXPECT_EQ(m.sentenceScore.WrongCountLabel.Caption(), "0");
    EXPECT_EQ(m.sentenceScore.SenFractionLabel.Caption(), "100");
    // The note is still empty, so the picture disappears only because the Chinese is off: it needs
    // both conditions.
    m.presenter.SenChineseCheck = 0;
    lesson.Show(2);
    EXPECT_FALSE(m.sentenceNoteRow.NoneNotePicture.Visible());
    EXPECT_FALSE(m.sentenceChinese.SenChineseLabel.Visible());
}

// Sentence 1 carries the done mark "1" and sentence 2 none, so in test mode the picture must
// appear for the first and go away for the second.
TEST(ShowCurrentSen, DoneMarksOnlyInTestMode) {
    LessonOnScreen lesson(ThreeSentences());
    app::MainForm& m = lesson.m;
    m.WriteTestMode = 1;
    lesson.Show(1);
    EXPECT_TRUE(m.dictationElements.WriteSenDonePicture().Visible());
    lesson.Show(2);
    EXPECT_FALSE(m.dictationElements.WriteSenDonePicture().Visible());
    m.WriteTestMode = 0;
    // Sentence 2 is not done, so test mode would hide this picture. Making it visible by hand
    // first shows that outside test mode Show does not touch it.
    m.dictationElements.WriteSenDonePicture().SetVisible(true);
    lesson.Show(2);
    EXPECT_TRUE(m.dictationElements.WriteSenDonePicture().Visible());  // left as it was outside test mode
}

// The full text is one run of labels for the whole lesson, with one end label after each sentence.
// A word's label is therefore the sentence's offset plus the word's number within the sentence.
TEST(ShowCurrentSen, FullTextUnderlineAndOffset) {
    LessonOnScreen lesson(ThreeSentences());
    app::MainForm& m = lesson.m;
    // Labels: 1..6 sentence 1, 7 its end, 8..11 sentence 2, 12 its end, 13..14, 15.
    lesson.Show(1);
    // Nothing stands before sentence 1, so its offset is 0. For sentence 2 it is 6 tokens + 1 end
    // label = 7, which puts its four tokens at 8 to 11.
    EXPECT_EQ(m.presenter.AllSenOffset, 0);
    for (int i = 1; i <= m.AllWordCount; ++i) EXPECT_EQ(m.fullTextWords.AllWordLine[i].Visible(), i <= 6) << i;
    lesson.Show(2);
    EXPECT_EQ(m.presenter.AllSenOffset, 7);
    for (int i = 1; i <= m.AllWordCount; ++i)
        EXPECT_EQ(m.fullTextWords.AllWordLine[i].Visible(), i >= 8 && i <= 11) << i;
}

// Checks the wrapping together with what hangs below it: as the Chinese label grows, the note box
// must move down by the same height.
TEST(ShowCurrentSen, ChineseLineWrapsIntoRows) {
    // SenRowWidth 9000; a CJK character is 180 wide.
    struct Case {
        // Worked at 180 a character: 40 give 7200 and 50 give exactly 9000, both one row. 60 give
        // 10800, which needs 2 rows, and 100 give 18000, which counts as 3. A line that fits keeps
        // its own width; a wrapped one takes the full 9000.
        int characters;
        double width, height;
    } cases[] = {{40, 7200, 225}, {50, 9000, 225}, {100, 9000, 3 * 225}, {60, 9000, 2 * 225}};
    for (const auto& c : cases) {
        std::string chinese;
        for (int i = 0; i < c.characters; ++i) chinese += "中";
        // A new window for each length, since the lesson's records are handed over when the window
        // is built.
        LessonOnScreen lesson({Record(Field({Word("Hi")}), chinese, "0", "1")});
        app::MainForm& m = lesson.Show(1);
        EXPECT_DOUBLE_EQ(m.presenter.SenRowWidth, 9000);
        EXPECT_DOUBLE_EQ(m.sentenceChinese.SenChineseLabel.Width(), c.width) << c.characters;
        EXPECT_DOUBLE_EQ(m.sentenceChinese.SenChineseLabel.Height(), c.height) << c.characters;
        EXPECT_DOUBLE_EQ(m.wordStudyChinese.VoiceChineseTextLabel.Height(), c.height);
        EXPECT_DOUBLE_EQ(m.spellingLines.WriteSenChineseLabel.Width(), c.width);
        // Under the last word (Top 500, 225 high) and the note box under it.
        EXPECT_DOUBLE_EQ(m.sentenceChinese.SenChineseLabel.Top(), 500 + 225 + 135);
        // 860 is the top of the Chinese label, 500 + 225 + 135. The note box follows 185 below the
        // label's lower edge, so for 100 characters it stands at 860 + 675 + 185 = 1720.
        EXPECT_DOUBLE_EQ(m.sentenceNote.SenNoteText.Top(), 860 + c.height + 185);
        EXPECT_DOUBLE_EQ(m.wordDictationChinese.WriteWordChineseLabel.Top(), 860 + 30);
    }
}

// Combines panels too small for their contents with a sentence that has no English tokens. Sizes
// that would come out negative must be set to 0, and the word loops must cope with a count of 0.
TEST(ShowCurrentSen, NarrowPanelsAndTokenlessSentence) {
    LessonOnScreen lesson({Record("", "中文", "0", "0")});
    app::MainForm& m = lesson.m;
    m.translationPage.TextPicture.SetWidth(300);  // no room: SenRowWidth and PenRowWidth below zero
    m.modePanels.SenModePicture.SetHeight(100);   // no room for the note box
    m.spelling.WriteModePicture.SetHeight(0);
    m.videoBar.VideoModePicture.SetHeight(100);
    lesson.Show(1);
    // The row width itself is left negative and only the sizes given to controls are held at 0, so
    // code that uses SenRowWidth has to allow for values below zero.
    EXPECT_LT(m.presenter.SenRowWidth, 0);
    EXPECT_DOUBLE_EQ(m.sentenceChinese.SenChineseLabel.Width(), 360);  // one line, as sized to its text
    EXPECT_DOUBLE_EQ(m.sentenceNote.SenNoteText.Height(), 0);
    EXPECT_DOUBLE_EQ(m.spelling.WriteText.Width(), 0);
    EXPECT_DOUBLE_EQ(m.spelling.WriteText.Height(), 0);
    EXPECT_DOUBLE_EQ(m.videoOutputs.Picture8.Height(), 0);
    // An empty English field leaves no words and no blanks, and with no labels to add up the
    // subtitle width is 0 too.
    EXPECT_EQ(m.presenter.SenWordCount, 0);
    EXPECT_EQ(m.presenter.BlankCount, 0);
    EXPECT_DOUBLE_EQ(m.presenter.VideoWordWidth, 0);
}

// The picture is placed from the middle of the video area: half of 4080 is 2040, and 2040 - 500 +
// 60 puts its top at 1600.
TEST(ShowCurrentSen, VideoAreaCentresTheBackupPicture) {
    LessonOnScreen lesson(ThreeSentences());
    app::MainForm& m = lesson.Show(1);
    EXPECT_DOUBLE_EQ(m.videoOutputs.Picture8.Height(), 5000 - 400 - 520);  // 4080
    EXPECT_DOUBLE_EQ(m.videoOutputs.Picture9.Top(), 2040 - 500 + 60);
}

}  // namespace show_current_sen_test
}  // namespace presenter_test

namespace presenter_test {
namespace show_current_sen_test {

// Some modes leave a step to a timer after the sentence is shown. Timer19 is started in
// ModeCurrentWord and ModeVoice, and WriteWordResetTimer in ModeWriteWord, but the latter only
// while AutoCueMode is 0.
TEST(ShowCurrentSen, DelayedStepsOfTheModes) {
    // One mode with its AutoCueMode and the timers that Show should leave running: waitAtStart
    // stands for Timer19, findBlank for WriteWordResetTimer.
    struct Case {
        int mode, autoCue;
        bool waitAtStart, findBlank;
    } cases[] = {{modes::ModeCurrentWord, 0, true, false},
                 {modes::ModeVoice, 0, true, false},
                 {modes::ModeWriteWord, 0, false, true},
                 {modes::ModeWriteWord, 1, false, false},
                 {modes::ModeSen, 0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each case gets its own window, so a timer started for one mode cannot be mistaken for
        // one started by the next.
        LessonOnScreen lesson(ThreeSentences());
        app::MainForm& m = lesson.m;
        m.ModeIndex = c.mode;
        m.presenter.AutoCueMode = c.autoCue;
        lesson.Show(2);
        // The timers are read before the clock moves, because after their interval has passed a
        // started timer could no longer be told from one that never ran.
        EXPECT_EQ(m.loaderTimers.Timer19.Enabled(), c.waitAtStart);
        EXPECT_EQ(m.loaderTimers.WriteWordResetTimer().Enabled(), c.findBlank);
        // The interval is 300 in the modes that do not start the timer as well, so it says nothing
        // about whether the step is due; only Enabled does.
        EXPECT_EQ(m.loaderTimers.WriteWordResetTimer().Interval(), 300);
        // 400 ms is enough for the 300 ms timer to fire once and switch itself off.
        lesson.Advance(400);
        EXPECT_FALSE(m.loaderTimers.WriteWordResetTimer().Enabled());  // one-shot
        // After the delayed step the playback captions must be at rest in each of these modes:
        // "暂停" (pause) in the mini player and plain "A-B" on the repeat button.
        EXPECT_EQ(m.form2.miniPlayer.MiniPause.Caption(), "暂停");
        EXPECT_EQ(m.abRepeat.ABReadCommand.Caption(), "A-B");
    }
}

}  // namespace show_current_sen_test
}  // namespace presenter_test
