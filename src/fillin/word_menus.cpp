// The word-mode and hint menus: their choices and tick toggles, word-in-sentence study's
// colour and meaning fade, the fill-in's hint options, Chinese line and hint menu, the
// automatic hints and their options, and the three commands that switch to a word mode.
#include <functional>
#include <string>

#include "app/controls/loader_timers.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/settings_elements.h"
#include "audio/face.h"
#include "audio/playback_rules.h"
#include "base/number.h"
#include "base/text.h"
#include "dictation/dictation_elements.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_rules.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/menu_entries.h"
#include "fillin/word_study_row_controls.h"
#include "menus/face.h"
#include "menus/menu_ticks.h"
#include "menus/shared_lists.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/menu_entries.h"

namespace fillin {
namespace {

// Gives the word menus their handlers and carries out their commands. BindMenuChoices sets what
// the items store or tick; BindMenuEffects then wraps some of those handlers so that labels, hints
// or sound follow the new tick, and therefore has to run second, and once. The handlers hold
// `this`, so it must live as long as the menus can be clicked. Several settings live in the menus
// themselves, as ticks or captions, and are read back from there. The commands that switch to a
// word mode share SelectWordMode.
constexpr std::string_view kAutoCueOff = "开启自动提示", kAutoCueOn = "关闭自动提示";
constexpr std::string_view kHideChinese = "隐藏中文", kShowChinese = "显示中文";
constexpr double kParkedTipLeft = -8760, kUntickedHintWidth = 15;

// Runs `after` once the handler already bound to `item` (its tick) has run.
void Then(ui::Menu& item, std::function<void()> after) {
    // The old handler is copied into the new one before Click is replaced, so the new one does not
    // call itself. A second Then on the same item adds a further layer that runs after the first.
    item.Click = [before = item.Click, after = std::move(after)] {
        if (before) before();
        after();
    };
}

}  // namespace

void Inside::BindMenuChoices() {
    auto& f = FillInMenusOf(m.form2);
    for (menus::MenuArray* orders : {&f.CueOrderNum, &f.BackOrderNum}) {
        orders->Click = [this, &f = f](int i) {
            m.menus.CueOrderMode = menus::ValueAt(menus::SharedList::HintOrders, i, m.menus.CueOrderMode);
            menus::TickInEvery({&f.CueOrderNum, &f.BackOrderNum}, i);
            WriteCueOrder();
        };
    }
    f.RecordModeSet.Click = [this, &f = f](int i) {
        if (i == 1) m.audio.LoadAudioRecorder();  // manual mode: the learner records and compares
        f.RecordModeSet.TickOnly(i);
        WordAutoMode = i == 0;
    };
    menus::BindChoice({&f.WordReadNumSet}, [this](int i) {
        // The menu begins one entry into the shared list: item 0 takes entry 1, item 2 takes entry
        // 3.
        WordReadCount = menus::ValueAt(menus::SharedList::ReadCounts, i + 1, WordReadCount);
    });
    menus::BindChoice({&f.WordIntTimeSet}, [this](int i) {
        m.loaderTimers.RecordWordTimer().SetInterval(
            menus::ValueAt(menus::SharedList::Intervals, i, audio::kMinTimerIntervalMs));
    });
    // The tick is the setting.
    for (ui::Menu* toggle :
         {&f.CueChinese, &f.CueFrist, &f.CueRead, &f.CuePron, &f.CueWord, &f.CurrentWordChinese, &f.CurrentWordFrist,
          &f.CurrentWordRead, &f.CurrentWordPron, &f.CurrentWordEnglish, &f.ReadWordSen}) {
        // The pointer is copied into the handler, as the loop variable is gone by the time of the
        // click.
        toggle->Click = [toggle] { menus::FlipTick(*toggle); };
    }
}

void Inside::BindMenuEffects() {
    auto& f = FillInMenusOf(m.form2);
    // Not among the plain toggles, because WordLate_Click moves the tick itself.
    f.WordLate.Click = [this] { WordLate_Click(); };
    // The fill-in's hint options: the label follows the new tick, and the row is laid out.
    const struct {
        ui::Menu& option;
        int label;
        std::function<std::string()> text;
    } hintOptions[] = {
        {f.CurrentWordChinese, 1, [this] { return m.wordPanel.WordChineseTextLabel.Caption() + "  "; }},
        {f.CurrentWordEnglish, 0, [this] { return m.wordPanel.WordEnglishTextLabel.Caption() + "  "; }},
        {f.CurrentWordPron, 2, [this] { return m.wordPanel.WordPronTextLabel.Caption() + "   "; }},
        {f.CurrentWordFrist, 3, [this] { return base::Left(m.wordPanel.WordEnglishTextLabel.Caption(), 1) + "   "; }},
    };
    for (const auto& o : hintOptions) {
        // `hintOptions` ends with this method, so label and text are copied into the handler;
        // `option` is bound to the menu item itself, not to the array entry.
        Then(o.option, [this, &option = o.option, label = o.label, text = o.text] {
            ui::Label& l = m.fillInHints.CurrentWordTextLabel[label];
            if (option.Checked()) {
                l.SetCaption(text());
            } else {
                l.SetCaption("");
                l.SetWidth(kUntickedHintWidth * m.DpiRatio);
            }
            if (&option == &FillInMenusOf(m.form2).CurrentWordFrist) FillInLetterCount = 1;
            SetCue();
        });
    }
    Then(f.CurrentWordRead, [this] {
        if (FillInMenusOf(m.form2).CurrentWordRead.Checked()) m.audio.ReadWord();
    });
    // The automatic-hint options: a tick reveals the kind at once, an untick resets its row.
    const struct {
        ui::Menu& option;
        CueKind kind;
    } autoOptions[] = {{f.CueChinese, CueKind::Chinese},
                       {f.CueFrist, CueKind::Frist},
                       {f.CueRead, CueKind::Read},
                       {f.CuePron, CueKind::Pron},
                       {f.CueWord, CueKind::Word}};
    for (const auto& o : autoOptions) {
        Then(o.option, [this, &option = o.option, kind = o.kind] {
            if (!option.Checked()) ResetCueRow(kind);
            else DirectCue(kind);
        });
    }
}

// --- Word-in-sentence study ---

void Inside::WordToolColor_Click() {
    m.audio.VoicePause();
    const auto chosen = m.env.Desktop().ChooseColor(long(base::Val(ToolColor)));
    // Leaving the dialog without a colour keeps ToolColor and the word as they are. The colour is
    // stored as decimal text, 255 as "255", and read back with Val.
    if (!chosen) return;
    ToolColor = std::to_string(*chosen);
    ui::Guarded([&] { m.wordStudyRow.RecordWordLabel[CurrentWriteIndex].SetForeColor(*chosen); });
}

void Inside::WordLate_Click() {
    auto& f = FillInMenusOf(m.form2);
    m.audio.VoicePause();
    if (f.WordLate.Checked()) {
        f.WordLate.SetChecked(false);
    } else {
        // The messages only advise: the tick is set after them in any case. They belong to
        // automatic mode, and `ticked` asks Exists first because it then indexes the menu.
        if (WordAutoMode) {
            auto ticked = [](const menus::MenuArray& items, int i) { return items.Exists(i) && items[i].Checked(); };
            auto& desktop = m.env.Desktop();
            if (ticked(f.WordReadNumSet, 0) && ticked(f.WordIntTimeSet, 0))
                desktop.MsgBox("使用词义缓出功能，建议增加单词的朗读次数或间隔时间", ui::mb::Information,
                               app::kTipTitle);
            if (ticked(f.RecordModeReadSet, 0))
                desktop.MsgBox("使用词义缓出功能，句子朗读至少1次", ui::mb::Information, app::kTipTitle);
        }
        f.WordLate.SetChecked(true);
    }
    WordChineseSet();
    m.audio.ReadWord();
}

// --- Word fill-in ---

void Inside::SetTheWord_Click(int index) {
    if (index == 0) WordHelp();
}

void Inside::GetChinese_Click() {
    // The menu caption names what the next click will do, so it offers hiding while the line is
    // shown. Line and cover are opposites: one is made visible as the other is hidden.
    const bool show = GetChineseCheck == 0;
    GetChineseCheck = show ? 1 : 0;
    FillInMenusOf(m.form2).GetChinese.SetCaption(show ? kHideChinese : kShowChinese);
    if (!show) m.fillInElements.CurrentWordChineseLabel().SetMousePointer(ui::kHandPointer);
    m.fillInElements.CurrentWordChineseLabel().SetVisible(show);
    m.fillInElements.CurrentWordChineseCoverLabel().SetVisible(!show);
}

void Inside::WordCueMenuSet_Click(int index) {
    // TextWordMenu takes the kind from ChosenHintKind, not as an argument, so it is stored first.
    ChosenHintKind = index;
    TextWordMenu();
}

// --- Automatic hints ---

void Inside::OpenAutoCue_Click() {
    auto& f = FillInMenusOf(m.form2);
    // The caption is the state: the text that offers to switch the hints on means they are off.
    // Changing the caption anywhere else would change what the next click does.
    const bool on = f.OpenAutoCue.Caption() == kAutoCueOff;
    f.OpenAutoCue.SetCaption(on ? kAutoCueOn : kAutoCueOff);
    f.CueOption.SetVisible(on);
    m.hintBoxFrame.WordCuePicture.SetVisible(on);
    m.presenter.AutoCueMode = on ? 1 : 0;
    // The same rule as in SetCue, applied at once; at ratio 1.5 the parked place is -8760 * 1.5 =
    // -13140.
    const double tipLeft = on ? kParkedTipLeft * m.DpiRatio : m.dictationElements.WriteSenDoneTip().Left();
    m.dictationElements.WriteWordRightTip().SetLeft(tipLeft);
    m.dictationElements.WriteWrongTip().SetLeft(tipLeft);
    if (on) m.keyWordButtons.Timer20.Restart();
    FillInLetterCount = 0;
}

// --- Switching to a word mode ---

void Inside::SelectWordMode(int mode) {
    // ModeIndex goes first, as ModeSelect takes no argument and FocusAnswerBox tests it. The mode
    // is also the index of its tab image, from which the marker icon takes its place.
    m.ModeIndex = mode;
    m.modes.ModeSelect();
    if (mode == modes::ModeCurrentWord) FocusAnswerBox();
    m.settingsElements.TabMarkerIcon().SetLeft(m.tabs.TabImage[mode].Left());
    m.modes.MoveTabMarker();
}

void Inside::ToRecordMode_Click() {
    SelectWordMode(modes::ModeVoice);
    IntoRecord();
}

void Inside::ListToWrite_Click() {
    if (FillInMenusOf(m.form2).CurrentWordPron.Checked()) m.audio.ReadWord();
    SelectWordMode(modes::ModeCurrentWord);
    IntoWordMode();
}

void Inside::WriteThisWord_Click() {
    // Both tests need the mode that is being left, so they come before SelectWordMode overwrites
    // it. Full screen is recognised by the menu caption, which then offers to leave it.
    if (m.ModeIndex == modes::ModeVideo && video::VideoMenusOf(m.form2).AllScreen.Caption() == "退出全屏")
        m.video.ToggleFullScreen();
    if (m.ModeIndex == modes::ModeMini) m.reading.MiniClose();
    if (FillInMenusOf(m.form2).CurrentWordPron.Checked()) m.audio.ReadWord();
    SelectWordMode(modes::ModeCurrentWord);
}

}  // namespace fillin
