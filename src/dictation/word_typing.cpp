// Word dictation's typing box: the check after every change of its text, the wrong-word
// step, the right-word state with read after spelling, and clicks into the box.
#include <algorithm>

#include "app/controls/lesson_records.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/settings_elements.h"
#include "audio/face.h"
#include "base/text.h"
#include "content/lesson_record.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/typing_rules.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/hint_costs.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr std::string_view kTypeSound = "\\SETTING\\Sound\\type.wav";
constexpr std::string_view kWrongSound = "\\SETTING\\Sound\\wrong.wav";
constexpr std::string_view kWordRightSound = "\\SETTING\\Sound\\WordRight.wav";
constexpr const char* kKeyRightTip = "拼写正确，请按空格键继续，或按删除键重写";
constexpr const char* kClickRightTip = "继续点击进入下一词，点击右侧图标可以重写";
constexpr std::string_view kTestModeClickMessage = "测试模式下请使用键盘进行输入";
// Design units, multiplied by DpiRatio where they are used. The right tip is 360 high, so at a top
// of -380 it ends 20 above the panel's edge.
constexpr double kRightTipPadding = 145, kTickGap = 15, kTickMinWidth = 315, kTipParkedLeft = -8760, kReadTipTop = -380,
                 kWordPanelGap = 30;

}  // namespace

// The word as the sentence prints it. An index without a label gives an empty string, so callers
// need no check of their own.
std::string Inside::SurfaceForm(int index) const {
    return m.wordDictationRow.WriteWordLabel.Exists(index) ? m.wordDictationRow.WriteWordLabel[index].Caption()
                                                           : std::string();
}

// The dictionary form, looked up in the current sentence's lesson record. It is empty when the
// sentence has no record or the token has no word there.
std::string Inside::HeadwordForm(int index) const {
    if (!m.lessonRecords.BasicLabel.Exists(m.CurrentSentence)) return {};
    return content::FindTokenWord(m.lessonRecords.BasicLabel[m.CurrentSentence].Caption(), index)
        .tokenWord.value_or("");
}

// The label's width is read here, so its caption must be set before the call. At a DpiRatio of 2,
// a text 1000 wide gives a tip 1290 wide.
void Inside::FitTipToText(ui::PictureBox& tip, const ui::Label& text) const {
    tip.SetWidth(text.Width() + kRightTipPadding * m.DpiRatio);
}

void Inside::FitTipHeightToText(ui::PictureBox& tip, const ui::Label& text) {
    // Tall enough for the font's whole line, inset below as above, inside the border: a
    // screen font's line can be taller than the designed height leaves room for.
    const double border = tip.Height() - tip.ScaleHeight();
    // A text at 60 that is 300 high, with a border of 30, needs 450, so a tip of 360 grows to 450.
    // Taking the larger value means that later calls never shrink it.
    tip.SetHeight(std::max(tip.Height(), 2 * text.Top() + text.Height() + border));
}

// The caption comes first because the tip is fitted to the label, and the border in turn to the
// tip.
void Inside::SetRightTipText(const char* text) {
    ui::Label& label = m.dictationElements.WriteWordRightTipText();
    label.SetCaption(text);
    FitTipToText(m.dictationElements.WriteWordRightTip(), label);
    m.tabs.WriteWordRightBorder().SetWidth(m.dictationElements.WriteWordRightTip().Width());
}

// Runs before the character reaches the box, so setting keyAscii to 0 drops the key and no change
// check follows.
void Inside::WriteWordText_KeyPress(int& keyAscii) {
    // A space never begins a word: the one that went on to this blank's sentence, or
    // restarted it, reaches the emptied box and is dropped there.
    if (FoldTypedKey(keyAscii) == ' ' && m.wordDictation.WriteWordText.Text().empty()) {
        keyAscii = 0;
        return;
    }
    // Records that the blank is being filled by typing; a click into the box sets its own source
    // in WriteWordText_MouseUp.
    m.fillin.FillSource = fillin::FillByTyping;
    if (m.dictationElements.WriteSenDonePicture().Visible())
        m.dictationElements.WriteSenDonePicture().SetVisible(false);
    // A click may have left its own wording in the tip, so a key puts the keyboard's wording back.
    SetRightTipText(kKeyRightTip);
}

