// Reverse dictation: the heard words typed in any order, each uncovering the covered word
// it spells; the target that the typing (or the learner) chooses, the marker walk, the
// restart and the sentence-complete banner.
#include <algorithm>
#include <cctype>

#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "base/number.h"
#include "base/text.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/typing_rules.h"
#include "dictation/under_back_input.h"
#include "dictation/verdict_rules.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/hint_costs.h"
#include "modes/face.h"
#include "modes/modes_elements.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "reading/page_colour.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr int kArrowPointer = 0;
constexpr std::string_view kTypeSound = "\\SETTING\\Sound\\type.wav";
constexpr std::string_view kWrongSound = "\\SETTING\\Sound\\Wrong.wav";
constexpr std::string_view kWordRightSound = "\\SETTING\\Sound\\WordRight.wav";
constexpr double kMarkerHalf = 30, kMarkerGap = 15, kTipPadding = 145, kMarkerParkedTop = -90;

// A token is covered when it opens with an ASCII letter in either case: "Don't" is, while "1990"
// and a comma are not and stand open from the start.
bool CoveredToken(std::string_view caption) {
    if (caption.empty()) return false;
    // The cast matters: std::tolower is undefined for a negative value other than EOF, and a byte
    // of a non-ASCII character may be negative as a plain char.
    const char c = char(std::tolower(static_cast<unsigned char>(caption[0])));
    return c >= 'a' && c <= 'z';
}

}  // namespace

// The label's back colour is the record of what is still to be found; there is no separate flag.
// Painting a label in the page colour uncovers it, and the search for the next word, the marker
// walk and the typed choice all follow from that.
bool Inside::Covered(int index) const {
    return m.reverseDictationRow.BackLabel.Exists(index) &&
           m.reverseDictationRow.BackLabel[index].BackColor() ==
               m.presenterElements.EnglishCoverColorLabel().BackColor();
}

// FindNextBack sets BackWordIndex to one past the last word when nothing is left covered, so an
// index out of range is a normal state and has to be tested before a label is used.
bool Inside::HasBackTarget() const {
    return BackWordIndex >= 1 && BackWordIndex <= m.presenter.SenWordCount &&
           m.reverseDictationRow.BackLabel.Exists(BackWordIndex);
}

// Centres the marker below the word without showing it; visibility is the caller's business. A
// word at 1000 and 600 wide has its middle at 1300, so at a DpiRatio of 1 the marker's left edge
// is 1270.
void Inside::PlaceMarkerUnder(int index, double gap) {
    if (!m.reverseDictationRow.BackLabel.Exists(index)) return;
    const ui::Label& word = m.reverseDictationRow.BackLabel[index];
    ui::PictureBox& marker = m.dictationElements.BackTargetMarker();
    marker.SetLeft(word.Left() + word.Width() / 2 - kMarkerHalf * m.DpiRatio);
    marker.SetTop(word.Top() + word.Height() + gap);
}

// Starts a sentence's covering anew. A covered word has the same colour for letters and
// background, which hides it while its label keeps its caption and width. A label without a
// matching SenWordLabel counts as no word and is left readable.
void Inside::CoverByTokenRule() {
    const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
    const long page = reading::PageColour(m);
    for (int i = 1; i <= m.presenter.SenWordCount && m.reverseDictationRow.BackLabel.Exists(i); ++i) {
        const bool word = m.wordRows.SenWordLabel.Exists(i) && CoveredToken(m.wordRows.SenWordLabel[i].Caption());
        ui::Label& label = m.reverseDictationRow.BackLabel[i];
        label.SetForeColor(word ? cover : ui::color::Black);
        label.SetBackColor(word ? cover : page);
        label.SetMousePointer(word ? ui::kHandPointer : kArrowPointer);
    }
}

