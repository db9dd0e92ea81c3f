// The mode switch: the panel of each mode, the dictation and video tabs, the state every
// switch resets, and the same window after a second switch.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "app/controls/tabs.h"
#include "audio/ab_repeat_controls.h"
#include "audio/ab_tip_controls.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/content_elements.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/menu_entries.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_tip_form.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/first_word_notice_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "modes/modes_elements.h"
#include "practice/translation_reset_controls.h"
#include "presenter/face.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/lesson_step_controls.h"
#include "support/study_window.h"
#include "video/floating_video_controls.h"
#include "video/floating_video_surface_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace modes {
namespace mode_select_test {

using testing_support::StudyWindow;
// A book that the switch accepts as a video course. StudyWindow::kCourse is the counterpart
// without video, for which video mode falls back to full text.
constexpr const char* kVideoCourse = "走遍美国";

// Runs mode switches on a window of three sentences and reads back which panel, tabs, tips and
// timers they leave. The tests set the book, WriteMode and test flags that steer a switch before
// they call Select. They compare ModeIndex afterwards, because a switch may end in another mode
// than the one asked for.
class ModeSelectTest : public ::testing::Test {
protected:
    // ModeIndex := mode, then the switch.
    void Select(int mode) {
        // Set first, because ModeSelect takes the wanted mode from here and may replace it with
        // the one it really opens.
        m.ModeIndex = mode;
        m.modes.ModeSelect();
    }
    // The mode whose panel shows; 0 when none or several do.
    int ShownPanel() const {
        int shown = 0;
        for (const ModeRow& row : Rows()) {
            // The mini player is skipped before its panel is asked for, as it leaves the panel of
            // the previous mode showing. The next line gives 0 for a second visible panel, so a
            // panel that a switch forgot to hide fails the comparison.
            if (row.mode == ModeMini || !row.panel(m)->Visible()) continue;
            if (shown) return 0;
            shown = row.mode;
        }
        return shown;
    }
    double MarkLeft() const { return m.tabs.ModeShape[modes::ModesElements::kOuterTabMark].Left(); }

    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(ModeSelectTest, ShowsThePanelOfEachModeAndHidesTheOthers) {
    for (const ModeRow& row : Rows()) {
        if (row.mode == ModeMini) continue;
        SCOPED_TRACE(row.mode);
        // Each row needs the book that lets its mode open: with the plain course ModeVideo would
        // end in ModeAll and the check of ModeIndex would fail.
        m.CurrentBook = row.mode == ModeVideo ? kVideoCourse : StudyWindow::kCourse;
        // A dictation opens by WriteMode, so the row's own value has to be in place before the
        // switch.
        if (row.dictation.writeMode) m.dictation.WriteMode = row.dictation.writeMode;
        Select(row.mode);
        EXPECT_EQ(m.ModeIndex, row.mode);
        EXPECT_EQ(ShownPanel(), row.mode);
        EXPECT_FALSE(m.tabs.MiniModePicture.Visible());
    }
}

TEST_F(ModeSelectTest, TheMiniPlayerLeavesThePanelsAndHidesThePlayerWindow) {
    m.CurrentBook = kVideoCourse;
    Select(ModeClick);
    // Makes sure that the player window was open before. Otherwise finding it hidden after the
    // switch to the mini player would say nothing.
    ASSERT_TRUE(m.audio.videoForm.Visible());
    Select(ModeMini);
    EXPECT_EQ(m.ModeIndex, ModeMini);
    EXPECT_EQ(ShownPanel(), ModeClick);
    EXPECT_FALSE(m.audio.videoForm.Visible());
}

TEST_F(ModeSelectTest, VideoModeWithoutAVideoCourseIsFullTextWithItsTab) {
    for (const std::string course : {StudyWindow::kCourse, "我的笔记本"}) {
        SCOPED_TRACE(course);
        Select(ModeSen);
        // Puts the highlight on the sentence tab first. No later call in the loop moves it, so its
        // place at full text below comes from the switch itself.
        m.modes.MoveTabMarker();
        m.CurrentBook = course;
        Select(ModeVideo);
        EXPECT_EQ(m.ModeIndex, ModeAll);
        EXPECT_EQ(ShownPanel(), ModeAll);
        EXPECT_EQ(MarkLeft(), m.tabs.TabImage[ModeAll].Left() - 30);
        EXPECT_FALSE(m.tabs.TabImage[ModeVideo].Visible());
        EXPECT_FALSE(m.tabs.VideoTabCaption.Visible());
        EXPECT_TRUE(m.modesElements.TitleIcon().Visible());
        EXPECT_FALSE(m.audio.videoForm.Visible());
    }
    // The same window then gets a video course: what the fallback hid, the video tab and its
    // caption, must come back.
    m.CurrentBook = kVideoCourse;
    Select(ModeVideo);
    EXPECT_EQ(m.ModeIndex, ModeVideo);
    EXPECT_EQ(ShownPanel(), ModeVideo);
    EXPECT_TRUE(m.tabs.TabImage[ModeVideo].Visible());
    EXPECT_TRUE(m.tabs.VideoTabCaption.Visible());
    EXPECT_EQ(m.tabs.VideoTabCaption.Caption(), "视频播放");
    EXPECT_FALSE(m.modesElements.TitleIcon().Visible());
    EXPECT_TRUE(m.audio.videoForm.Visible());
    EXPECT_EQ(m.audio.videoForm.Owner(), &m);
}

TEST_F(ModeSelectTest, TheDictationTabOpensTheModeOfWriteMode) {
    // WriteMode decides alone: 1 opens ModeWrite, 2 ModeWriteWord and 5 ModeBack. Asking for
    // ModeWrite with 2, for example, ends in ModeWriteWord.
    const struct {
        int asked, writeMode, shown;
    } cases[] = {{ModeWriteWord, 1, ModeWrite}, {ModeWriteWord, 2, ModeWriteWord}, {ModeWriteWord, 5, ModeBack},
                 {ModeWrite, 2, ModeWriteWord}, {ModeBack, 1, ModeWrite},          {ModeWrite, 5, ModeBack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.asked << " with WriteMode " << c.writeMode);
        m.dictation.WriteMode = c.writeMode;
        Select(c.asked);
        EXPECT_EQ(m.ModeIndex, c.shown);
        EXPECT_EQ(ShownPanel(), c.shown);
        // Only the click area of the mode in force stays on the dictation tab.
        for (int area : {ModeWriteWord, ModeWrite, ModeBack})
            EXPECT_EQ(m.tabs.TabImage[area].Visible(), area == c.shown) << "area " << area;
    }
    // Other modes leave WriteMode's choice alone.
    m.dictation.WriteMode = 1;
    Select(ModeSen);
    EXPECT_EQ(m.ModeIndex, ModeSen);
}

TEST_F(ModeSelectTest, TheHighlightStandsAroundTheTabOfTheMode) {
    const std::map<int, double> areaLeft = {{ModeAll, 150},          {ModeText, 1305},      {ModeSen, 2430},
                                            {ModeOrder, 3585},       {ModeClick, 4710},     {ModeVoice, 5850},
                                            {ModeCurrentWord, 6960}, {ModeWriteWord, 8070}, {ModeWrite, 8070},
                                            {ModeBack, 8070},        {ModeVideo, 9165}};
    for (const auto& [mode, left] : areaLeft) {
        SCOPED_TRACE(mode);
        m.ModeIndex = mode;
        // Called directly, without a mode switch, so that ModeVideo and the dictations are not
        // turned into another mode by the book or WriteMode. For ModeAll at 150 the outer mark
        // stands at 120 and the inner one at 135.
        m.modes.MoveTabMarker();
        EXPECT_EQ(m.tabs.TabImage[mode].Left(), left);
        EXPECT_EQ(MarkLeft(), left - 30);
        EXPECT_EQ(m.tabs.ModeShape[modes::ModesElements::kInnerTabMark].Left(), left - 15);
    }
    const double before = MarkLeft();
    m.ModeIndex = ModeMini;  // no tab: the highlight stays
    m.modes.MoveTabMarker();
    EXPECT_EQ(MarkLeft(), before);
}

TEST_F(ModeSelectTest, EverySwitchResetsTheHintBoxTipsAndRepeats) {
    // Stretched to 4000, so the width of 1860 found afterwards shows that the switch set the size
    // back.
    m.hintBoxFrame.WordCuePicture.Move(100, 100, 4000, 900);
    // The same controls are listed again after the switch. A new tip that each switch must hide
    // belongs in both lists, or it is either not shown first or not checked. The casts give the
    // list one element type.
    for (ui::Control* c : {static_cast<ui::Control*>(&m.hintBoxFrame.WordCuePicture),
                           static_cast<ui::Control*>(&m.wordPanel.WordPicture),
                           static_cast<ui::Control*>(&m.modesElements.FirstSenNotice()),
                           static_cast<ui::Control*>(&m.fillInElements.RecordFirstWordNotice()),
                           static_cast<ui::Control*>(&m.firstWordNotice.CurrentWordFirstNotice),
                           static_cast<ui::Control*>(&m.contentElements.BackToFirstTip()),
                           static_cast<ui::Control*>(&m.fillInElements.CueAutoFillTip()),
                           static_cast<ui::Control*>(&m.fillInElements.PhraseCueTip()),
                           static_cast<ui::Control*>(&m.dictionaryElements.SenTipPicture())})
        c->SetVisible(true);
    m.dictionary.Form3.Show();
    m.audioTimers.Timer3.SetEnabled(true);
    m.loaderTimers.RecordSenTimer().SetEnabled(true);
    m.fillin.FillInLetterCount = 3;
    m.dictation.HintBoxLetterCount = 2;
    m.form2.audio.AllReadLesson.SetCaption("停止朗读");
    // Set to a caption other than the expected one, so the check below sees the switch change it.
    m.form2.audio.PauseReadLesson.SetCaption("暂停朗读");

    Select(ModeText);
    EXPECT_EQ(m.hintBoxFrame.WordCuePicture.Width(), 1860);
    EXPECT_EQ(m.hintBox.Shape1.Width(), 1860);
    // The shape inside the box is reset along with it and stays 45 narrower: 1860 - 45 = 1815.
    EXPECT_EQ(m.tabs.CueBoxShape().Width(), 1815);
    for (ui::Control* c : {static_cast<ui::Control*>(&m.hintBoxFrame.WordCuePicture),
                           static_cast<ui::Control*>(&m.wordPanel.WordPicture),
                           static_cast<ui::Control*>(&m.modesElements.FirstSenNotice()),
                           static_cast<ui::Control*>(&m.fillInElements.RecordFirstWordNotice()),
                           static_cast<ui::Control*>(&m.firstWordNotice.CurrentWordFirstNotice),
                           static_cast<ui::Control*>(&m.contentElements.BackToFirstTip()),
                           static_cast<ui::Control*>(&m.fillInElements.CueAutoFillTip()),
                           static_cast<ui::Control*>(&m.fillInElements.PhraseCueTip()),
                           static_cast<ui::Control*>(&m.dictionaryElements.SenTipPicture())})
        EXPECT_FALSE(c->Visible()) << c->Path();
    EXPECT_FALSE(m.dictionary.Form3.Visible());
    EXPECT_FALSE(m.audioTimers.Timer3.Enabled());
    EXPECT_FALSE(m.loaderTimers.RecordSenTimer().Enabled());
    EXPECT_EQ(m.fillin.FillInLetterCount, 0);
    EXPECT_EQ(m.dictation.HintBoxLetterCount, 0);
    EXPECT_EQ(m.form2.audio.PauseReadLesson.Caption(), "继续朗读");
    // Translation practice has its reset button instead of the full text's buttons.
    EXPECT_TRUE(m.translationReset.ResetCommand.Visible());
    EXPECT_FALSE(m.lessonSteps.NextLessonCommand.Visible());
    EXPECT_FALSE(m.fullTextChineseCheck.AllChineseCheckLabel.Visible());
    Select(ModeAll);
    EXPECT_FALSE(m.translationReset.ResetCommand.Visible());
    EXPECT_TRUE(m.lessonSteps.NextLessonCommand.Visible());
    EXPECT_TRUE(m.lessonSteps.BackLessonCommand.Visible());
    EXPECT_TRUE(m.fullTextChineseCheck.AllChineseCheckImage.Visible());
}

TEST_F(ModeSelectTest, SentenceStudyStartsItsABRepeatAgain) {
    // The three lines stage a repeat that is half done, in the button, the step and the tip. The
    // switch has to take back all three, or the button and the step would disagree.
    m.abRepeat.ABReadCommand.SetCaption("B");
    m.presenter.ABStep = 2;
    m.abTip.ABTip.SetVisible(true);
    Select(ModeSen);
    EXPECT_EQ(m.abRepeat.ABReadCommand.Caption(), "A-B");
    EXPECT_EQ(m.presenter.ABStep, 0);
    EXPECT_FALSE(m.abTip.ABTip.Visible());
}

TEST_F(ModeSelectTest, WordDictationStartsItsAutomaticHintUnlessTheSentenceIsDoneOrAKeyIsHeld) {
    const struct {
        bool done, held, started;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    // Makes the switch end in word dictation; another value would open a different dictation.
    m.dictation.WriteMode = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "done " << c.done << " held " << c.held);
        m.keyWordButtons.Timer20.SetEnabled(false);
        m.dictationElements.WriteSenDoneTip().SetVisible(c.done);
        // Stands for a word-step key that is still down: word dictation sets this flag on the
        // key-down and starts the hint on the key-up instead.
        m.presenter.HoldRepeat = c.held;
        Select(ModeWriteWord);
        EXPECT_EQ(m.keyWordButtons.Timer20.Enabled(), c.started);
        // The interval is 10 in all three cases, also where the timer does not start.
        EXPECT_EQ(m.keyWordButtons.Timer20.Interval(), 10);
    }
}

TEST_F(ModeSelectTest, TheTestProgressShowsInTestModeWithTheDoneMarksOfTheSentence) {
    // Each dictation looks only at its own test setting: ModeWriteWord ignores a ticked
    // BackTestSet, and ModeBack ignores WriteTestMode 1. The done marks need the pass mark "1" on
    // top of that, and both pictures switch together whichever dictation is open.
    const struct {
        int mode;
        int writeTest;
        bool backTest;
        std::string done;
        bool progress, marks;
    } cases[] = {
        {ModeWriteWord, 1, false, "1", true, true},  {ModeWriteWord, 1, false, "", true, false},
        {ModeWriteWord, 0, true, "1", false, false}, {ModeBack, 0, true, "1", true, true},
        {ModeBack, 1, false, "1", false, false},     {ModeSen, 1, true, "1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " test " << c.writeTest << "/" << c.backTest);
        m.WriteTestMode = c.writeTest;
        m.form2.dictation.BackTestSet[1].SetChecked(c.backTest);
        m.presenter.DictationPassMark = c.done;
        m.dictation.WriteMode = c.mode == ModeBack ? 5 : 2;
        // Both pictures start hidden, because outside a test the switch leaves them as it finds
        // them and a mark from the case before would remain.
        m.dictationElements.WriteSenDonePicture().SetVisible(false);
        m.dictationElements.BackSenDonePicture().SetVisible(false);
        Select(c.mode);
        EXPECT_EQ(m.dictationElements.TestProgressPicture().Visible(), c.progress);
        EXPECT_EQ(m.dictationElements.WriteSenDonePicture().Visible(), c.marks);
        EXPECT_EQ(m.dictationElements.BackSenDonePicture().Visible(), c.marks);
    }
    // Outside test mode the marks are left as they are.
    m.WriteTestMode = 0;
    m.dictationElements.WriteSenDonePicture().SetVisible(true);
    // WriteMode is still 2 from the last case of the loop, so this opens word dictation.
    Select(ModeWriteWord);
    EXPECT_TRUE(m.dictationElements.WriteSenDonePicture().Visible());
}

TEST_F(ModeSelectTest, TheBackupEngineDrawsAVideoLessonIntoThePanelOrTheFloatingWindow) {
    m.engine.Option3.SetValue(true);
    m.engine.Option4.SetValue(false);
    ASSERT_NE(m.audio.MMControl2, nullptr);
    m.CurrentBook = kVideoCourse;
    Select(ModeSen);
    EXPECT_TRUE(m.floatingVideo.Picture13.Visible());
    // Bound by reference, so that windows created by the later switch to ModeVideo are found here
    // too.
    const auto& windows = w.fx.env.services.nativeWindows;
    ASSERT_TRUE(windows.count(&m.floatingVideoSurface.Picture12));
    // The engine must draw into the surface inside the floating window. After the switch to
    // ModeVideo the target has to change to the panel's own output, or the picture would go to a
    // hidden window.
    EXPECT_EQ(m.audio.MMControl2->DisplayWindow(), windows.at(&m.floatingVideoSurface.Picture12));
    Select(ModeVideo);
    EXPECT_FALSE(m.floatingVideo.Picture13.Visible());
    ASSERT_TRUE(windows.count(&m.videoOutputs.Picture9));
    EXPECT_EQ(m.audio.MMControl2->DisplayWindow(), windows.at(&m.videoOutputs.Picture9));
    m.CurrentBook = StudyWindow::kCourse;
    // Shown by hand although the book has no video, so that the switch has something to hide.
    m.floatingVideo.Picture13.SetVisible(true);
    Select(ModeSen);
    EXPECT_FALSE(m.floatingVideo.Picture13.Visible());
}

// The state a switch leaves: every control's look and the variables the switch writes.
std::string WindowState(const app::MainForm& m) {
    std::string s = "mode " + std::to_string(m.ModeIndex) + "\n";
    // One line for each control, so a failed comparison points to the control that changed.
    // Visible and enabled are written as two digits: "10" is a control that shows but is disabled.
    for (const auto& c : m.Controls()) {
        s += c->Path() + " " + std::to_string(c->Visible()) + std::to_string(c->Enabled()) + " " +
             std::to_string(c->Left()) + "," + std::to_string(c->Top()) + " " + std::to_string(c->Width()) + "x" +
             std::to_string(c->Height()) + " " + c->Caption() + "\n";
    }
    // The player window is a form of its own, so it is added separately.
    s += "video window " + std::to_string(m.audio.videoForm.Visible());
    return s;
}

TEST_F(ModeSelectTest, ASecondSwitchToTheSameModeLeavesTheSameWindow) {
    const std::string courses[] = {std::string(StudyWindow::kCourse), std::string(kVideoCourse)};
    for (const std::string& course : courses) {
        m.CurrentBook = course;
        // Relies on the mode numbers running without a gap from ModeAll to ModeMini.
        for (int mode = ModeAll; mode <= ModeMini; ++mode) {
            SCOPED_TRACE(::testing::Message() << course << " mode " << mode);
            Select(mode);
            const std::string once = WindowState(m);
            // Called without setting ModeIndex again, so the second switch starts from the mode
            // the first one ended in. With the plain course ModeVideo has become ModeAll by then,
            // and the window must still stay the same.
            m.modes.ModeSelect();
            EXPECT_EQ(WindowState(m), once);
        }
    }
}

}  // namespace mode_select_test
}  // namespace modes
