/*
 * Runs the English and Chinese voice windows, which serve both as settings dialogs and as hidden
 * speakers for the lesson modes. The shared base makes a voice at load, restores the stored voice
 * and rate, and stores each change at once. The end of a reading is found by polling: a command
 * speaks and switches on a 100 ms timer, and once the voice no longer speaks, the timer handlers
 * count the reading and move the mode on. Switching those timers off therefore cancels the
 * handover without silencing the voice.
 */
#include "audio/voice_windows.h"
#include "app/desktop_open.h"

#include <optional>

#include "app/controls/loader_timers.h"
#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "app/settings_slots.h"
#include "audio/face.h"
#include "base/number.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/menu_entries.h"
#include "modes/mode_table.h"
#include "platform/services.h"
#include "reading/face.h"
#include "reading/sentence_chinese_text.h"
#include "scores/face.h"
#include "ui/guarded.h"

namespace audio {
namespace {

constexpr int kWatcherMs = 100, kPauseAfterReadingMs = 1000;
constexpr int kMinRate = -10, kMaxRate = 10;
constexpr int kListCaption = 0, kRateCaption = 1, kTestCaption = 2, kCountCaption = 3;  // Label2
constexpr int kMostReadings = 5;
constexpr long kLinkColour = ui::RGB(0, 0, 128);

// The rate slider spans the window; the Chinese window's count list shares its row.
constexpr double kFullRateWidth = 5970, kSharedRateWidth = 3825;
constexpr VoiceDialog::Design kEnglish = {"Form7", "电子语音设置",       "please input words here", "Arial",
                                          10.5,    "选择电子语音引擎：", "下载高清电子语音引擎>>",  2,
                                          3,       kFullRateWidth};
constexpr VoiceDialog::Design kChinese = {"Form16",
                                          "中文朗读设置",
                                          "请在这里输入朗读测试文本\r\n",
                                          "新宋体",
                                          9,
                                          "选择中文语音引擎（请选择带有\"Chinese\"或其他中文标识的引擎）：",
                                          "下载中文语音引擎>>",
                                          11,
                                          12,
                                          kSharedRateWidth};

// The design places, in twips of the 6450 x 3990 window.
constexpr double kCaptionLeft = 240, kTestCaptionLeft = 225;
constexpr double kTestCaptionTop = 585, kListCaptionTop = 1905, kRateCaptionTop = 2775, kLinkTop = 3555;
constexpr double kRateTop = 3015, kRateHeight = 375;
constexpr double kCountLeft = 4260, kCountWidth = 1905, kListHeight = 300;
// The triggers the other windows call stand beyond the window's right edge.
constexpr double kOutOfSightLeft = 7200;

ui::Font DesignFont(const char* name) {
    ui::Font f;
    f.Name = name;
    f.Size = 9;
    return f;
}

// A fixed caption of the dialog: as large as its text, on the background picture.
void PlaceDialogCaption(ui::Label& label, double left, double top, std::string_view caption) {
    label.SetFont(DesignFont("新宋体"));
    label.SetAutoSize(true);
    label.SetBackStyle(ui::Transparent);
    label.SetCaption(caption);
    label.Move(left, top);
    label.SetVisible(true);
}

void PlaceButton(ui::Button& button, double left, double top, double width, double height, const char* caption) {
    button.SetFont(DesignFont("宋体"));
    button.SetCaption(caption);
    button.Move(left, top, width, height);
}

// A stored number rounded to a whole number, or nothing when it is out of [low, high].
std::optional<int> StoredWhole(const std::string& text, int low, int high) {
    const double v = base::Val(text);
    // The negated test also turns away NaN and numbers too large to convert. The half-unit margin
    // lets through values that may still round into the range, and the check after rounding
    // decides: for 1 to 5, 5.4 becomes 5 and is kept, while 5.5 becomes 6 and is refused.
    if (!(v >= low - 0.5 && v <= high + 0.5)) return std::nullopt;
    const long long whole = base::RoundHalfEven(v);
    if (whole < low || whole > high) return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace

// Only the controls and handlers are set up here; the voice itself waits for LoadVoice. Both
// derived windows assign their own OnUnload, which is why each of them drops the voice again
// there.
VoiceDialog::VoiceDialog(ui::Environment& env, app::MainForm& main, const Design& design,
                         std::function<std::unique_ptr<platform::Voice>()> makeVoice)
    : ui::Form(env, design.name),
      m(main),
      design_(design),
      makeVoice_(std::move(makeVoice)),
      frame_(*this, main.programFolder, {"\\Bitmap\\face03.jpg", 6450, 3990, app::ScalingRule::TypeBased}) {
    app::BuildDialogTitle(IconImage, Label1, design.title, {105, 165, 420, 180});
    PlaceDialogCaption(Label2[kListCaption], kCaptionLeft, kListCaptionTop, design.listCaption);
    PlaceDialogCaption(Label2.Load(kRateCaption), kCaptionLeft, kRateCaptionTop, "朗读速度：");
    PlaceDialogCaption(Label2.Load(kTestCaption), kTestCaptionLeft, kTestCaptionTop, "朗读测试文本：");
    Text1.SetMultiLine(true);
    Text1.SetFontName(design.testFont);
    Text1.SetFontSize(design.testFontSize);
    Text1.SetText(design.testText);
    Text1.Move(210, 900, 5955, 900);
    VoiceCB.SetFont(DesignFont("新宋体"));
    VoiceCB.Move(225, 2220, 5910, kListHeight);
    RateSldr.SetMin(kMinRate);
    RateSldr.SetMax(kMaxRate);
    RateSldr.SetToolTipText("Changes voice playback volume");
    RateSldr.Move(210, kRateTop, design.rateWidth, kRateHeight);
    PlaceDialogCaption(Label3, kCaptionLeft, kLinkTop, design.linkCaption);
    Label3.SetForeColor(kLinkColour);
    PlaceButton(Command3, 3390, 3480, 1365, 390, "朗读");
    PlaceButton(Command4, 4800, 3480, 1380, 390, "确定");
    app::PlaceCloseButton(ExitCommand, 5805);

    VoiceCB.Click = [this] { VoiceCB_Click(); };
    RateSldr.Scroll = [this] { RateSldr_Scroll(); };
    Command3.Click = [this] { Command3_Click(); };
    // Closing only hides the window. There is nothing to confirm, since the list and the slider
    // store their values as they change, and the voice must stay loaded for the players.
    Command4.Click = [this] { Hide(); };
    ExitCommand.Click = [this] { Hide(); };
    Label3.Click = [this] { Label3_Click(); };
    OnUnload = [this](int&) { voice.reset(); };
}

// The slots are returned by reference, so an assignment to the result changes the stored setting
// itself.
std::string& VoiceDialog::IndexSlot() { return app::settings::Slot(m, design_.indexSlot); }
std::string& VoiceDialog::RateSlot() { return app::settings::Slot(m, design_.rateSlot); }

// The order matters: the voice comes first, then the list of its descriptions, then the stored
// choices that are checked against them. Without a voice the list stays empty and the slider is
// left alone.
void VoiceDialog::LoadVoice() {
    frame_.LoadPicture();
    frame_.ScaleForScreen();
    Hide();  // a player loads it to speak: it stays out of sight until a settings command shows it
    voice = makeVoice_ ? makeVoice_() : nullptr;
    if (voice) voice->SetVolume(100);
    VoiceCB.Clear();
    if (voice)
        for (const std::string& d : voice->VoiceDescriptions()) VoiceCB.AddItem(d);
    // The list must be full by now, because its length is the upper bound. An empty list makes
    // that bound -1, so no stored index passes.
    if (auto index = StoredWhole(IndexSlot(), 0, VoiceCB.ListCount() - 1))
        ui::Guarded([&] { VoiceCB.SetListIndex(*index); });
    if (auto rate = StoredWhole(RateSlot(), kMinRate, kMaxRate); rate && voice) voice->SetRate(*rate);
    // Read back from the voice, so the slider shows the voice's own rate when no valid one was
    // stored.
    if (voice) RateSldr.SetValue(voice->Rate());
}

void VoiceDialog::VoiceCB_Click() {
    const int index = VoiceCB.ListIndex();
    // No selection leaves the stored index as it was.
    if (index < 0) return;
    if (voice) voice->SelectVoice(index);
    IndexSlot() = std::to_string(index);
}

void VoiceDialog::RateSldr_Scroll() {
    if (!voice) return;
    voice->SetRate(RateSldr.Value());
    // What is stored is the rate the voice reports after the change, not the slider's value.
    RateSlot() = std::to_string(voice->Rate());
}

void VoiceDialog::Command3_Click() { Speak(Text1.Text()); }

void VoiceDialog::Label3_Click() { app::OpenWithDesktop(m, kVoiceDownloadPage); }

// Without a voice nothing is said, yet callers carry on as usual, because VoiceDone then reports
// the reading as finished.
void VoiceDialog::Speak(const std::string& text) {
    if (voice) voice->Speak(text);
}

void VoiceDialog::ShowCentred(ui::Form* owner) {
    if (!IsLoaded()) Load();  // its size is known once it loaded
    frame_.CentreOnScreen();
    Show(false, owner);
}

// A missing voice counts as done; otherwise the watching timers would wait for ever and the mode
// would stand still.
bool VoiceDialog::VoiceDone() const { return !voice || voice->RunningState() != platform::VoiceRunningState::Speaking; }

// --- The English voice ---

EnglishVoiceForm::EnglishVoiceForm(ui::Environment& env, app::MainForm& main)
    : VoiceDialog(env, main, kEnglish, main.services.createEnglishVoice) {
    for (ui::Timer* t : {&Timer1, &Timer2, &Timer3}) t->SetInterval(kWatcherMs);
    Timer1.SetEnabled(false);
    Timer3.SetEnabled(false);
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
    Command1.Move(kOutOfSightLeft, 0);
    Command2.Move(kOutOfSightLeft, 0);
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    // A fresh voice at every load, so an interrupted reading never resumes.
    OnLoad = [this] {
        LoadVoice();
        Timer2.SetEnabled(true);
    };
    OnUnload = [this](int&) {
        // The timers stop with the voice; a watcher left on would take the missing voice for a
        // finished reading and move the mode on.
        for (ui::Timer* t : {&Timer1, &Timer2, &Timer3}) t->SetEnabled(false);
        voice.reset();
    };
}

// Timer1 waits for the end of a word and Timer3 for the end of a sentence. Each command switches
// the other's timer off, so one ending is never counted as both.
void EnglishVoiceForm::Command1_Click() {
    Speak(m.wordPanel.WordEnglishTextLabel.Caption());
    Timer1.SetEnabled(true);
    Timer3.SetEnabled(false);
}

void EnglishVoiceForm::Command2_Click() {
    // With the main window minimized nothing new is spoken, but Timer3 still starts. If the voice
    // is silent, its next tick counts the sentence as read and the mode goes on.
    if (m.WindowState() != ui::WindowState::Minimized) Speak(m.spokenText.SenEnglishTextLabel.Caption());
    Timer3.SetEnabled(true);
    Timer1.SetEnabled(false);
}

// This only pauses; StopEnglishReading unloads the window right after it, which drops the voice.
void EnglishVoiceForm::TsPause() {
    if (voice) voice->Pause();
}

// VoicePlay reads TsRead to decide whether to unload the window before speaking. The value is only
// as fresh as the last tick, up to about 100 ms old.
void EnglishVoiceForm::Timer2_Timer() {
    // Without a voice the players reload the window before each reading.
    m.audio.TsRead = !voice || voice->RunningState() == platform::VoiceRunningState::Speaking ? 1 : 0;
}

void EnglishVoiceForm::Timer1_Timer() {
    if (!VoiceDone()) return;
    // Both watchers go off before anything is started below, so this ending is handled once.
    Timer1.SetEnabled(false);
    Timer3.SetEnabled(false);
    if (m.ModeIndex == modes::ModeVoice) m.loaderTimers.RecordWordTimer().SetEnabled(true);
    if (m.ModeIndex == modes::ModeCurrentWord && fillin::FillInMenusOf(m.form2).ReadWordSen.Checked()) {
        m.NoteReadSen = true;
        // Set before the play command, because VoicePlay uses PickReadSen to decide whether a
        // sentence without a recording is spoken.
        m.PickReadSen = true;
        m.reading.SenPlayCommand_Click();
    }
    m.scores.WordStudyAdd();
}

void EnglishVoiceForm::Timer3_Timer() {
    if (!VoiceDone()) return;
    Timer3.SetEnabled(false);
    Timer1.SetEnabled(false);
    // Counted before the repeat timer is switched on, so the mode's next step already sees this
    // reading: the first one takes the count from 0 to 1. A mode may have no repeat timer; the
    // reading is counted all the same.
    m.CurrentReadCount += 1;
    if (ui::Timer* repeat = modes::Row(m.ModeIndex).repeatTimer(m)) repeat->SetEnabled(true);
    m.scores.SenStudyAdd();
}

// --- The Chinese voice ---

ChineseVoiceForm::ChineseVoiceForm(ui::Environment& env, app::MainForm& main)
    : VoiceDialog(env, main, kChinese, main.services.createChineseVoice) {
    PlaceDialogCaption(Label2.Load(kCountCaption), kCountLeft, kRateCaptionTop, "朗读次数：");
    Combo1.Move(kCountLeft, kRateTop, kCountWidth, kListHeight);
    Command1.Move(kOutOfSightLeft, 0);
    Timer1.SetInterval(kWatcherMs);
    Timer4.SetInterval(kPauseAfterReadingMs);
    Timer1.SetEnabled(false);
    Timer4.SetEnabled(false);
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer4.Tick = [this] { Timer4_Timer(); };
    Command1.Click = [this] { Command1_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };
    OnLoad = [this] {
        LoadVoice();
        Combo1.Clear();
        for (int i = 1; i <= kMostReadings; ++i) Combo1.AddItem(std::to_string(i));
        // List positions start at 0 and counts at 1: a stored "3" selects position 2, and
        // Combo1_Click turns position 2 back into "3". A value outside 1 to 5 selects nothing.
        if (auto count = StoredWhole(m.audio.TM13, 1, kMostReadings)) Combo1.SetListIndex(*count - 1);
    };
    OnUnload = [this](int&) {
        Timer1.SetEnabled(false);
        Timer4.SetEnabled(false);
        voice.reset();
    };
}

void ChineseVoiceForm::Combo1_Click() {
    if (Combo1.ListIndex() >= 0) m.audio.TM13 = std::to_string(Combo1.ListIndex() + 1);
}

double ChineseVoiceForm::ReadingsWanted() const {
    const double n = base::Val(m.audio.TM13);
    // An empty or unreadable setting, zero and negative numbers all mean one reading. A fraction
    // is not rounded: 2.5 gives three readings, as 2 is still below it.
    return n >= 1 ? n : 1;
}

// Starts a fresh series: a pause left over from an earlier reading is cancelled and the count
// returns to 0. Timer1 then stays on through all the readings.
void ChineseVoiceForm::Command1_Click() {
    Timer1.SetEnabled(true);
    Timer4.SetEnabled(false);
    ChineseReadNum = 0;
    Speak(reading::SentenceChinese(m));
}

void ChineseVoiceForm::Timer1_Timer() {
    // Switching a running Timer4 on again would restart its countdown.
    if (VoiceDone() && !Timer4.Enabled()) Timer4.SetEnabled(true);
}

void ChineseVoiceForm::Timer4_Timer() {
    // Makes Timer4 fire once per pause; Timer1 switches it on again only when it finds it off.
    // With two readings wanted, the first tick counts 1 and speaks again, and the second counts 2,
    // stops Timer1 and hands back.
    Timer4.SetEnabled(false);
    ChineseReadNum += 1;
    if (ChineseReadNum < ReadingsWanted()) {
        Speak(reading::SentenceChinese(m));
        return;
    }
    Timer1.SetEnabled(false);
    HandBack();
}

// Reached only when the last pause has run out, so switching Timer1 and Timer4 off beforehand, as
// VoicePlay and StopLessonPlayback do, keeps the mode from moving on. In modes not listed the
// reading simply ends.
void ChineseVoiceForm::HandBack() {
    switch (m.ModeIndex) {
        case modes::ModeSen: m.reading.SenAutoRead(); break;
        case modes::ModeMini: m.reading.MiniNextSen(); break;
        case modes::ModeAll: m.audio.AllNextSen(); break;
        case modes::ModeVoice: m.fillin.WordNextSen(); break;
        default: break;
    }
}

}  // namespace audio
