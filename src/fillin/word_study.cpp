// Word-in-sentence study: the practice word shown with its phonetic, meaning and source,
// the meaning fade, the copy box and its check, the word clicks, the panel's buttons and
// the automatic step on to the next word once the sentence has played. The word cycle's
// timer steps run in the delay-timer handler (modes/delay_timer_steps.cpp).
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/controls/course.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "base/text.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/typing_rules.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_rules.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/menu_entries.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "ui/guarded.h"

namespace fillin {
namespace {

constexpr double kIconGap = 45, kIconDrop = 30, kCopyMinWidth = 1245, kCopyBannerPad = 145;
constexpr double kCopyBannerGap = 300;  // between the copy box and its banner: a place of our choosing
constexpr std::string_view kTypeSound = "\\SETTING\\Sound\\type.wav";
constexpr std::string_view kWrongSound = "\\SETTING\\Sound\\Wrong.wav";
constexpr std::string_view kRightSound = "\\SETTING\\Sound\\WordRight.wav";
constexpr std::string_view kNotebookCourse = "我的笔记本";
constexpr int kArrowPointer = 0;
constexpr int kStandardReadingButton = 3, kReadWordButton = 4, kFirstSentenceTwin = 5, kReadSentenceButton = 6;

}  // namespace

// --- The word shown ---

void Inside::WordView() {
    const double r = m.DpiRatio;
    ui::Guarded([&] { m.wordStudyRow.RecordWordLabel[CurrentWriteIndex].SetForeColor(long(base::Val(ToolColor))); });
    ui::Label& word = m.fillInElements.RecordCurrentWordLabel();
    word.SetCaption(m.content.TokenWord);
    m.fillInElements.RecordWordPronLabel().SetCaption("[" + m.wordPanel.WordPronTextLabel.Caption() + "]");
    const std::string& meaning = m.wordPanel.WordChineseTextLabel.Caption();
    m.fillInElements.RecordWordChineseLabel().SetCaption(meaning);
    if (m.ModeIndex == modes::ModeVoice) m.audio.ReadWord();
    m.fillInElements.RecordWordPosLabel().SetCaption(m.fillInElements.CurrentWordPosLabel().Caption());
    ui::Image& speaker = m.fillInElements.RecordReadIcon();
    // Needs the word's new caption first, because the icon is placed from the word's right edge
    // and middle. At ratio 1 a word at 300 that is 900 wide puts the icon at 300 + 900 + 45 =
    // 1245.
    speaker.Move(word.Left() + word.Width() + kIconGap * r,
                 word.Top() + word.Height() / 2 - speaker.Height() / 2 + kIconDrop * r);
    m.fillInElements.RecordCopyText().SetText("");
    ui::Label& source = m.fillInElements.RecordWordSourceLabel();
    // As wide as its word, so that the help icon follows the word itself.
    source.SetAutoSize(true);
    source.SetCaption(PracticeWordSource());
    m.fillInElements.WordHelpIcon().SetLeft(source.Left() + source.Width() + kIconGap * r);
    // One block for each character base::Len counts, so a meaning of three gives ■■■. The mask
    // must be rebuilt before WordChineseSet, which shows it while the fade is on. An empty meaning
    // gives an empty mask, which MeaningUncovered takes as uncovered.
    MaskedMeaning.clear();
    for (int i = 0; i < base::Len(meaning); ++i) MaskedMeaning += "■";
    WordChineseSet();
}

// The tests stand in order of precedence: a word the learner picked is reported as picked even if
// it is also a key word. A key word is recognised by its row label's colour alone, so recolouring
// the row changes the answer.
std::string Inside::PracticeWordSource() const {
    if (m.presenter.ChosenWordIndex > 0) return "用户指定";
    const int k = m.content.TokenIndex;
    if (m.wordRows.SenWordLabel.Exists(k) && m.wordRows.SenWordLabel[k].ForeColor() == m.WordColor) return "重点词";
    return "系统指定";
}

// Sets everything it touches for both fade states, so it can run again after the menu tick changes
// either way. With the fade on, the word's meaning is masked and the sentence's Chinese line gives
// way to its cover.
void Inside::WordChineseSet() {
    const bool fade = FillInMenusOf(m.form2).WordLate.Checked();
    ui::Label& meaning = m.fillInElements.RecordWordChineseLabel();
    meaning.SetForeColor(fade ? m.modesElements.ChineseCoverColorLabel().BackColor() : ui::color::Black);
    meaning.SetMousePointer(fade ? ui::kHandPointer : kArrowPointer);
    meaning.SetCaption(fade ? MaskedMeaning : m.wordPanel.WordChineseTextLabel.Caption());
    m.wordStudyChinese.VoiceChineseTextLabel.SetMousePointer(fade ? ui::kHandPointer : kArrowPointer);
    m.wordStudyChinese.VoiceChineseTextLabel.SetVisible(!fade);
    m.fillInElements.RecordChineseCoverLabel().SetVisible(fade);
}

bool Inside::MeaningUncovered() const {
    return m.fillInElements.RecordWordChineseLabel().Caption() == m.wordPanel.WordChineseTextLabel.Caption();
}

// --- Entering and moving on ---

void Inside::IntoRecord() {
    m.fillInElements.RecordCopyText().SetText("");
    ui::Guarded([&] { m.fillInElements.RecordCopyText().SetFocus(); });
    // Taking the offset off the cursor gives the index within the sentence: cursor 27 with offset
    // 20 gives 7. If that is not a sentence word, the index stays changed but nothing is looked up
    // or read.
    m.content.TokenIndex = KeyWordCursor - m.presenter.AllSenOffset;
    if (!m.content.IsSentenceWord(m.content.TokenIndex)) return;
    m.content.GetTokenWord();
    m.dictionary.CurrentWord = m.content.TokenWord;
    m.dictionary.FindCurrentWord();
    m.audio.ReadWord();
}

void Inside::WordNextSen() {
    // Steps only on the reading whose count equals the setting, neither before nor after: with a
    // setting of 3, counts 2 and 4 both return.
    if (double(m.CurrentReadCount) != m.modes.RecordReadCount || !WordAutoMode) return;
    StepOnToNextWord();
    ui::Guarded([&] { m.fillInElements.RecordCopyText().SetFocus(); });
}

// The step stands first in the condition, so AllSenCount is read after it and may be that of a
// newly opened lesson. Testing the count first could skip the step itself.
void Inside::StepOnToNextWord() {
    // An empty lesson opened has no word to show or read.
    if (GoOnToNextWordOrPast() && m.AllSenCount > 0) WordView();
}

// The buttons' enabled states steer the walk: forward while Command1 is enabled, otherwise past
// the last key word if Command6 is. A false result makes StepOnToNextWord leave the word shown as
// it is.
bool Inside::GoOnToNextWordOrPast() {
    if (m.keyWordButtons.Command1.Enabled()) {
        NextKeyWord();
        return true;
    }
    // A lesson without key words has no walk to go on with or past: the sentence and its
    // word wait for the learner, whose own step past the last key word is disabled too.
    if (!m.keyWordButtons.Command6.Enabled()) return false;
    return LastWordNext();
}

// --- The copy box ---

void Inside::RecordCopyText_Change() {
    ui::TextBox& box = m.fillInElements.RecordCopyText();
    const std::string word = m.fillInElements.RecordCurrentWordLabel().Caption();
    std::string text = box.Text();
    if (const auto cut = CopyWithoutTerminator(text, word)) {
        box.SetText(*cut);  // the nested check lays the shortened copy out
        text = *cut;
        box.SetSelStart(base::Len(text));
        // FirstWrongPosition counts from 1 and SelStart from 0. For a four-letter copy wrong at 3,
        // the selection starts at 2 and spans 4 - 3 + 1 = 2 letters. A result of 5 selects nothing
        // and plays no sound.
        const int wrong = dictation::FirstWrongPosition(text, word);
        box.SetSelStart(wrong - 1);
        box.SetSelLength(base::Len(text) - wrong + 1);
        m.dictation.HintBoxLetterCount = wrong - 1;
        if (wrong <= base::Len(text)) m.audio.PlayUiSound(kWrongSound);
    }
    const double r = m.DpiRatio;
    m.fillInElements.RecordWordRightTip().SetVisible(false);
    // The label serves as a ruler, so its caption must be set before its width is read. At ratio 1
    // a measured 900 leaves the box at 1245, while 1600 widens it to 1600.
    m.dictationElements.BackInputMeasureLabel().SetCaption(text);
    box.SetWidth(std::max(kCopyMinWidth * r, m.dictationElements.BackInputMeasureLabel().Width()));
    m.fillInElements.RecordCopyLine().SetWidth(box.Width());
    m.fillInElements.RecordCopyEndIcon().SetLeft(box.Left() + box.Width() - 15);
    if (dictation::SameWord(text, word)) {
        ui::Label& banner = m.fillInElements.RecordWordRightText();
        // The caption comes first because the tip is sized from the banner and the border from the
        // tip: at ratio 1 a banner 3000 wide gives a tip of 3145. With a word count of "0" the
        // text tells how to set key words instead of offering Space.
        banner.SetCaption(m.course.WordCountLabel.Caption() != "0"
                              ? "拼写正确，请按空格继续，或按删除键重写"
                              : "拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置重点词");
        m.fillInElements.RecordWordRightTip().SetWidth(banner.Width() + kCopyBannerPad * r);
        m.fillInElements.RecordWordRightTip().SetLeft(box.Left() + box.Width() + kCopyBannerGap * r);
        m.tabs.RecordWordRightBorder().SetWidth(m.fillInElements.RecordWordRightTip().Width());
        m.fillInElements.RecordWordRightTip().SetVisible(true);
    }
}

void Inside::RecordCopyText_KeyPress(int& keyAscii) {
    const bool space = dictation::FoldTypedKey(keyAscii) == ' ';
    // A space never begins a copy: one typed after the Space that went on is dropped.
    if (space && m.fillInElements.RecordCopyText().Text().empty()) {
        keyAscii = 0;
        return;
    }
    // The visible tip is the sign that the copy is right, left by RecordCopyText_Change. Zeroing
    // the key keeps the space itself out of the box once the step is taken.
    if (space && m.fillInElements.RecordWordRightTip().Visible()) {
        keyAscii = 0;
        if (m.keyWordButtons.Command1.Enabled()) NextKeyWord();
        else if (m.keyWordButtons.Command6.Enabled()) LastWordNext();
        m.audio.PlayUiSound(kRightSound);
        return;
    }
    m.audio.PlayUiSound(kTypeSound);
}

// --- The mouse ---

void Inside::RecordWordLabel_MouseUp(int index, int button) {
    if (!m.wordRows.SenWordLabel.Exists(index) || m.wordRows.SenWordLabel[index].MousePointer() != ui::kHandPointer)
        return;
    if (!m.content.IsSentenceWord(index)) return;
    m.content.TokenIndex = index;
    m.content.GetTokenWord();
    if (button == ui::button::Right) {
        CurrentWriteIndex = index;
        m.content.SetSenKeyWord();
    } else {
        m.content.SetAllKeySen();
        if (m.modes.ShiftDown && m.CurrentBook != kNotebookCourse) m.content.SetNote();
    }
    m.presenter.ChosenWordIndex = index;
    GetWord();
    m.modes.LookUpCueWord(index);
    m.audio.VoicePause();
    m.audio.ReadWord();
    EnableWordCommand();
}

void Inside::VoiceModeCommand_Click(int index) {
    switch (index) {
        case 0:
            if (m.keyWordButtons.Command6.Enabled()) LastWordNext();
            break;
        case 1:
            if (m.keyWordButtons.Command5.Enabled()) BackKeyWord();
            // Runs even when the step back was not possible; the current word is then shown afresh
            // and the copy box emptied.
            WordView();
            break;
        case 2:
            if (m.keyWordButtons.Command1.Enabled()) NextKeyWord();
            WordView();
            break;
        case kReadWordButton:
            m.audio.VoicePause();
            m.audio.ReadWord();
            break;
        case kReadSentenceButton:
            m.NoteReadSen = true;
            m.PickReadSen = true;
            m.reading.SenPlayCommand_Click();
            break;
        case kStandardReadingButton:  // sentence study's "标准读音"
            m.reading.SenPlayCommand_Click();
            break;
        case kFirstSentenceTwin:  // stands in at sentence 1; only gives the focus back
            break;
        default: return;
    }
    m.modes.SetModeFocus();
}

// The right button does not return after its menu: like any other button it goes on to hide the
// word panel and may step to the next word.
void Inside::VoiceModePicture_MouseDown(int button) {
    if (button == ui::button::Right) m.PopupMenu(FillInMenusOf(m.form2).RecordSet);
    dictionary::HideWordPanel(m);
    GoOnFromUncoveredMeaning();
}

// Gives the focus back in every case, then steps only if the fade is on and the meaning has been
// uncovered. Without the menu test a click with the fade off would also move on, since
// WordChineseSet then shows the plain meaning.
void Inside::GoOnFromUncoveredMeaning() {
    m.modes.SetModeFocus();
    if (!MeaningUncovered() || !FillInMenusOf(m.form2).WordLate.Checked()) return;
    if (m.keyWordButtons.Command1.Enabled()) NextKeyWord();
    else if (m.keyWordButtons.Command6.Enabled()) LastWordNext();
}

void Inside::VoiceChineseTextLabel_Click() {
    m.fillInElements.RecordChineseCoverLabel().SetVisible(true);
    m.wordStudyChinese.VoiceChineseTextLabel.SetVisible(false);
}

void Inside::RecordReadIcon_MouseUp() {
    const std::filesystem::path released = m.programFolder.Resolve("\\Bitmap\\Read_0.gif");
    std::error_code ec;
    // The error_code form does not throw, so a missing picture file leaves the icon as it is and
    // the word is still read.
    if (std::filesystem::is_regular_file(released, ec))
        ui::Guarded([&] { m.fillInElements.RecordReadIcon().SetPicture(released.string()); });
    m.audio.VoicePause();
    m.audio.ReadWord();
}

}  // namespace fillin