// Say the space is cut from "cat " where "car" is wanted. The cut runs this handler again at depth
// 1, the inner check charges "cat", and the flag it sets stops both CheckTerminator and the outer
// check from charging it again.
void Inside::WriteWordText_Change() {
    // The handling of a text the check itself sets (a terminator cut, the box emptied)
    // belongs to the keystroke that caused it: one keystroke, at most one wrong word.
    if (changeDepth_ == 0) wrongCheckedThisKeystroke_ = false;
    ++changeDepth_;
    TypingCheck();
    --changeDepth_;
}

// Works in two passes. The first sizes the box and deals with a terminator, which may cut the text
// or step to another blank; the second judges whatever the box then holds and sets the tips to
// match.
void Inside::TypingCheck() {
    const std::string typed = m.wordDictation.WriteWordText.Text();
    if (!typed.empty()) {
        // The label serves as a ruler: its width for the typed text sizes the box, and PlaceTick
        // reads the same width to find where the word ends.
        ui::Label& measure = m.settingsElements.InputMeasureLabel();
        measure.SetCaption(typed);
        m.dictationElements.WriteWrongTip().SetVisible(false);
        m.dictationElements.WriteWordClickTip().SetVisible(false);
        m.wordDictation.WriteWordText.SetWidth(
            std::max(measure.Width(), m.settingsElements.MinInputWidthLabel().Width()));
        const int i = m.presenter.WriteWordIndex;
        const std::string surface = SurfaceForm(i), headword = HeadwordForm(i);
        // A terminator that TerminatorChecks does not accept as the word's end stays in the text
        // and sounds like any other key.
        if (EndsWithTerminator(typed) && TerminatorChecks(DropLastCharacter(typed), surface, headword))
            CheckTerminator(typed, surface, headword);
        else m.audio.PlayUiSound(kTypeSound);
    }
    // The step above may have cut the text or moved on to another blank: read both again.
    const std::string now = m.wordDictation.WriteWordText.Text();
    const int i = m.presenter.WriteWordIndex;
    const std::string surface = SurfaceForm(i), headword = HeadwordForm(i);
    // A text on the way to a dictionary form longer than the sentence's word is not wrong yet.
    const bool wrongAtLength =
        base::Len(now) >= base::Len(surface) && !SameWord(now, surface) && !BeginsWord(now, headword);
    if (!now.empty() && wrongAtLength && !wrongCheckedThisKeystroke_) WordCheck();
    // Either form counts as right, but this only shows it: moving on takes a terminator, a click
    // or a step by the buttons.
    if (!now.empty() && (SameWord(now, surface) || SameWord(now, headword))) {
        ShowRightState();
    } else {
        m.dictationElements.WriteWordRightTip().SetVisible(false);
        m.dictationElements.WriteWordTickPicture().SetVisible(false);
    }
    // Read after ShowRightState, which may have closed the hint box. While that box is open both
    // tips are parked far to the left; otherwise they share the banner's left edge.
    const double left = m.hintBoxFrame.WordCuePicture.Visible() ? kTipParkedLeft * m.DpiRatio
                                                                : m.dictationElements.WriteSenDoneTip().Left();
    m.dictationElements.WriteWordRightTip().SetLeft(left);
    m.dictationElements.WriteWrongTip().SetLeft(left);
}