// Judges the text after every change: drops a leading space, strips a terminator, lets the text
// choose its target and shows the tip when the word is right. The steps may change the box
// themselves, so each reads its text again instead of keeping a copy.
void Inside::BackText_Change() {
    ui::TextBox& box = m.resultsAndReverseInput.BackText;
    // BackText_KeyPress leaves the key as it is, so the space that accepts a word can still arrive
    // here as the first character of the emptied box. It must not begin the next word.
    if (!box.Text().empty() && FoldTyped(base::Left(box.Text(), 1)) == " ") {
        box.SetText("");
        m.dictationElements.BackTargetMarker().SetVisible(false);
    }
    const std::string target =
        HasBackTarget() ? m.reverseDictationRow.BackLabel[BackWordIndex].Caption() : std::string();
    // Judged once the text is at least one character longer than the target and ends with a
    // terminator. For "cat", "cat " just loses its space and "cot " goes on to BackWrongWord as
    // "cot", while "ca " is too short to be judged here.
    if (HasBackTarget() && base::Len(box.Text()) >= base::Len(target) + 1 && EndsWithTerminator(box.Text())) {
        const std::string shortened(DropLastCharacter(box.Text()));
        box.SetText(shortened);
        box.SetSelStart(base::Len(shortened));
        // A terminator after the very word asked for only goes: no letter of it is wrong.
        if (!SameWord(shortened, target)) BackWrongWord(shortened, target);
    }
    // Hidden on each change and shown again below when the text spells the target.
    // BackText_KeyPress relies on this: a visible tip means that a space may accept the word.
    m.dictationElements.BackWordRightTip().SetVisible(false);
    FitBackInput();
    // A target the learner designated stays, whatever is typed.
    if (!BackTargetFixed) ChooseBackTargetByText(box.Text());
    // The target is looked up again, since ChooseBackTargetByText may just have moved
    // BackWordIndex and the string taken above would then belong to another word.
    if (HasBackTarget() && !box.Text().empty() &&
        SameWord(box.Text(), m.reverseDictationRow.BackLabel[BackWordIndex].Caption())) {
        if (DictationMenusOf(m.form2).BackReadWord.Checked()) ShowBackWordPanel();
        // A word pasted or composed comes without a key press: the tip fits its text here too.
        FitBackRightTip();
        m.dictationElements.BackWordRightTip().SetVisible(true);
        m.reverseDictationRow.BackLabel[BackWordIndex].SetMousePointer(ui::kHandPointer);
    }
}

// Selects the text from the first wrong letter on, so that typing replaces it. If that is position
// 2 in "cot", the caret goes to 1, two characters are selected, and HintBoxLetterCount becomes 1
// for the one right letter.
void Inside::BackWrongWord(const std::string& typed, const std::string& target) {
    ui::TextBox& box = m.resultsAndReverseInput.BackText;
    TypeCheckPos = FirstWrongPosition(typed, target);
    box.SetSelStart(TypeCheckPos - 1);
    box.SetSelLength(base::Len(typed) - TypeCheckPos + 1);
    HintBoxLetterCount = TypeCheckPos - 1;
    m.audio.PlayUiSound(kWrongSound);
    // Practice counts the wrong word; only test mode takes its cost from the score.
    if (m.WriteTestMode == 1) {
        m.fillin.Deduct(fillin::HintCost::WrongWord);
    } else {
        m.sentenceScore.WrongCountLabel.SetCaption(
            std::to_string(int(base::Val(m.sentenceScore.WrongCountLabel.Caption())) + 1));
    }
}

// Words may come in any order, so the typed text picks its own target among the covered words.
// Text that fits none of them leaves BackWordIndex where it was.
void Inside::ChooseBackTargetByText(const std::string& typed) {
    const int count = m.presenter.SenWordCount;
    for (int i = 1; i <= count; ++i) {
        if (!Covered(i) || !BeginsWord(typed, m.reverseDictationRow.BackLabel[i].Caption())) continue;
        BackWordIndex = i;
        PlaceMarkerUnder(i, kMarkerGap);
        break;
    }
    // A whole match beats the mere beginning found above. With "there" and then "the" covered,
    // typing "the" first picks "there", and this pass moves the target to "the". Without it the
    // shorter word could not be completed while the longer one is covered.
    for (int i = 1; i <= count; ++i) {
        if (!Covered(i) || !SameWord(m.reverseDictationRow.BackLabel[i].Caption(), typed)) continue;
        BackWordIndex = i;
        PlaceMarkerUnder(i, kMarkerGap);
        break;
    }
}

// Expects a valid target, as BackText_Change has checked: BackWordIndex is passed on without a
// test.
void Inside::ShowBackWordPanel() {
    ShowWordOf(BackWordIndex);
    const UnderBackInputPlace place = UnderBackInput(m);
    m.wordPanel.WordPicture.Move(place.left, place.top);
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    dictionary::ShowWordPanel(m);
    m.fillin.EnableWordCommand();
}

void Inside::SetBackRightTipText(const char* text) {
    m.dictationElements.BackWordRightLabel().SetCaption(text);
    FitBackRightTip();
}

// Above the panel by the tip's whole height and its border's last line.
double Inside::BackTipHiddenTop() const { return -(m.dictationElements.BackWordRightTip().Height() + 15 * m.DpiRatio); }

