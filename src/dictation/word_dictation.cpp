// Word dictation's walk from blank to blank, the end of a sentence, and the mouse on the
// panel, its words and its Chinese line.
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "audio/face.h"
#include "base/text.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr std::string_view kSenDoneSound = "\\SETTING\\Sound\\SenDone.wav";
constexpr std::string_view kNoteBook = "我的笔记本";

}  // namespace

// --- The walk ---

void Inside::RevealWord(int index) {
    // Index 0 stands for no blank reached yet, as at the start of a sentence, so there is nothing
    // to reveal.
    if (index <= 0) return;
    ui::Guarded([&] { m.wordDictationRow.WriteWordLabel[index].SetForeColor(ui::color::Black); });
    ui::Guarded([&] { m.wordDictationRow.WriteWordLine[index].SetVisible(false); });
}

void Inside::PlaceBoxOn(int index) {
    const ui::Label& word = m.wordDictationRow.WriteWordLabel[index];
    ui::TextBox& box = m.wordDictation.WriteWordText;
    // A short word still gets a box of the minimum width, so the box's width can exceed the
    // word's.
    ui::PlaceOverLine(box, word, std::max(word.Width(), m.settingsElements.MinInputWidthLabel().Width()));
}

// The banner's visibility is itself the completion state; there is no separate flag, so hiding or
// showing the banner changes what every caller of this sees.
bool Inside::SentenceComplete() const { return m.dictationElements.WriteSenDoneTip().Visible(); }

void Inside::TakeTokenWord(int index) {
    // GetTokenWord takes no argument, so the index has to be set before it; the dictionary then
    // receives the resulting word.
    m.content.TokenIndex = index;
    m.content.GetTokenWord();
    m.dictionary.CurrentWord = m.content.TokenWord;
}

void Inside::FindNextWrite() {
    // A reference: assigning to it in the loop moves the presenter's shared index.
    int& current = m.presenter.WriteWordIndex;
    // This also resets SentenceComplete() to false, which the tests further down rely on when
    // another blank is found.
    m.dictationElements.WriteSenDoneTip().SetVisible(false);
    m.dictationElements.WriteWordRightTip().SetVisible(false);
    m.dictationElements.WriteWrongTip().SetVisible(false);
    m.dictationElements.WriteWordTickPicture().SetVisible(false);
    WordRightCount = 0;
    HintBoxLetterCount = 0;
    m.modes.ResetHintBox();

    bool found = false;
    const int count = m.presenter.SenWordCount;
    // A visible underline marks a blank still open. With current = 3 and lines visible under 3 and
    // 5, the pass for 4 reveals word 3 and finds no line, and the pass for 5 places the box and
    // makes 5 current.
    for (int i = current + 1; i <= count; ++i) {
        // Uses current before it is moved, so the word just left is revealed. Repeating it while
        // skipping words changes nothing. It does not run when current is already the last word.
        RevealWord(current);
        if (m.wordDictationRow.WriteWordLine.Exists(i) && m.wordDictationRow.WriteWordLine[i].Visible()) {
            PlaceBoxOn(i);
            current = i;
            found = true;
            break;
        }
    }
    ui::TextBox& box = m.wordDictation.WriteWordText;
    // The whole-word text takes the box's exact rectangle, so it has to follow after the box is
    // placed.
    m.dictationElements.WriteWholeWordText().Move(box.Left(), box.Top(), box.Width(), box.Height());

    if (!found) {
        box.SetVisible(false);
        m.wordDictationButtons.WriteCommand[5].SetEnabled(false);
        // Caption and width are set while the banner is still hidden, and only then is it shown.
        SetWritePicture();
        m.dictationElements.WriteSenDoneTip().SetVisible(true);
        for (ui::PictureBox* tip :
             {&m.dictationElements.WriteWordRightTip(), &m.dictationElements.WriteWrongTip(),
              &m.dictationElements.WriteWordTickPicture(), &m.dictationElements.WriteWordClickTip()})
            tip->SetVisible(false);
        // Only a panel on show takes the focus: in another mode the sentence is only made
        // ready, silently and without a verdict.
        if (!m.modePanels.WriteWordModePicture.IsShown()) return;
        ui::Guarded([&] { m.modePanels.WriteWordModePicture.SetFocus(); });
        m.audio.PlayUiSound(kSenDoneSound);
        if (m.WriteTestMode == 1) WriteResults();
    }

    if (m.ModeIndex == modes::ModeWriteWord && box.Visible()) FocusTypingBox();
    // The timer restarts only while a blank is open and repeating is not on hold.
    if (!SentenceComplete() && !m.presenter.HoldRepeat) m.keyWordButtons.Timer20.Restart();
    if (m.ModeIndex == modes::ModeWriteWord) {
        m.fillin.CueWordIndex = current;
        TakeTokenWord(current);
    }
    // When current equals count the loop above has no pass at all, so the last word is revealed
    // here.
    if (SentenceComplete() && current == count) RevealWord(current);
    // In test mode this button always shows; otherwise it appears only while button 5 is disabled,
    // as it is once no blank is left.
    m.wordDictationButtons.WriteCommand[4].SetVisible(m.WriteTestMode == 1 ||
                                                      !m.wordDictationButtons.WriteCommand[5].Enabled());
}

