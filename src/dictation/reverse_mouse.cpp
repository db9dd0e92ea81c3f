// Reverse dictation by mouse: clicks on the words and in the input box, the button bar
// and the panel's background.
#include <string>

#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "base/text.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/under_back_input.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_frame_controls.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/sentence_start_controls.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr std::string_view kNoteBook = "我的笔记本";
constexpr double kMarkerGap = 15, kUnderWordGap = 1760, kWindowEdgeMargin = 180;

}  // namespace

void Inside::DesignateWord(int index) {
    BackTargetFixed = true;
    BackCaption();
    BackWordIndex = index;
    PlaceMarkerUnder(index, kMarkerGap);
    m.dictationElements.BackTargetMarker().SetVisible(true);
    m.resultsAndReverseInput.BackText.SetText("");
}

void Inside::OpenBackCueBox(double left, double top) {
    m.fillin.CueWordIndex = BackWordIndex;
    m.presenter.CueStep = 0;
    HintBoxLetterCount = 0;
    m.modes.ResetHintBox();
    ui::PictureBox& box = m.hintBoxFrame.WordCuePicture;
    box.SetLeft(left);
    box.SetTop(top);
    if (box.Left() + box.Width() > m.Width() - kWindowEdgeMargin)
        box.SetLeft(m.Width() - box.Width() - kWindowEdgeMargin * m.DpiRatio);
    box.SetVisible(true);
}

void Inside::BackLabel_MouseUp(int index, int button) {
    if (!m.reverseDictationRow.BackLabel.Exists(index)) return;
    const ui::Label& label = m.reverseDictationRow.BackLabel[index];
    const bool isWord = IsBlankToken(index);
    dictionary::HideWordPanel(m);
    if (button == ui::button::Left) {
        if (Covered(index)) {
            DesignateWord(index);
            m.hintBoxFrame.WordCuePicture.SetVisible(false);
            return;
        }
        if (!isWord) return;
        m.content.TokenIndex = index;
        m.content.GetTokenWord();
        m.content.SetAllKeySen();
        if (m.modes.ShiftDown && m.CurrentBook != kNoteBook) m.content.SetNote();
    } else if (button == ui::button::Right && label.MousePointer() == ui::kHandPointer) {
        m.fillin.FillSource = fillin::FillByF8;
        m.fillin.BackCueAtText = 0;
        BackCueWord = index;
        if (m.dictationElements.BackSenDoneTip().Visible()) {
            m.loaderTimers.BackResetTimer().Restart();
            m.modes.GoOn();
            return;
        }
        if (Covered(index)) {
            DesignateWord(index);
            if (m.hintBoxFrame.WordCuePicture.Visible() && m.presenter.LastCueWord == std::to_string(index)) {
                m.fillin.CueWordIndex = BackWordIndex;
                m.fillin.SetBackLabel();
            } else {
                OpenBackCueBox(m.modePanels.BackModePicture.Left() + label.Left(),
                               label.Top() + label.Height() + kUnderWordGap * m.DpiRatio);
            }
        }
        m.presenter.LastCueWord = std::to_string(index);
        return;
    } else if (button == ui::button::Right) {
        if (!isWord) return;
        m.content.TokenIndex = index;
        m.content.GetTokenWord();
        m.fillin.CurrentWriteIndex = index;
        m.content.SetSenKeyWord();
    } else {
        return;
    }
    ShowWordOf(index);
    dictionary::ShowWordPanel(m);
    m.fillin.EnableWordCommand();
}

void Inside::HideBackToFirstTip() {
    if (m.contentElements.BackToFirstTip().Visible() && !m.loaderTimers.TipHideTimer().Enabled())
        m.contentElements.BackToFirstTip().SetVisible(false);
}

void Inside::BackLabel_MouseMove() { HideBackToFirstTip(); }

