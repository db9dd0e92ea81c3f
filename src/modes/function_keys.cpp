// F6 to F12, the exercise keys: the ordered hint, a step back and forward inside the
// sentence, replay (with Ctrl the playback speed), the English and the Chinese revealed,
// and the sentence started again.
#include "app/controls/mode_panels.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_source.h"
#include "fillin/word_study_chinese_controls.h"
#include "menus/form2.h"
#include "menus/shared_lists.h"
#include "modes/mode_index.h"
#include "modes/modes.h"
#include "platform/media_player.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "ui/guarded.h"

namespace modes {
namespace {

constexpr std::string_view kNoSpeedOnBackupEngine =
    "您当前使用的备用发音引擎不支持变速播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。";
constexpr double kSlowRate = 0.5, kNormalRate = 1.0;
constexpr int kArrowPointer = 0;

}  // namespace

// FillSource is set before anything else, so the steps called below can tell which key asked. In
// word dictation and reverse dictation the same key hints while the sentence is unfinished and
// goes on once its done tip shows; word dictation goes on this way in practice only.
void Inside::F6Key() {
    m.fillin.FillSource = fillin::FillByF6;
    switch (m.ModeIndex) {
        case ModeWriteWord:
            if (m.dictationElements.WriteSenDoneTip().Visible()) {
                if (Practice()) GoOn();
            } else {
                // The hint index is moved to the current blank first, so the hint is for that word
                // and not for one asked about earlier.
                m.fillin.CueWordIndex = m.presenter.WriteWordIndex;
                m.fillin.NextWordCue();
            }
            break;
        case ModeBack:
            if (m.dictationElements.BackSenDoneTip().Visible()) {
                GoOn();
            } else {
                m.fillin.CueWordIndex = m.dictation.BackWordIndex;
                m.fillin.SetBackLabel();
            }
            break;
        case ModeCurrentWord:
            m.NoteReadSen = false;
            m.fillin.TextCueOrder();
            break;
        default: break;
    }
}

// F7 and the left arrow: in practice, the word before the blank is taken back.
void Inside::WordDictationBack() {
    // The enabled state of the button decides for the key too, so both agree on when a word can be
    // taken back.
    if (!Practice() || !m.wordDictationButtons.WriteCommand[6].Enabled()) return;
    ui::Guarded([&] { m.modePanels.WriteWordModePicture.SetFocus(); });
    m.dictation.WritWordBack();
}

void Inside::F7Key() {
    switch (m.ModeIndex) {
        case ModeWriteWord: WordDictationBack(); break;
        case ModeCurrentWord:
            m.NoteReadSen = false;
            EmptyFillInBox();
            break;
        case ModeBack: m.dictation.OrderPointBack(); break;
        case ModeWrite: m.dictation.WriteBackText(); break;
        default: break;
    }
}

// The modes are tested one after another, not in a switch, because KeyReleased has to be cleared
// on the way whatever the mode.
void Inside::F8Key() {
    m.fillin.FillSource = fillin::FillByF8;
    if (m.ModeIndex == ModeCurrentWord) {
        m.NoteReadSen = false;
        m.fillin.AnswerOrGoOn();
    }
    if (m.ModeIndex == ModeWrite) m.dictation.WriteNextText();
    if (m.ModeIndex == ModeWriteWord && Practice()) {
        if (m.wordDictationButtons.WriteCommand[5].Enabled()) {
            ui::Guarded([&] { m.modePanels.WriteWordModePicture.SetFocus(); });
            m.dictation.WritWordNext();
        } else if (KeyReleased == 1) {
            GoOn();
        }
    }
    KeyReleased = 0;
    if (m.ModeIndex == ModeBack) m.dictation.OrderPointNext();
}

void Inside::F9Key() {
    // The speed is changed before the sentence is played, so the replay below already has the new
    // rate. It follows even when ToggleSpeed returns early.
    if (CtrlDown) ToggleSpeed();
    if (m.ModeIndex == ModeCurrentWord) m.fillin.ReadCurrentSen();
    else m.audio.SenPlaySound();
    if (m.ModeIndex == ModeVoice) {
        // The flags come before the call, so that the click handler finds them set.
        m.PickReadSen = true;
        m.NoteReadSen = true;
        m.reading.SenPlayCommand_Click();
    }
}

// Ctrl+F9: slow becomes normal, any other rate slow; every speed menu ticks the same.
void Inside::ToggleSpeed() {
    // The backup engine has no variable speed, so the learner gets a message, and the menus and
    // the player stay as they are.
    if (m.audio.BackupEngine()) {
        m.env.Desktop().MsgBox(kNoSpeedOnBackupEngine, ui::mb::Information, app::kTipTitle);
        return;
    }
    platform::MediaPlayer* player = m.audio.LessonMediaPlayer();
    if (!player) return;
    // The exact comparison works because 0.5 has an exact binary form, so the rate set below
    // compares equal when read back. A rate of 0.5 becomes 1.0; 1.0 or 1.5 becomes 0.5.
    const bool slow = player->Rate() == kSlowRate;
    // The menus and the player both follow the one value worked out above, so the tick and the
    // rate cannot disagree. Reading the rate again after SetRate would turn the choice round.
    m.form2.TickEverySpeedMenu(slow ? menus::kSpeedNormal : menus::kSpeedSlow);
    player->SetRate(slow ? kNormalRate : kSlowRate);
}

void Inside::F10Key() {
    switch (m.ModeIndex) {
        case ModeBack: {
            // The words still covered become readable on their cover colour.
            const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
            // Words already uncovered have another background and keep their text colour. The loop
            // also ends at the first missing label, so a sentence longer than the label row does
            // no harm.
            for (int i = 1; i <= m.presenter.SenWordCount && m.reverseDictationRow.BackLabel.Exists(i); ++i)
                if (m.reverseDictationRow.BackLabel[i].BackColor() == cover)
                    m.reverseDictationRow.BackLabel[i].SetForeColor(ui::color::Black);
            m.fillin.SetShowEnglish();
            break;
        }
        case ModeWrite: m.dictation.WriteEnglishCue(); break;
        case ModeCurrentWord:
            // The call below is the same one F8 makes in this mode; FillSource is what sets the
            // two keys apart.
            m.fillin.FillSource = fillin::FillByF10;
            m.NoteReadSen = false;
            m.fillin.AnswerOrGoOn();
            break;
        case ModeWriteWord: m.fillin.WriteCueMode(); break;
        default: break;
    }
}

// The Chinese text and its cover are separate controls, so revealing takes two calls: the cover
// hidden and the text shown. Doing just one would leave the text covered or an empty place.
void Inside::F11Key() {
    switch (m.ModeIndex) {
        case ModeWrite: m.dictation.WriteChineseCue(); break;
        case ModeBack:
            m.dictationElements.BackChineseCoverLabel().SetVisible(false);
            m.dictationElements.BackChineseLabel().SetVisible(true);
            break;
        case ModeWriteWord:
            m.dictationElements.WriteChineseCoverLabel().SetVisible(false);
            m.wordDictationChinese.WriteWordChineseLabel.SetVisible(true);
            break;
        case ModeCurrentWord:
            m.NoteReadSen = false;
            m.fillInElements.CurrentWordChineseLabel().SetVisible(true);
            m.fillInElements.CurrentWordChineseCoverLabel().SetVisible(false);
            break;
        case ModeVoice:
            // The pointer goes back to the default arrow, as the text is now revealed.
            m.wordStudyChinese.VoiceChineseTextLabel.SetMousePointer(kArrowPointer);
            m.wordStudyChinese.VoiceChineseTextLabel.SetVisible(true);
            m.fillInElements.RecordChineseCoverLabel().SetVisible(false);
            break;
        default: break;
    }
}

// Three modes start again through a reset procedure of their own subsystem. The other two have
// just an entry box to empty, and free spelling also hides its right-answer tip, which belonged to
// the text now removed.
void Inside::F12Key() {
    switch (m.ModeIndex) {
        case ModeWriteWord: m.dictation.WriteToRest(); break;
        case ModeClick: m.practice.ClickToRest(); break;
        case ModeBack: m.dictation.BackToRest(); break;
        case ModeCurrentWord:
            m.NoteReadSen = false;
            m.fillInEntry.CurrentWordWriteText.SetText("");
            break;
        case ModeWrite:
            m.spelling.WriteText.SetText("");
            m.dictationElements.PenSenRightTip().SetVisible(false);
            break;
        default: break;
    }
}

}  // namespace modes