void Inside::FocusTypingBox() {
    if (m.wordDictation.WriteWordText.IsShown()) ui::Guarded([&] { m.wordDictation.WriteWordText.SetFocus(); });
}

void Inside::Timer18_Timer() {
    // Disabled first, so each start of the timer gives a single focus attempt.
    m.loaderTimers.Timer18.SetEnabled(false);
    FocusTypingBox();
}

// --- The mouse ---

void Inside::ShowWordOf(int index) {
    // The order matters: the index is chosen before GetWord, and TakeTokenWord sets CurrentWord
    // before the dictionary looks it up.
    m.presenter.ChosenWordIndex = index;
    m.fillin.GetWord();
    TakeTokenWord(index);
    m.dictionary.FindCurrentWord();
    m.audio.ReadWord();
    m.dictionary.WordPictureSet();
}

void Inside::WriteWordLabel_MouseUp(int index, int button) {
    // Both panels close on any click, even one on a word that does not answer.
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    dictionary::HideWordPanel(m);
    // Only a revealed word answers: an open blank or a separator ends the click here.
    if (!m.wordDictationRow.WriteWordLabel.Exists(index) ||
        m.wordDictationRow.WriteWordLabel[index].MousePointer() != ui::kHandPointer)
        return;
    if (m.wordDictationRow.WriteWordLine.Exists(index) && m.wordDictationRow.WriteWordLine[index].Visible()) return;
    m.content.TokenIndex = index;
    m.content.GetTokenWord();
    // The right button goes to SetSenKeyWord; any other goes to SetAllKeySen and, with Shift held,
    // also to SetNote, except when the current book is the notebook itself.
    if (button == ui::button::Right) {
        m.fillin.CurrentWriteIndex = index;
        m.content.SetSenKeyWord();
    } else {
        m.content.SetAllKeySen();
        if (m.modes.ShiftDown && m.CurrentBook != kNoteBook) m.content.SetNote();
    }
    ShowWordOf(index);
    dictionary::ShowWordPanel(m);
    m.fillin.EnableWordCommand();
}

void Inside::WriteWordLabel_MouseMove() {
    // While the hide timer is running the tip is left alone, so the timer decides when it goes.
    if (m.contentElements.BackToFirstTip().Visible() && !m.loaderTimers.TipHideTimer().Enabled())
        m.contentElements.BackToFirstTip().SetVisible(false);
}

void Inside::WriteWordModePicture_Click() {
    // Tested before the panel is hidden below: a click that closes an open word panel must not
    // also move on from a completed sentence.
    if (!dictionary::WordPanelShown(m) && SentenceComplete()) m.modes.GoOn();
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    m.fillInElements.CueAutoFillTip().SetVisible(false);
    m.fillInElements.PhraseCueTip().SetVisible(false);
    FocusTypingBox();
    dictionary::HideWordPanel(m);
}

void Inside::WriteWordModePicture_MouseDown(int button) {
    if (button == ui::button::Right) m.PopupMenu(DictationMenusOf(m.form2).WriteSet);
    m.modes.SetModeFocus();
}

void Inside::WriteWordModePicture_MouseMove() {
    if (m.dictationElements.WriteCueOrderTip().Visible()) m.dictationElements.WriteCueOrderTip().SetVisible(false);
    WriteWordLabel_MouseMove();
}

void Inside::WriteWordChineseLabel_Click() {
    // The Chinese line gives way to its cover label, so exactly one of the two is set visible
    // here.
    m.wordDictationChinese.WriteWordChineseLabel.SetVisible(false);
    m.dictationElements.WriteChineseCoverLabel().SetVisible(true);
}

}  // namespace dictation