void Inside::FitBackRightTip() {
    const ui::Label& label = m.dictationElements.BackWordRightLabel();
    ui::PictureBox& tip = m.dictationElements.BackWordRightTip();
    tip.SetWidth(label.Width() + kTipPadding * m.DpiRatio);
    // As high as its line of text with the same margin below as above; parked out of view
    // (above the panel) it stays wholly out of view.
    tip.SetHeight(label.Top() * 2 + label.Height());
    // A negative top means the tip is parked. At a DpiRatio of 1 a tip 270 high has its hidden top
    // at -285: one parked at -200 moves up to it, one at -400 stays. A tip at 0 or below is in
    // view and is not moved.
    if (tip.Top() < 0) tip.SetTop(std::min(tip.Top(), BackTipHiddenTop()));
    // The border copies the tip's size, so it comes after both have been set.
    ui::Guarded([&] {
        m.tabs.BackWordRightBorder().SetWidth(tip.Width());
        m.tabs.BackWordRightBorder().SetHeight(tip.Height());
    });
}

void Inside::BackText_KeyPress(int& keyAscii) {
    SetBackRightTipText("拼写正确，请按空格键继续，或按删除键重写");
    // Set before RevealBackWord can run: if this key completes the sentence, FindNextBack words
    // the banner by FillSource.
    m.fillin.FillSource = fillin::FillByTyping;
    m.fillin.BackCueAtText = 1;
    dictionary::HideWordPanel(m);
    m.dictationElements.BackTargetMarker().SetVisible(true);
    // The visible tip stands for "the box holds the target", so the space is taken as acceptance;
    // with the tip hidden it is a typed key like the others.
    if (FoldTypedKey(keyAscii) == ' ' && m.dictationElements.BackWordRightTip().Visible()) RevealBackWord();
    else m.audio.PlayUiSound(kTypeSound);
    // With the box already empty, Backspace leaves no typed word to point at, so the marker stays
    // just for a designated target.
    if (keyAscii == ui::key::Back && m.resultsAndReverseInput.BackText.Text().empty())
        m.dictationElements.BackTargetMarker().SetVisible(BackTargetFixed);
    // The key press has turned the marker on above, but a finished sentence has no word for it; a
    // negative top parks it out of sight.
    if (m.dictationElements.BackSenDoneTip().Visible())
        m.dictationElements.BackTargetMarker().SetTop(kMarkerParkedTop * m.DpiRatio);
}

// Uncovers the target and moves on. The repainting has to come before FindNextBack, which takes
// the first word still covered and would otherwise find this one again.
void Inside::RevealBackWord() {
    if (HasBackTarget()) {
        ui::Label& word = m.reverseDictationRow.BackLabel[BackWordIndex];
        word.SetBackColor(reading::PageColour(m));
        word.SetForeColor(ui::color::Black);
        word.SetMousePointer(kArrowPointer);
    }
    m.fillin.GetWord();
    m.resultsAndReverseInput.BackText.SetText("");
    FindNextBack();
    m.dictationElements.BackTargetMarker().SetVisible(false);
    m.audio.PlayUiSound(kWordRightSound);
    // A covered word is hidden only while its letters match its background, so the letter colour
    // of those still covered is set again.
    const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
    for (int i = 1; i <= m.presenter.SenWordCount && m.reverseDictationRow.BackLabel.Exists(i); ++i)
        if (Covered(i)) m.reverseDictationRow.BackLabel[i].SetForeColor(cover);
}

// Takes the first covered word as the next target, or finishes the sentence when there is none,
// and then resets the input either way. With five words all open the index becomes 6; a sentence
// of no words gives 1, which is also past its end, so it finishes at once.
void Inside::FindNextBack() {
    const int count = m.presenter.SenWordCount;
    BackWordIndex = count + 1;
    for (int i = 1; i <= count; ++i) {
        if (Covered(i)) {
            BackWordIndex = i;
            break;
        }
    }
    if (HasBackTarget()) {
        PlaceMarkerUnder(BackWordIndex, kMarkerGap * m.DpiRatio);
    } else {
        // SenEndAction is renewed here for the last sentence alone, and before BackBannerText,
        // which is given it.
        const bool last = !reading::CanStepForward(m);
        if (last)
            m.content.SenEndAction =
                std::string(EndActionText(content::ContentMenusOf(m.form2).AutoNextLesson.Checked()));
        m.dictationElements.BackSenDoneText().SetCaption(
            BackBannerText(m.fillin.FillSource, last, m.content.SenEndAction));
        m.dictationElements.BackSenDoneTip().SetVisible(true);
        BackResults();
        FitBackSenDoneTip();
        m.dictationElements.BackSenDoneTip().ZOrder(0);  // over the input box it stands in
    }
    m.resultsAndReverseInput.BackText.SetText("");
    // Emptying an empty box changes nothing: the area is fitted for the new sentence here.
    FitBackInput();
    m.presenter.LastBack.clear();
    HintBoxLetterCount = 0;
    // Cleared before BackCaption, which words both prompts by it: the next word may again be any
    // that was heard.
    BackTargetFixed = false;
    BackCaption();
    m.dictationElements.BackWordRightTip().SetVisible(false);
    // The marker has its new place but stays hidden until a key press or OrderPointBack or
    // OrderPointNext shows it.
    m.dictationElements.BackTargetMarker().SetVisible(false);
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    m.fillin.SetCueStart();
}

