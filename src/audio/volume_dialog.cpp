/*
 * Keeps the two sliders and the two mode options in step with the settings TM15 to TM17 and the
 * lesson and word players. TM15 holds the mode: "0" is automatic, anything else manual. In
 * automatic mode the sliders show what the players hold; in manual mode they show TM16 (sentences)
 * and TM17 (words). Either player may be absent, so each access tests its pointer first.
 */
#include "audio/volume_dialog.h"

#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "audio/volume_rules.h"
#include "base/number.h"
#include "platform/media_player.h"
#include "ui/environment.h"

namespace audio {

namespace {
constexpr int kSentenceLabel = 0, kWordLabel = 1, kChineseNote = 2;
constexpr const char* kChineseVolumeNote =
    "提示：如果您需要增大中文朗读音量，请增大系统音量并调低句子和单词音量以获取最佳匹配效果。";

// Without a player the slider shows 0, the lowest value of its range.
int PlayerVolume(const platform::MediaPlayer* p) { return p ? p->Volume() : 0; }
}  // namespace

VolumeDialog::VolumeDialog(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form17"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face06.jpg", 5670, 2265, app::ScalingRule::TypeBased}) {
    Build();
    OnLoad = [this] { Form_Load(); };
    Option1.MouseUp = [this](int, int, double, double) { Option1_MouseUp(); };
    Option2.MouseUp = [this](int, int, double, double) { Option2_MouseUp(); };
    Slider1.Scroll = [this] { Slider1_Scroll(); };
    Slider2.Scroll = [this] { Slider2_Scroll(); };
    ExitCommand.Click = [this] { Unload(); };
}

void VolumeDialog::Build() {
    app::BuildDialogTitle(IconImage, Label1, "音量调节");
    Option1.SetCaption("自动调节");
    Option1.Move(150, 630, 1320, 270);
    Option2.SetCaption("手动调节");
    Option2.Move(1485, 645, 2010, 225);
    Label1[kSentenceLabel].SetCaption("句子音量：");
    Label1[kSentenceLabel].Move(180, 1170);
    Label1[kSentenceLabel].SetVisible(true);  // the title row hid the array's first element
    Slider1.Move(1125, 1095, 4260, 345);
    ui::Label& word = Label1.Load(kWordLabel);
    word.SetCaption("单词音量：");
    word.Move(180, 1725);
    Slider2.Move(1095, 1635, 4290, 345);
    ui::Label& note = Label1.Load(kChineseNote);
    note.SetCaption(kChineseVolumeNote);
    note.SetVisible(false);
    for (ui::Slider* s : {&Slider1, &Slider2}) {
        s->SetMin(0);
        s->SetMax(100);
        s->SetSmallChange(1);
        s->SetLargeChange(5);
    }
    app::PlaceCloseButton(ExitCommand, 5025);
    word.SetVisible(true);
}

// Opening the window only fills the controls; no volume is sent to a player here. An empty TM15
// also takes the manual branch, because only the exact text "0" means automatic.
void VolumeDialog::Form_Load() {
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
    frame_.LoadPicture();
    if (m.audio.TM15 == "0") {
        Option1.SetValue(true);
        Slider1.SetValue(PlayerVolume(m.audio.LessonMediaPlayer()));
        Slider2.SetValue(PlayerVolume(m.audio.WordMediaPlayer()));
    } else {
        Option2.SetValue(true);
        Slider1.SetValue(VolumeFromSetting(base::Val(m.audio.TM16)));
        Slider2.SetValue(VolumeFromSetting(base::Val(m.audio.TM17)));
    }
    if (m.audio.TM14 == "1") Env().Desktop().MsgBox(kChineseVolumeNote, ui::mb::OkOnly, app::kTipTitle);
}

void VolumeDialog::SlidersToPlayers() {
    if (auto* p = m.audio.LessonMediaPlayer()) p->SetVolume(Slider1.Value());
    if (auto* p = m.audio.WordMediaPlayer()) p->SetVolume(Slider2.Value());
}

// The sliders are read back after the voice call, so they show the volumes the players hold by
// then. TM16 and TM17 are not written, which lets Option2_MouseUp bring the learner's own volumes
// back later.
void VolumeDialog::Option1_MouseUp() {
    m.audio.TM15 = "0";
    if (m.CurrentBook == "我的笔记本") m.audio.NoteVoiceSet();
    else m.audio.VoiceSet();
    Slider1.SetValue(PlayerVolume(m.audio.LessonMediaPlayer()));
    Slider2.SetValue(PlayerVolume(m.audio.WordMediaPlayer()));
    SlidersToPlayers();
}

// The stored texts pass through VolumeFromSetting, so a TM16 of "80" puts the slider at 80 and one
// of "150" at 100.
void VolumeDialog::Option2_MouseUp() {
    m.audio.TM15 = "1";
    Slider1.SetValue(VolumeFromSetting(base::Val(m.audio.TM16)));
    Slider2.SetValue(VolumeFromSetting(base::Val(m.audio.TM17)));
    SlidersToPlayers();
}

// Moving a slider in automatic mode switches to manual. The value is stored even when there is no
// player, and only this slider's own setting is written.
void VolumeDialog::Slider1_Scroll() {
    if (auto* p = m.audio.LessonMediaPlayer()) p->SetVolume(Slider1.Value());
    Option2.SetValue(true);
    m.audio.TM15 = "1";
    m.audio.TM16 = std::to_string(Slider1.Value());
}

void VolumeDialog::Slider2_Scroll() {
    if (auto* p = m.audio.WordMediaPlayer()) p->SetVolume(Slider2.Value());
    Option2.SetValue(true);
    m.audio.TM15 = "1";
    m.audio.TM17 = std::to_string(Slider2.Value());
}

}  // namespace audio
