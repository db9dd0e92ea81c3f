// The voice timing dialog on the headless multimedia control (milliseconds on the virtual clock).
#include <gtest/gtest.h>

#include "audio/face.h"
#include "editing/editing.h"
#include "editing/menu_entries.h"
#include "editing/voice_timing_form.h"
#include "editing_fixture.h"
#include "menus/form2.h"
#include "reading/face.h"
#include "reading/sentence_note_controls.h"

namespace editing::testing {
namespace voice_timing_dialog_test {

constexpr const char* kRecording = "\\Sound\\[自建]课本1\\2.mp3";

struct VoiceTiming : EditingFixture {
    VoiceTimingForm& dialog = m.editing.Form9();
    void Open(bool withRecording = true) {
        if (withRecording) AddRecording();
        OpenCustom(2, {Rec("One", "一#0#0#######"), Rec("Two", "二#1.5#3#n#1#@#"), Rec("Three", "三#0#0#######")});
        m.form2.editing.ytg[8].RaiseClick();
    }
    // "保存" with these times in the boxes.
    void Save(const std::string& start, const std::string& end) {
        dialog.Text3.SetText(start);
        dialog.Text4.SetText(end);
        dialog.Command7.RaiseClick();
    }
    void AddRecording() {
        fx.WriteBytes(kRecording, "ID3 fake");
        fx.platform.handles.media->SetLength(fx.Path(kRecording).string(), 10);
    }
};

TEST_F(VoiceTiming, OpensOnTheSentenceWithThePlayerReady) {
    Open();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(m.audio.InputLoad, 1);
    EXPECT_EQ(dialog.Text1.Text(), "One.");
    EXPECT_EQ(dialog.Text3.Text(), "0");
    EXPECT_FALSE(dialog.Command6.Enabled());
    EXPECT_TRUE(dialog.Command3.Enabled());
    EXPECT_TRUE(dialog.Command1.Enabled());
    EXPECT_FALSE(dialog.Command2.Enabled());
    ASSERT_NE(dialog.MMControl1, nullptr);
    EXPECT_EQ(dialog.MMControl1->Length(), 10000);
}

TEST_F(VoiceTiming, TakesStartAndEndFromThePlayerAndSavesThem) {
    Open();
    dialog.Command3.RaiseClick();
    EXPECT_TRUE(dialog.Command4.Enabled());
    fx.env.Advance(1200);
    dialog.Command4.RaiseClick();
    EXPECT_EQ(dialog.Text3.Text(), "1.2");
    fx.env.Advance(800);
    dialog.Command5.RaiseClick();
    EXPECT_EQ(dialog.Text4.Text(), "2");
    EXPECT_TRUE(dialog.Command6.Enabled());
    EXPECT_EQ(Records(CustomLesson(2)).at(0), Rec("One", "一#1.2#2#######"));
    EXPECT_EQ(dialog.Slider1.Value(), 20);
}

TEST_F(VoiceTiming, NextPresetsAnUntimedSentenceAndPlaysOn) {
    Open();
    dialog.Command3.RaiseClick();
    dialog.Command1.RaiseClick();
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(dialog.Text3.Text(), "1.5");
    EXPECT_TRUE(dialog.Command6.Enabled());
    fx.env.Advance(2500);
    dialog.Command1.RaiseClick();
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_FALSE(dialog.Command1.Enabled());
    EXPECT_EQ(dialog.Text3.Text(), dialog.Text4.Text());
    EXPECT_NE(dialog.Text3.Text(), "0");
    EXPECT_EQ(dialog.MMControl1->Mode(), platform::MultimediaMode::Playing);
}

TEST_F(VoiceTiming, StepsStopAtZeroAndOnlyNumbersAreSaved) {
    Open();
    dialog.Command11.RaiseClick();
    EXPECT_EQ(dialog.Text3.Text(), "0");
    dialog.Text3.SetText("0.25");
    dialog.Command11.RaiseClick();
    EXPECT_EQ(dialog.Text3.Text(), "0.15");
    dialog.Command11.RaiseClick();
    dialog.Command11.RaiseClick();
    EXPECT_EQ(dialog.Text3.Text(), "0");
    dialog.Command10.RaiseClick();
    dialog.Command10.RaiseClick();
    dialog.Command10.RaiseClick();
    EXPECT_EQ(dialog.Text3.Text(), "0.3");
    dialog.Text4.SetText("2#x");
    dialog.Command7.RaiseClick();
    EXPECT_EQ(LastBox(), "开始点和结束点需要是秒数（例如 12.5），请修改后再保存。");
    EXPECT_EQ(Records(CustomLesson(2)).at(0), Rec("One", "一#0#0#######"));
    dialog.Text4.SetText(" 2.50 ");
    dialog.Command7.RaiseClick();
    EXPECT_EQ(Records(CustomLesson(2)).at(0), Rec("One", "一#0.3#2.5#######"));
}

// The dialog stays open while the learner opens a lesson of a built-in course: its times
// never reach that lesson, nor the custom one, and the learner is told why.
TEST_F(VoiceTiming, TimesAreNeverSavedIntoALessonOpenedSinceTheDialog) {
    Open();
    const std::vector<std::string> plain = {Rec("P1", "一#1#2#######"), Rec("P2", "二#2#3#######")};
    // Stored as plain text: any rewrite of the file, even of the same records, shows.
    const std::string plainBytes = content::JoinRecords(plain);
    fx.WriteBytes(kPlainLesson, plainBytes);
    fx.OpenNode(kPlainLessonNode);
    m.reading.SenNextCommand_Click();
    ASSERT_EQ(m.CurrentSentence, 2);
    Save("12.5", "13.75");
    EXPECT_EQ(LastBox(), "当前课文已经改变，开始点和结束点没有保存，请关闭本窗口后重新打开。");
    EXPECT_EQ(Records(kPlainLesson), plain);
    EXPECT_EQ(Records(CustomLesson(2)).at(0), Rec("One", "一#0#0#######"));
    // Nor through the end-point button, which saves as "保存" does; and neither a check of
    // the times nor closing the dialog writes the lesson opened since.
    dialog.Command5.RaiseClick();
    dialog.Command6.RaiseClick();
    dialog.ExitCommand.RaiseClick();
    EXPECT_EQ(fx.ReadBytes(kPlainLesson), plainBytes);
}

// The main window moved to another sentence of the same lesson: the times the dialog shows
// belong to the sentence it showed, so they go into no other.
TEST_F(VoiceTiming, TimesAreNeverSavedIntoASentenceTheDialogDoesNotShow) {
    Open();
    m.reading.SenNextCommand_Click();
    ASSERT_EQ(m.CurrentSentence, 2);
    Save("0.5", "1");
    EXPECT_EQ(LastBox(), "当前句子已经改变，请关闭本窗口后重新打开。");
    EXPECT_EQ(Records(CustomLesson(2)).at(1), Rec("Two", "二#1.5#3#n#1#@#"));
    // The dialog's own steps show the sentence they reach, and the times go into it.
    dialog.Command1.RaiseClick();
    ASSERT_EQ(m.CurrentSentence, 3);
    Save("4", "5");
    EXPECT_EQ(Records(CustomLesson(2)).at(2), Rec("Three", "三#4#5#######"));
    dialog.Command2.RaiseClick();
    ASSERT_EQ(m.CurrentSentence, 2);
    Save("1.5", "3.25");
    EXPECT_EQ(Records(CustomLesson(2)).at(1), Rec("Two", "二#1.5#3.25#n#1#@#"));
}

TEST_F(VoiceTiming, AMissingRecordingAndOneOfLengthZero) {
    Open(false);
    EXPECT_FALSE(dialog.Command3.Enabled());
    EXPECT_EQ(dialog.MMControl1->Mode(), platform::MultimediaMode::NotOpen);
    dialog.Slider1.RaiseMouseUp(1, 0, 2000, 10);  // nothing open: nothing to divide by, nothing plays
    fx.env.Advance(300);
    EXPECT_EQ(dialog.MMControl1->Mode(), platform::MultimediaMode::NotOpen);
    AddRecording();
    fx.env.Advance(1000);
    EXPECT_TRUE(dialog.Command3.Enabled());
    fx.platform.handles.media->SetLength(fx.Path(kRecording).string(), 0);
    dialog.Command3.RaiseClick();
    const int before = dialog.Slider1.Value();
    fx.env.Advance(300);
    EXPECT_EQ(dialog.Slider1.Value(), before);  // a length of 0 leaves the slider where it is
}

TEST_F(VoiceTiming, TheRecordingIsThatOfTheCurrentCourse) {
    fx.WriteBytes("\\Sound\\[自建]课本2\\2.mp3", "other");
    Open(false);
    m.PickBook = "[自建]课本2";
    dialog.Unload();
    dialog.Show(false, &m);
    EXPECT_FALSE(dialog.Command3.Enabled());
}

TEST_F(VoiceTiming, TheSliderSeeksAlongItsTrack) {
    Open();
    dialog.Command3.RaiseClick();
    dialog.Slider1.RaiseMouseDown(1, 0, 105, 10);
    EXPECT_FALSE(dialog.Timer1.Enabled());
    dialog.Slider1.RaiseMouseUp(1, 0, dialog.Slider1.Width() - 105, 10);
    EXPECT_EQ(dialog.Slider1.Value(), 100);
    dialog.Slider1.RaiseMouseUp(1, 0, 105 + (dialog.Slider1.Width() - 210) / 2, 10);
    EXPECT_EQ(dialog.Slider1.Value(), 50);
    EXPECT_NEAR(static_cast<double>(dialog.MMControl1->Position()), 5000, 1);
    EXPECT_TRUE(dialog.Timer1.Enabled());
}

TEST_F(VoiceTiming, ClosingReleasesTheRecordingAndSaves) {
    Open();
    dialog.ExitCommand.RaiseClick();
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_EQ(m.audio.InputLoad, 0);
    EXPECT_EQ(dialog.MMControl1->Mode(), platform::MultimediaMode::NotOpen);
}

// A note written in the main window while the dialog is open is no change of its sentence:
// the times are saved beside the note, whether the box was left first or not.
TEST_F(VoiceTiming, ANoteWrittenWhileTheDialogIsOpenStaysBesideTheSavedTimes) {
    Open();
    ASSERT_EQ(m.CurrentSentence, 1);
    for (const bool boxLeft : {false, true}) {
        SCOPED_TRACE(boxLeft ? "box left" : "still in the box");
        const std::string note = boxLeft ? "离开" : "未离开";
        // This main window is never shown: the box's leaving is its LostFocus alone.
        m.sentenceNote.SenNoteText.SetText(note);
        if (boxLeft) m.sentenceNote.SenNoteText.RaiseLostFocus();
        const size_t boxes = fx.env.services.boxes.size();
        Save("0.5", boxLeft ? "1.5" : "1");
        EXPECT_EQ(fx.env.services.boxes.size(), boxes) << LastBox();
        EXPECT_EQ(Records(CustomLesson(2)).at(0),
                  Rec("One", "一#0.5#" + std::string(boxLeft ? "1.5" : "1") + "#" + note + "######"));
    }
}

}  // namespace voice_timing_dialog_test
}  // namespace editing::testing
