/*
 * Sets the start and end seconds of a lesson's sentences while a player of its own runs the
 * lesson's recording. Loading binds the dialog to the lesson, opens the recording if the file is
 * there and shows the current sentence. Stepping moves the main window's sentence and binds to the
 * new one. Times come from the player's position, the step buttons or typing, and Command7_Click
 * checks and stores them. One timer moves the slider along with the playback, another watches for
 * the recording file. Unloading closes the player, saves the lesson if it is still loaded and lets
 * the main audio open again.
 */
#include "editing/voice_timing_form.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/controls/lesson_records.h"
#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/recording_rule.h"
#include "editing/dialog_controls.h"
#include "editing/document_files.h"
#include "editing/editing.h"
#include "editing/editing_texts.h"
#include "editing/record_rules.h"
#include "platform/services.h"
#include "reading/face.h"
#include "reading/sentence_chinese_text.h"
#include "tutorials/document_viewer.h"
#include "tutorials/face.h"
#include "ui/guarded.h"

namespace editing {
namespace {

constexpr double kStep = 0.1;
// Given for the unscaled dialog; Slider1_MouseUp multiplies it by the frame's factor.
constexpr double kTrackInset = 105;  // the slider's track lies this far inside each end
constexpr long kFrameBack = ui::RGB(240, 247, 255);
constexpr std::string_view kTimesNotNumbers = "开始点和结束点需要是秒数（例如 12.5），请修改后再保存。";
constexpr std::string_view kLessonChanged = "当前课文已经改变，开始点和结束点没有保存，请关闭本窗口后重新打开。";

}  // namespace

VoiceTimingForm::VoiceTimingForm(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form9"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face05.jpg", 9630, 6585, app::ScalingRule::TypeBased}) {
    // Without this service MMControl1 stays empty. Each use tests for that, so the dialog still
    // opens and times can be typed.
    if (main.services.createMultimediaControl) MMControl1 = main.services.createMultimediaControl();
    app::BuildDialogTitle(IconImage, Label1, "语音制作", {90, 150, 390, 165});
    app::PlaceCloseButton(ExitCommand, 8970);
    PlaceLink(Label2, Line1, "使用说明", 8625, 570, 8610, 9360, 765);
    PlaceCaption(Label3, "英文：", 270, 630);
    PlaceEditBox(Text1, {270, 930, 9105, 1245}, ModeShape.LoadIfMissing(1), {180, 855, 9300, 1395}, "Arial", 14.25);
    PlaceCaption(Label4, "中文：", 285, 2445);
    PlaceEditBox(Text2, {285, 2745, 9015, 1095}, ModeShape[0], {180, 2670, 9300, 1245}, "新宋体", 10.5);
    Frame1.Move(135, 4095, 9375, 1155);
    Frame1.SetBackColor(kFrameBack);
    struct Row {
        ui::Label& caption;
        const char* text;
        ui::Button& minus;
        ui::TextBox& box;
        ui::Button& plus;
        double left;
    };
    // A row is laid out from the left edge of its box: with 1530 the minus button starts at 1200,
    // the box ends at 3060 and the plus button starts at 3075, which leaves gaps of 15.
    for (const Row& r : {Row{Label5, "开始点：", Command11, Text3, Command10, 1530},
                         Row{Label6, "结束点：", Command13, Text4, Command12, 5205}}) {
        // The container is set before the controls are placed, because the positions that follow
        // are meant inside Frame1.
        for (ui::Control* c : {static_cast<ui::Control*>(&r.caption), static_cast<ui::Control*>(&r.minus),
                               static_cast<ui::Control*>(&r.box), static_cast<ui::Control*>(&r.plus)})
            c->SetContainer(&Frame1);
        PlaceCaption(r.caption, r.text, r.left - 1290, 510);
        PlaceButton(r.minus, "-", {r.left - 330, 435, 315, 390});
        r.minus.SetFontName("新宋体");
        r.box.Move(r.left, 435, 1530, 390);
        r.box.SetText("0");
        PlaceButton(r.plus, "+", {r.left + 1545, 435, 315, 390});
        r.plus.SetFontName("新宋体");
    }
    Slider1.Move(132, 5472, 9372, 438);
    Slider1.SetMin(0);
    Slider1.SetMax(100);
    struct Bottom {
        ui::Button& button;
        const char* caption;
        double left, top;
        bool enabled;
    };
    // The last three buttons, with tops from 9645 on, lie below the dialog's height of 6585 and so
    // out of view. Command7 still matters, as its handler does the saving for Command5_Click.
    for (const Bottom& b :
         {Bottom{Command8, "添加MP3", 135, 6045, true}, Bottom{Command3, "打开", 1470, 6045, false},
          Bottom{Command2, "上一句", 2805, 6045, false}, Bottom{Command4, "开始点", 4140, 6045, false},
          Bottom{Command5, "结束点", 5475, 6045, false}, Bottom{Command1, "下一句", 6810, 6045, false},
          Bottom{Command6, "朗读句子", 8145, 6045, true}, Bottom{Command7, "保存", 135, 9645, true},
          Bottom{Command9, "播放", 135, 9870, true}, Bottom{Command14, "首句", 135, 10815, true}}) {
        PlaceButton(b.button, b.caption, {b.left, b.top, 1320, 390});
        b.button.SetEnabled(b.enabled);
    }
    Timer1.SetInterval(100);
    Timer1.SetEnabled(false);
    Timer2.SetInterval(1000);
    Timer2.SetEnabled(false);

    OnLoad = [this] { Form_Load(); };
    OnUnload = [this](int&) { Form_Unload(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command14.Click = [this] { Command14_Click(); };
    Command10.Click = [this] { Step(Text3, kStep); };
    Command11.Click = [this] { Step(Text3, -kStep); };
    Command12.Click = [this] { Step(Text4, kStep); };
    Command13.Click = [this] { Step(Text4, -kStep); };
    Label2.Click = [this] { Label2_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Slider1.MouseDown = [this](int, int, double, double) { Slider1_MouseDown(); };
    Slider1.MouseUp = [this](int, int, double x, double) { Slider1_MouseUp(x); };
    ExitCommand.Click = [this] { Unload(); };
    // The callback holds the address of this form, which is why the destructor takes it back.
    if (MMControl1) MMControl1->Done = [this](platform::NotifyResult) { MMControl1_Done(); };
}

// A notice that came after the form is gone would otherwise call into a destroyed object.
VoiceTimingForm::~VoiceTimingForm() {
    if (MMControl1) MMControl1->Done = nullptr;
}

std::string VoiceTimingForm::RecordingProgramPath() const {
    // The lesson shown is that of the current course, whichever book the add dialog last chose.
    return content::LessonAudioPath(m.CurrentBook, m.LessonIndex).value_or("");
}

// A lesson without a recording path counts as having none, and the error code turns a failed file
// query into false instead of an exception. Timer2 relies on that, as it asks every second.
bool VoiceTimingForm::RecordingExists() const {
    const std::string path = RecordingProgramPath();
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(m.programFolder.Resolve(path), ec);
}

// Closes whatever is open first, so it can be called again for a replaced file. The settings and
// the file name must be in place before "Open".
void VoiceTimingForm::OpenRecording() {
    if (!MMControl1) return;
    MMControl1->Command("close");
    MMControl1->Notify = true;
    MMControl1->Shareable = false;
    MMControl1->TimeFormat = 0;
    MMControl1->FileName = m.programFolder.Resolve(RecordingProgramPath()).string();
    MMControl1->Command("Open");
}

// A bound that is not given is not set here, so a plain Play() leaves the range to the player,
// while the slider gives a start alone.
void VoiceTimingForm::Play(std::optional<long long> fromMs, std::optional<long long> toMs) {
    if (!MMControl1) return;
    if (fromMs) MMControl1->SetFrom(*fromMs);
    if (toMs) MMControl1->SetTo(*toMs);
    MMControl1->Command("play");
}

// The player counts milliseconds: 12345 becomes "12.345". The cast keeps the fraction, and without
// a player the result is the text for 0.
std::string VoiceTimingForm::PositionText() const {
    return SecondsText(MMControl1 ? static_cast<double>(MMControl1->Position()) / 1000 : 0);
}

void VoiceTimingForm::Form_Load() {
    frame_.LoadPicture();
    // Stays 1 while the dialog is loaded; Form_Unload sets it back to 0.
    m.audio.InputLoad = 1;
    // The main window's backup player gives up its recording before this dialog opens one;
    // Form_Unload has it opened again.
    if (m.audio.BackupEngine() && m.audio.MMControl2) ui::Guarded([&] { m.audio.MMControl2->Command("close"); });
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
    Command9.SetCaption("播放");
    // Bound once per load and not when stepping: the sentence may change while the dialog is open,
    // the lesson may not.
    openedOn_ = LessonBinding::Current(m);
    if (RecordingExists()) {
        OpenRecording();
        Timer1.SetEnabled(true);
    }
    ShowCurrentSentence();
    Command1.SetEnabled(reading::CanStepForward(m));
    Command2.SetEnabled(reading::CanStepBack(m));
    Command3.SetEnabled(RecordingExists());
    Timer2.SetEnabled(true);
}

// The order counts: this player closes and InputLoad is cleared before the main audio opens again
// at the end.
void VoiceTimingForm::Form_Unload() {
    if (MMControl1) MMControl1->Command("close");
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    m.audio.InputLoad = 0;
    SaveOpenedLesson();
    if (m.audio.BackupEngine()) ui::Guarded([&] { m.audio.VoiceOpen(); });
}

// If the main window has moved to another lesson, nothing is saved, since SaveData would then
// write that lesson.
void VoiceTimingForm::SaveOpenedLesson() {
    if (openedOn_.StillLoaded(m)) ui::Guarded([&] { m.content.SaveData(); });
}

void VoiceTimingForm::ShowCurrentSentence() {
    // Bound together with filling the boxes, so a later save can tell whether the record is still
    // the one shown. Stepping must therefore go through here.
    shown_ = SentenceBinding::Current(m);
    Text1.SetText(m.spokenText.SenEnglishTextLabel.Caption());
    Text2.SetText(reading::SentenceChinese(m));
    if (m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) {
        const std::string& record = m.lessonRecords.BasicLabel[m.CurrentSentence].Caption();
        Text3.SetText(content::StartField(record).value_or("0"));
        Text4.SetText(content::EndField(record).value_or("0"));
    }
    EnableReading();
}

// Reading needs a stretch with some length: 3.2 to 5 allows it, 5 to 5 does not. Typing or
// stepping a time does not call this, so the button keeps its state until the next call.
void VoiceTimingForm::EnableReading() {
    Command6.SetEnabled(base::Val(Text3.Text()) < base::Val(Text4.Text()) && Text4.Text() != "0");
}

// Command4 and Command5 are built disabled, since a time can be taken only from an open recording.
// Opening with Command3, or the player's Done notice, turns them on.
void VoiceTimingForm::EnableTaking() {
    Command4.SetEnabled(true);
    Command5.SetEnabled(true);
    Slider1.SetEnabled(true);
}

void VoiceTimingForm::Command1_Click() {
    Command2.SetEnabled(true);
    // The button's own state guards the step: if it is disabled, the sentence stays and is only
    // shown and played again.
    if (Command1.Enabled()) ui::Guarded([&] { m.reading.SenNextCommand_Click(); });
    Command1.SetEnabled(reading::CanStepForward(m));
    ShowCurrentSentence();
    // A sentence without times starts where the player stands: at 8.4 seconds both boxes get
    // "8.4", and the learner has only the end left to take. Times already stored are left alone.
    if (Text3.Text() == "0" && Text4.Text() == "0") {
        Text3.SetText(PositionText());
        Text4.SetText(PositionText());
    }
    Play();
}

void VoiceTimingForm::Command2_Click() {
    Command1.SetEnabled(true);
    if (Command2.Enabled()) ui::Guarded([&] { m.reading.SenBackCommand_Click(); });
    Command2.SetEnabled(reading::CanStepBack(m));
    ShowCurrentSentence();
}

void VoiceTimingForm::Command14_Click() {
    Command2.SetEnabled(false);
    Command1.SetEnabled(true);
    ui::Guarded([&] { m.reading.SenBegainCommand_Click(); });
}

// Reopens the file even if Form_Load opened it, so a recording copied in later is the one that
// plays.
void VoiceTimingForm::Command3_Click() {
    OpenRecording();
    Play();
    Timer1.SetEnabled(true);
    EnableTaking();
}

void VoiceTimingForm::Command4_Click() { Text3.SetText(PositionText()); }

// The position is read before the stop, so the time is that of the click. Saving then stores both
// boxes, so taking the end also keeps a start taken with Command4.
void VoiceTimingForm::Command5_Click() {
    Text4.SetText(PositionText());
    if (MMControl1) MMControl1->Command("stop");
    EnableReading();
    Command7_Click();
}

void VoiceTimingForm::Command6_Click() {
    // With 3.2 and 5.75 in the boxes it plays from 3200 to 5750 milliseconds. The boxes are read
    // as they stand, saved or not.
    Play(SecondsToMilliseconds(base::Val(Text3.Text())), SecondsToMilliseconds(base::Val(Text4.Text())));
    SaveOpenedLesson();
}

// All checks come before anything is handed over, so a refusal leaves the times in the boxes for
// correction.
void VoiceTimingForm::Command7_Click() {
    // Only numbers reach the record, in the form a record stores them.
    const auto start = ParseSeconds(Text3.Text()), end = ParseSeconds(Text4.Text());
    ui::Services& desk = Env().Desktop();
    if (!start || !end) return void(desk.MsgBox(kTimesNotNumbers, ui::mb::Information, kTipTitle));
    if (!openedOn_.StillLoaded(m)) return void(desk.MsgBox(kLessonChanged, ui::mb::Information, kTipTitle));
    // Taken in before StillCurrent, or a note stored just now would look like a changed sentence
    // and block the save.
    shown_.TakePendingNote(m);
    if (!shown_.StillCurrent(m)) return void(desk.MsgBox(kSentenceChanged, ui::mb::Information, kTipTitle));
    // SavePickSound gets no arguments, so the times have to be set in these two fields before the
    // call.
    m.editing.Form9Text3 = SecondsText(*start);
    m.editing.Form9Text4 = SecondsText(*end);
    ui::Guarded([&] { m.content.SavePickSound(); });
    // Saving can change the record, so the dialog binds to it anew; with the old copy the next
    // save of the same sentence would be refused.
    shown_ = SentenceBinding::Current(m);
    Text3.SetText(m.editing.Form9Text3);
    Text4.SetText(m.editing.Form9Text4);
}

void VoiceTimingForm::Command8_Click() {
    Env().Desktop().MsgBox("请将与当前课文相对应的MP3文件命名为“" + std::to_string(m.LessonIndex) +
                               ".mp3”并将其拷贝到弹出的目录中，然后点击“打开”按钮。",
                           ui::mb::Information, kTipTitle);
    ui::Guarded([&] { m.audio.SenSoundDir(); });
}

void VoiceTimingForm::Command9_Click() {
    // The caption is the state: it tells whether the next click plays or stops, and Form_Load
    // resets it.
    if (Command9.Caption() == "播放") {
        Command9.SetCaption("暂停");
        Play();
    } else {
        Command9.SetCaption("播放");
        if (MMControl1) MMControl1->Command("stop");
    }
}

// The result is held at 0, so 0.05 less a step gives 0. SecondsText keeps at most 15 digits, which
// hides binary remainders: 0.2 and a step of 0.1 show as 0.3. Nothing is stored until the next
// save.
void VoiceTimingForm::Step(ui::TextBox& box, double by) {
    box.SetText(SecondsText(std::max(0.0, base::Val(box.Text()) + by)));
}

void VoiceTimingForm::Label2_Click() { m.tutorials.Form11.ShowPage("使用说明", "\\SETTING\\sound.rtf"); }

void VoiceTimingForm::Timer1_Timer() {
    if (!MMControl1) return;
    const auto length = MMControl1->Length();
    if (length <= 0) return;  // nothing open: the slider stays
    ui::Guarded(
        [&] { Slider1.SetValue(static_cast<int>(base::RoundHalfEven(100.0 * MMControl1->Position() / length))); });
}

// Follows the file both ways: a recording copied in while the dialog is open enables the button
// within a second, and a removed one disables it.
void VoiceTimingForm::Timer2_Timer() { Command3.SetEnabled(RecordingExists()); }

// Keeps the playback from moving the slider under the learner's hand; Slider1_MouseUp starts the
// timer again.
void VoiceTimingForm::Slider1_MouseDown() { Timer1.SetEnabled(false); }

void VoiceTimingForm::Slider1_MouseUp(double x) {
    // The usable track is the width less both insets. At factor 1 a width of 9372 leaves 9162, so
    // a release at 4686 gives 100 / 9162 * 4581, which is 50.
    const double track = Slider1.Width() - 2 * kTrackInset * frame_.Factor();
    if (track > 0) {
        // A release on an inset or beyond an end would fall outside the range, so it is held to 0
        // or 100.
        const long long value =
            std::clamp<long long>(base::RoundHalfEven(100 / track * (x - kTrackInset * frame_.Factor())), 0, 100);
        ui::Guarded([&] { Slider1.SetValue(static_cast<int>(value)); });
        if (MMControl1 && MMControl1->Length() > 0) {
            MMControl1->Command("stop");
            // Seeks by whole percents of the length: 50 in a recording of 120000 milliseconds
            // plays on from 60000.
            Play(base::RoundHalfEven(static_cast<double>(Slider1.Value()) / 100 * MMControl1->Length()));
        }
    }
    // Runs on every path, also with nothing open; the timer's handler then returns without moving
    // the slider.
    Timer1.SetEnabled(true);
}

void VoiceTimingForm::MMControl1_Done() { EnableTaking(); }

}  // namespace editing