void Inside::CheckTerminator(const std::string& typed, const std::string& surface, const std::string& headword) {
    const std::string shortened(DropLastCharacter(typed));
    m.wordDictation.WriteWordText.SetText(shortened);  // checked at once, as a change of its own
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    dictionary::HideWordPanel(m);
    // The nested check may already have charged the shortened word, so WordCheck runs only while
    // the flag is still clear.
    if (SameWord(shortened, surface) || SameWord(shortened, headword)) AcceptTypedWord();
    else if (!wrongCheckedThisKeystroke_) WordCheck();
}

// Runs inside the change check. Once it has emptied the box, the outer check finds no text and the
// new blank's index, so it hides the right tip and the tick and charges nothing.
void Inside::AcceptTypedWord() {
    m.wordDictationButtons.WriteCommand[6].SetEnabled(true);
    // The word's sound first: the sentence's own sound, when this was its last word, replaces it.
    m.audio.PlayUiSound(kWordRightSound);
    FindNextWrite();
    m.wordDictation.WriteWordText.SetText("");
    ++SpellRightCount;
}

// Charges one wrong word and selects its wrong tail, so that the next key replaces the tail and
// the good beginning stays.
void Inside::WordCheck() {
    wrongCheckedThisKeystroke_ = true;
    ui::TextBox& box = m.wordDictation.WriteWordText;
    const std::string typed = box.Text();
    // Positions count from 1. For "cat" against "car" p is 3: the selection starts at 2 and is 1
    // long, and the hint count becomes 2, the letters already right.
    const int p = FirstWrongPosition(typed, HeadwordForm(m.presenter.WriteWordIndex));
    TypeCheckPos = p;
    box.SetSelStart(p - 1);
    box.SetSelLength(base::Len(typed) - p + 1);
    HintBoxLetterCount = p - 1;
    m.fillin.Deduct(fillin::HintCost::WrongWord);
    m.audio.PlayUiSound(kWrongSound);
    FitTipToText(m.dictationElements.WriteWrongTip(), m.dictationElements.WriteWrongTipText());
    FitTipHeightToText(m.dictationElements.WriteWrongTip(), m.dictationElements.WriteWrongTipText());
    m.dictationElements.WriteWrongTip().SetVisible(true);
    ++SpellWrongCount;
}

void Inside::ShowRightState() {
    ++WordRightCount;
    m.dictationElements.WriteWordRightTip().SetVisible(true);
    m.dictationElements.WriteWordTickPicture().SetVisible(true);
    m.dictationElements.WriteWrongTip().SetVisible(false);
    // Each check that finds the word right adds to the count, so testing for 1 keeps a later check
    // from opening the word panel and reading again.
    if (WordRightCount == 1 && DictationMenusOf(m.form2).WriteReadWord.Checked()) ReadAfterSpelling();
    PlaceTick();
}

// Puts the tick just after the typed text and stretches it to the right edge of the next word.
// Without a label for the blank it stays where it was.
void Inside::PlaceTick() {
    const int i = m.presenter.WriteWordIndex;
    if (!m.wordDictationRow.WriteWordLabel.Exists(i)) return;
    const double r = m.DpiRatio;
    const ui::Label& word = m.wordDictationRow.WriteWordLabel[i];
    ui::PictureBox& tick = m.dictationElements.WriteWordTickPicture();
    tick.SetLeft(word.Left() + m.settingsElements.InputMeasureLabel().Width() + kTickGap * r);
    if (i + 1 <= m.presenter.SenWordCount && m.wordDictationRow.WriteWordLabel.Exists(i + 1)) {
        const ui::Label& next = m.wordDictationRow.WriteWordLabel[i + 1];
        // At a DpiRatio of 1, a word at 1000 with 600 of typed text puts the tick at 1615. A next
        // word ending at 2100 makes it 485 wide; one ending at 1800 would give 185, which the
        // minimum below raises to 315.
        const double edge = next.Left() + next.Width();
        if (edge > tick.Left()) tick.SetWidth(edge - tick.Left());
    } else {
        tick.SetWidth(kTickMinWidth * r);
    }
    if (tick.Width() < kTickMinWidth * r) tick.SetWidth(kTickMinWidth * r);
    tick.SetTop(word.Top());
    ui::Image& icon = m.dictationElements.WriteWordTickIcon();
    icon.SetTop((word.Height() - icon.Height()) / 2);
}