void Inside::BackText_MouseUp(int button) {
    SetBackRightTipText("继续点击进入下一词，点击右侧图标可以重写");
    dictionary::HideWordPanel(m);
    m.fillin.FillSource = fillin::FillByWordClick;
    if (button == ui::button::Left) {
        if (m.WriteTestMode == 1) {
            m.env.Desktop().MsgBox("测试模式下请使用键盘进行输入", ui::mb::Information, app::kTipTitle);
        } else if (m.dictationElements.BackSenDoneTip().Visible()) {
            m.modes.GoOn();
        } else if (m.dictationElements.BackWordRightTip().Visible()) {
            RevealBackWord();
        } else if (HasBackTarget()) {
            const std::string target = m.reverseDictationRow.BackLabel[BackWordIndex].Caption();
            m.resultsAndReverseInput.BackText.SetText(target);
            m.resultsAndReverseInput.BackText.SetSelStart(base::Len(target));
        }
        return;
    }
    if (button != ui::button::Right) return;
    m.fillin.BackCueAtText = 1;
    if (m.dictationElements.BackSenDoneTip().Visible()) {
        m.modes.GoOn();
        return;
    }
    m.dictationElements.BackTargetMarker().SetVisible(true);
    if (m.hintBoxFrame.WordCuePicture.Visible()) {
        m.fillin.CueWordIndex = BackWordIndex;
        m.fillin.SetBackLabel();
        return;
    }
    const UnderBackInputPlace place = UnderBackInput(m);
    OpenBackCueBox(place.left, place.top);
}

void Inside::BackModePicture_MouseDown(int button) {
    if (button == ui::button::Right) m.PopupMenu(DictationMenusOf(m.form2).BackSet);
    m.modes.SetModeFocus();
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
}

void Inside::BackModePicture_MouseUp(int button) {
    m.fillInElements.CueAutoFillTip().SetVisible(false);
    m.fillInElements.PhraseCueTip().SetVisible(false);
    if (button == ui::button::Left && !dictionary::WordPanelShown(m) && m.dictationElements.BackSenDoneTip().Visible())
        m.modes.GoOn();
    dictionary::HideWordPanel(m);
}

void Inside::BackModeCommand_MouseDown(int index, int button) {
    if (index == 3 && button == ui::button::Right && !m.audio.BackupEngine())
        m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
    if (index != 4) return;
    dictionary::HideWordPanel(m);
    m.fillin.FillSource = fillin::FillByCueButton;
    m.loaderTimers.BackShowTimer().Restart();
}

void Inside::BackModeCommand_MouseMove(int index) {
    if (index != 0) return;
    m.contentElements.BackToFirstTip().SetVisible(true);
    m.loaderTimers.TipHideTimer().Restart();
}

void Inside::BackModeCommand_MouseUp(int index, int) {
    if (m.resultsAndReverseInput.BackText.IsShown()) ui::Guarded([&] { m.resultsAndReverseInput.BackText.SetFocus(); });
    HideBackToFirstTip();
    if (SentenceButtonStep(index)) return;
    switch (index) {
        case 0:
            if (m.sentenceStart.SenBegainCommand.Enabled()) m.reading.SenBegainCommand_Click();
            break;
        case 4:
            m.fillin.BackCueAtText = 1;
            m.loaderTimers.BackShowTimer().SetEnabled(false);
            if (m.dictationElements.BackSenDoneTip().Visible()) {
                m.modes.GoOn();
                break;
            }
            BackTargetFixed = true;
            BackCaption();
            m.fillin.CueWordIndex = BackWordIndex;
            m.fillin.SetBackLabel();
            m.fillin.SetCueFraction();
            if (m.resultsAndReverseInput.BackText.IsShown() && m.ModeIndex == modes::ModeBack)
                ui::Guarded([&] { m.resultsAndReverseInput.BackText.SetFocus(); });
            break;
        case 5: BackToRest(); break;
        case 6: m.fillin.SetFristCue(); break;
        default: break;
    }
}

}  // namespace dictation