void Inside::BackCaption() {
    m.dictationElements.BackInputTipLabel().SetCaption(BackTargetFixed ? "在此输入指定的单词："
                                                                       : "在此输入听到的单词：");
    ui::Label& tip = m.dictationElements.BackTipLabel();
    tip.SetCaption(BackTargetFixed ? "请输入指定的单词，F6提示，F9复读"
                                   : "请输入听到的单词，无需按句子顺序，F6提示，F9复读");
    m.Label1[modes::ModesElements::kMoreHelpLabels[2]].SetLeft(tip.Left() + tip.Width() + 30 * m.DpiRatio);
}

// Fixes the present target and drops the text and hints gathered so far. OrderPointBack and
// OrderPointNext both begin with it, then move the marker.
void Inside::DesignateBackTarget() {
    m.presenter.CueStep = 0;
    HintBoxLetterCount = 0;
    m.modes.ResetHintBox();
    // Set before the captions, which depend on it, and before the box is emptied, so that
    // BackText_Change does not choose another target.
    BackTargetFixed = true;
    BackCaption();
    m.hintBoxFrame.WordCuePicture.SetVisible(false);
    m.resultsAndReverseInput.BackText.SetText("");
}

void Inside::OrderPointBack() {
    DesignateBackTarget();
    // A hidden marker is only shown at the present target; the walk starts with the next call.
    // With words 2, 5 and 7 covered, 5 goes to 2. From 2 the first loop finds nothing and the
    // second finds 2 again, so the walk stops at the first covered word and does not go round to
    // the last.
    if (m.dictationElements.BackTargetMarker().Visible() && HasBackTarget()) {
        int to = 0;
        for (int i = BackWordIndex - 1; i >= 1 && to == 0; --i)
            if (Covered(i)) to = i;
        for (int i = 1; i <= m.presenter.SenWordCount && to == 0; ++i)
            if (Covered(i)) to = i;
        if (to != 0) BackWordIndex = to;
        PlaceMarkerUnder(BackWordIndex, kMarkerGap * m.DpiRatio);
    }
    m.dictationElements.BackTargetMarker().SetVisible(true);
}

void Inside::OrderPointNext() {
    DesignateBackTarget();
    // The mirror of OrderPointBack: from 5 of 2, 5 and 7 it goes to 7, and from 7 the search from
    // the end finds 7 again, so it stays. With nothing covered, `to` remains 0 and the target is
    // kept.
    if (m.dictationElements.BackTargetMarker().Visible() && HasBackTarget()) {
        int to = 0;
        for (int i = BackWordIndex + 1; i <= m.presenter.SenWordCount && to == 0; ++i)
            if (Covered(i)) to = i;
        for (int i = m.presenter.SenWordCount; i >= 1 && to == 0; --i)
            if (Covered(i)) to = i;
        if (to != 0) BackWordIndex = to;
        PlaceMarkerUnder(BackWordIndex, kMarkerGap * m.DpiRatio);
    }
    m.dictationElements.BackTargetMarker().SetVisible(true);
}

// Restarts the sentence. Covering comes before FindNextBack, which would otherwise find no covered
// word and call the sentence complete; the old banner is hidden first because FindNextBack may
// have to show it again.
void Inside::BackToRest() {
    dictionary::HideWordPanel(m);
    m.presenter.LastBack.clear();
    CoverByTokenRule();
    m.dictationElements.BackSenDoneTip().SetVisible(false);
    m.dictationElements.BackWordRightTip().SetVisible(false);
    m.resultsAndReverseInput.BackText.SetText("");
    // The score starts again before the walk, which judges a sentence without words at once.
    ResetScore();
    FindNextBack();
}

}  // namespace dictation