// Fills the word panel for the blank just spelled and opens it under the typing box. The right tip
// is parked above the mode panel and the hint box closed, so neither stands in its way.
void Inside::ReadAfterSpelling() {
    const double r = m.DpiRatio;
    m.dictationElements.WriteWordRightTip().SetTop(kReadTipTop * r);
    const int i = m.presenter.WriteWordIndex;
    ShowWordOf(i);
    const ui::TextBox& box = m.wordDictation.WriteWordText;
    const ui::PictureBox& panel = m.modePanels.WriteWordModePicture;
    m.wordPanel.WordPicture.SetLeft(panel.Left() + box.Left());
    // The box's place is relative to the mode panel, so the panel's own offset is added. A box at
    // 700 and 360 high puts the word panel 1090 below the mode panel's top at a DpiRatio of 1.
    m.wordPanel.WordPicture.SetTop(panel.Top() + box.Top() + box.Height() + kWordPanelGap * r);
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    dictionary::ShowWordPanel(m);
    m.fillin.EnableWordCommand();
}

// A left click fills in the word or, if it is already right, moves on; a right click opens the
// hint box or asks it for the next hint. Other buttons only close the open helps and set the tip's
// wording.
void Inside::WriteWordText_MouseUp(int button) {
    m.fillInElements.CueAutoFillTip().SetVisible(false);
    m.fillInElements.PhraseCueTip().SetVisible(false);
    dictionary::HideWordPanel(m);
    SetRightTipText(kClickRightTip);
    const int i = m.presenter.WriteWordIndex;
    if (button == ui::button::Left) {
        // Test mode turns the left click away before the fill source or the text is touched.
        if (m.WriteTestMode != 0) {
            m.env.Desktop().MsgBox(kTestModeClickMessage, ui::mb::Information, app::kTipTitle);
            return;
        }
        m.fillin.FillSource = fillin::FillByWordClick;
        const std::string typed = m.wordDictation.WriteWordText.Text(), surface = SurfaceForm(i);
        if (!typed.empty() && (SameWord(typed, surface) || SameWord(typed, HeadwordForm(i)))) {
            m.wordDictationButtons.WriteCommand[6].SetEnabled(true);
            // The index is still on the old blank here, which does no harm: the check never
            // charges an empty text, it just clears the right tip and the tick.
            m.wordDictation.WriteWordText.SetText("");
            m.audio.PlayUiSound(kWordRightSound);
            FindNextWrite();
            ++SpellRightCount;
            m.hintBoxFrame.WordCuePicture.SetVisible(false);
        } else {
            // The first click shows the word, the next one moves on.
            m.wordDictation.WriteWordText.SetText(surface);
            // Puts the caret after the last letter, so a terminator typed next ends the word
            // instead of landing in front of it.
            m.wordDictation.WriteWordText.SetSelStart(base::Len(surface));
        }
        return;
    }
    if (button != ui::button::Right) return;
    m.fillin.FillSource = fillin::FillByWordClick;
    m.fillin.CueWordIndex = i;
    if (m.hintBoxFrame.WordCuePicture.Visible()) {
        m.fillin.NextWordCue();
        return;
    }
    // An empty hint box under the blank: nothing shown yet, nothing charged.
    m.presenter.CueStep = 0;
    HintBoxLetterCount = 0;
    m.modes.ResetHintBox();
    // The box is placed and kept inside while still hidden, so it does not appear at its old place
    // first.
    m.fillin.SetCuePos();
    m.modes.KeepCueBoxInside();
    m.hintBoxFrame.WordCuePicture.SetVisible(true);
}

}  // namespace dictation
