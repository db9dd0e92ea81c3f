#pragma once
// The voice timing dialog "语音制作" (Form9): a recording of the learner's own attached to the
// current custom lesson, and each sentence's start and end taken from the dialog's own
// player (milliseconds) and stored in its record.
#include <memory>
#include <optional>
#include <string>

#include "app/dialog_frame.h"
#include "editing/sentence_binding.h"
#include "platform/multimedia_control.h"
#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/range_controls.h"
#include "ui/shapes.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace app {
class MainForm;
}

namespace editing {

class VoiceTimingForm : public ui::Form {
public:
    VoiceTimingForm(ui::Environment& env, app::MainForm& main);
    ~VoiceTimingForm() override;

    void Form_Load();
    void Form_Unload();
    // The current sentence into the dialog: its texts and its two times.
    void ShowCurrentSentence();
    void Command1_Click();   // "下一句"
    void Command2_Click();   // "上一句"
    void Command3_Click();   // "打开"
    void Command4_Click();   // "开始点"
    void Command5_Click();   // "结束点"
    void Command6_Click();   // "朗读句子"
    void Command7_Click();   // "保存"
    void Command8_Click();   // "添加MP3"
    void Command9_Click();   // "播放" / "暂停"
    void Command14_Click();  // "首句"
    void Label2_Click();     // "使用说明"
    void Timer1_Timer();     // the slider follows the player
    void Timer2_Timer();     // "打开" while the recording is there
    void Slider1_MouseDown();
    void Slider1_MouseUp(double x);
    void MMControl1_Done();
    // The start or end box moved by a step of 0.1 s, never below 0.
    void Step(ui::TextBox& box, double by);
    // The custom book renamed `from` -> `to` (book_rename.cpp): the times still go into the
    // lesson and sentence opened on.
    void FollowRenamedBook(const std::string& from, const std::string& to);

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::Label& Label2 = Add<ui::Label>("Label2");
    ui::Line& Line1 = Add<ui::Line>("Line1");
    ui::ControlArray<ui::Shape> ModeShape{*this, "ModeShape"};
    ui::Label& Label3 = Add<ui::Label>("Label3");
    ui::TextBox& Text1 = Add<ui::TextBox>("Text1");
    ui::Label& Label4 = Add<ui::Label>("Label4");
    ui::TextBox& Text2 = Add<ui::TextBox>("Text2");
    ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
    ui::Label& Label5 = Add<ui::Label>("Label5");
    ui::Button& Command11 = Add<ui::Button>("Command11");
    ui::TextBox& Text3 = Add<ui::TextBox>("Text3");
    ui::Button& Command10 = Add<ui::Button>("Command10");
    ui::Label& Label6 = Add<ui::Label>("Label6");
    ui::Button& Command13 = Add<ui::Button>("Command13");
    ui::TextBox& Text4 = Add<ui::TextBox>("Text4");
    ui::Button& Command12 = Add<ui::Button>("Command12");
    ui::Slider& Slider1 = Add<ui::Slider>("Slider1");
    ui::Button& Command8 = Add<ui::Button>("Command8");
    ui::Button& Command3 = Add<ui::Button>("Command3");
    ui::Button& Command2 = Add<ui::Button>("Command2");
    ui::Button& Command4 = Add<ui::Button>("Command4");
    ui::Button& Command5 = Add<ui::Button>("Command5");
    ui::Button& Command1 = Add<ui::Button>("Command1");
    ui::Button& Command6 = Add<ui::Button>("Command6");
    ui::Button& Command7 = Add<ui::Button>("Command7");
    ui::Button& Command9 = Add<ui::Button>("Command9");
    ui::Button& Command14 = Add<ui::Button>("Command14");
    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
    ui::Timer& Timer2 = Add<ui::Timer>("Timer2");

    // The dialog's own player; nullptr when the system gives none.
    std::unique_ptr<platform::MultimediaControl> MMControl1;

private:
    // The recording of the current lesson of the current course.
    std::string RecordingProgramPath() const;
    bool RecordingExists() const;
    void OpenRecording();
    void Play(std::optional<long long> fromMs = std::nullopt, std::optional<long long> toMs = std::nullopt);
    std::string PositionText() const;
    void EnableReading();
    void EnableTaking();
    // The lesson written from the main window's records, while it is the one opened on.
    void SaveOpenedLesson();

    app::MainForm& m;
    app::DialogFrame frame_;
    // The times go only into the lesson the dialog opened on, and into the sentence it shows.
    LessonBinding openedOn_;
    SentenceBinding shown_;
};

}  // namespace editing
