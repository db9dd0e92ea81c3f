// Word fill-in: the answer box over the practice word's blank and its typing check, the
// result banner, the answer action, the ordered and menu hints of the hint row, its layout
// and the panel's mouse actions. Every action here keeps the lesson from playing.
#include <algorithm>
#include <string>

#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "audio/face.h"
#include "base/number.h"
#include "base/text.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/dictation_elements.h"
#include "dictation/typing_rules.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_button_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/fill_in_rules.h"
#include "fillin/fill_source.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/menu_entries.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/ordering_tip_controls.h"
#include "presenter/face.h"
#include "reading/sentence_chinese_controls.h"
#include "ui/guarded.h"

namespace fillin {
namespace {

// Checks the answer box at each change and gives the hints or the answer itself. Typing, the
// answer button, a click on the box and the ordered hints all lead to the box's text; changing it
// runs CurrentWordWriteText_Change, which raises the banner once the word is solved. While the
// banner is visible, the action that would have written the answer moves on instead. FillSource
// tells the banner which action was used, so it is set before the text changes. Hints live in the
// captions of one label row, which SetCue lays out again when they change.
constexpr std::string_view kRightSound = "\\SETTING\\Sound\\WordRight.wav";
constexpr std::string_view kTypeSound = "\\SETTING\\Sound\\type.wav";
constexpr std::string_view kWrongSound = "\\SETTING\\Sound\\wrong.wav";
constexpr double kBannerPad = 180, kBannerGap = 165, kRowGap = 180, kRowIndent = 30, kMenuGap = 30;
constexpr double kParkedTipLeft = -8760;

// The hint labels of the row, left to right: meaning (1), letters (3), phonetic (2), word (0);
// label (4) marks that the word was read.
enum HintLabel { kWordLabel = 0, kMeaningLabel = 1, kPronLabel = 2, kLettersLabel = 3, kReadLabel = 4 };

}  // namespace

// --- The typing check ---

std::string Inside::SentenceFormOfWord() const {
    // The blanked label is hidden but keeps its caption, so the answer is the form used in the
    // sentence, not the headword in TokenWord.
    return m.fillInRow.CurrentWordSenLabel.Exists(CurrentWriteIndex)
               ? m.fillInRow.CurrentWordSenLabel[CurrentWriteIndex].Caption()
               : std::string();
}

bool Inside::HintRowShowsText() const {
    // The read mark, label 4, is left out: a row that holds nothing else counts as empty for the
    // banner's place.
    for (int k : {kWordLabel, kMeaningLabel, kPronLabel, kLettersLabel})
        if (!m.fillInHints.CurrentWordTextLabel[k].Caption().empty()) return true;
    return false;
}

double Inside::BannerTop() const {
    // Without hints the banner takes the height of the Chinese line. Otherwise it goes below the
    // hints: at ratio 1, a meaning label at 3000 with height 300 gives 3000 + 300 + 165 = 3465.
    if (!HintRowShowsText()) return m.sentenceChinese.SenChineseLabel.Top();
    const ui::Label& meaning = m.fillInHints.CurrentWordTextLabel[kMeaningLabel];
    return meaning.Top() + meaning.Height() + kBannerGap * m.DpiRatio;
}

void Inside::ShowFillInBanner() {
    const bool next = m.keyWordButtons.Command1.Enabled();
    const bool keyWords = m.course.WordCountLabel.Caption() != "0";
    const std::string_view endAction =
        content::ContentMenusOf(m.form2).AutoNextLesson.Checked() ? kEnterNextLesson : kBackToFirstWord;
    ui::Label& text = m.fillInElements.CurrentWordRightText();
    text.SetCaption(FillInBannerText(FillSource, next, keyWords, endAction));
    ui::PictureBox& banner = m.fillInElements.CurrentWordRightTip();
    banner.SetWidth(kBannerPad * m.DpiRatio + text.Width());
    m.tabs.CurrentWordRightBorder().SetWidth(banner.Width());
    banner.SetTop(BannerTop());
    banner.SetVisible(true);
}

void Inside::CurrentWordWriteText_Change() {
    m.NoteReadSen = false;
    ui::TextBox& box = m.fillInEntry.CurrentWordWriteText;
    const std::string typed = box.Text();
    const std::string sentenceForm = SentenceFormOfWord();
    if (!typed.empty()) {
        m.settingsElements.InputMeasureLabel().SetCaption(typed);
        ui::FitWidthToText(box, std::max(m.settingsElements.InputMeasureLabel().Width(),
                                         m.settingsElements.MinInputWidthLabel().Width()));
    }
    const AnswerCheck check = CheckAnswer(typed, sentenceForm, m.content.TokenWord);
    if (check.solved) {
        ShowFillInBanner();
        m.audio.PlayUiSound(kRightSound);
    } else {
        m.fillInElements.CurrentWordRightTip().SetVisible(false);
        if (!typed.empty()) m.audio.PlayUiSound(kTypeSound);
    }
    if (check.firstWrong) {
        // firstWrong counts from 1. With five letters typed and the second one wrong, the
        // selection starts at 1 and covers 5 - 1 = 4 characters, so the next key replaces the
        // wrong tail; FillInLetterCount keeps the one right letter.
        box.SetSelStart(*check.firstWrong - 1);
        box.SetSelLength(base::Len(typed) - (*check.firstWrong - 1));
        FillInLetterCount = *check.firstWrong - 1;
        m.audio.PlayUiSound(kWrongSound);
    }
    // Cut in one assignment: the nested check then sees the answer at the word's length.
    if (check.cutTo) {
        box.SetText(base::Left(typed, *check.cutTo));
        box.SetSelStart(*check.cutTo);
    }
    // Asks the box again instead of using `typed`, which the cut above may have outdated.
    m.fillInEntry.Command7[2].SetEnabled(!box.Text().empty());
}

void Inside::GoOnToNextWord() {
    // In a lesson without key words EnableWordCommand has switched both buttons off, and nothing
    // happens here.
    if (m.keyWordButtons.Command1.Enabled()) NextKeyWord();
    else if (m.keyWordButtons.Command6.Enabled()) LastWordNext();
}

void Inside::CurrentWordWriteText_KeyPress(int& keyAscii) {
    m.NoteReadSen = false;
    FillSource = FillByTyping;
    const bool space = dictation::FoldTypedKey(keyAscii) == ' ';
    // A space never begins an answer: one typed after the Space that went on is dropped.
    if (space && m.fillInEntry.CurrentWordWriteText.Text().empty()) {
        keyAscii = 0;
        return;
    }
    if (!space || !m.fillInElements.CurrentWordRightTip().Visible()) return;
    // The key is dropped so that the space does not land in the next word's empty box.
    keyAscii = 0;
    GoOnToNextWord();
    // A step to another word has emptied the box already; this serves the case in which no step
    // was possible.
    m.fillInEntry.CurrentWordWriteText.SetText("");
}

// --- The answer written in ---

void Inside::WriteAnswer() {
    m.fillInButtons.Command9.SetEnabled(true);
    ui::TextBox& box = m.fillInEntry.CurrentWordWriteText;
    const std::string answer = SentenceFormOfWord();
    // Setting the text runs the typing check, which raises the banner and plays the sound as for a
    // typed answer.
    box.SetText(answer);
    box.SetSelStart(base::Len(answer));
}

void Inside::AnswerOrGoOn() {
    // The first press writes the answer and so brings up the banner; the second finds the banner
    // and goes on.
    if (m.fillInElements.CurrentWordRightTip().Visible()) GoOnToNextWord();
    else if (HasPracticeWord()) WriteAnswer();
    m.fillInEntry.Command7[2].SetEnabled(!m.fillInEntry.CurrentWordWriteText.Text().empty());
    ui::Guarded([&] { m.fillInEntry.CurrentWordWriteText.SetFocus(); });
}

void Inside::Command9_Click() {
    FillSource = FillByButton;
    m.NoteReadSen = false;
    AnswerOrGoOn();
}

// --- Hints of the row ---

void Inside::LookUpPracticeWord() { m.modes.LookUpCueWord(KeyWordCursor - m.presenter.AllSenOffset); }

void Inside::TextCueOrder() {
    if (!HasPracticeWord()) return;
    // Step 0 marks a fresh series, set by ShowKeyWordSen and by step 6 below, so the letters begin
    // again from the first.
    if (OrderedHintStep == 0) FillInLetterCount = 0;
    auto& labels = m.fillInHints.CurrentWordTextLabel;
    auto empty = [&](int k) { return labels[k].Caption().empty(); };
    // The step comes from what the row still lacks, not from the step before, so hints already
    // shown through menu ticks are passed over. With meaning and letters shown and no read mark,
    // the next one is 3, reading aloud. Once the answer is written, its banner leads to 7, which
    // goes on.
    OrderedHintStep = m.fillInElements.CurrentWordRightTip().Visible() ? 7
                      : empty(kMeaningLabel)                           ? 1
                      : empty(kLettersLabel)                           ? 2
                      : empty(kReadLabel)                              ? 3
                      : empty(kPronLabel)                              ? 4
                      : empty(kWordLabel)                              ? 5
                                                                       : 6;
    LookUpPracticeWord();
    switch (OrderedHintStep) {
        // The added blanks keep the caption from being empty even if the panel has no text, so the
        // next press moves on instead of repeating this step.
        case 1: labels[kMeaningLabel].SetCaption(m.wordPanel.WordChineseTextLabel.Caption() + "  "); break;
        case 2: {
            const std::string& word = m.wordPanel.WordEnglishTextLabel.Caption();
            FillInLetterCount += 1;
            // Past the end of the word it starts again with one letter: for a four-letter word, 5
            // becomes 1.
            if (FillInLetterCount > base::Len(word)) FillInLetterCount = 1;
            labels[kLettersLabel].SetCaption(base::Left(word, FillInLetterCount) + "   ");
            break;
        }
        case 3:
            m.audio.ReadWord();
            labels[kReadLabel].SetCaption("复读");
            break;
        case 4: labels[kPronLabel].SetCaption(m.wordPanel.WordPronTextLabel.Caption() + "   "); break;
        case 5: labels[kWordLabel].SetCaption(m.wordPanel.WordEnglishTextLabel.Caption() + "  "); break;
        case 6:
            OrderedHintStep = 0;
            WriteAnswer();
            m.fillInEntry.Command7[2].SetEnabled(!m.fillInEntry.CurrentWordWriteText.Text().empty());
            break;
        default: GoOnToNextWord(); break;
    }
    SetCue();
}

void Inside::TextWordMenu() {
    m.NoteReadSen = false;
    // Kind 4 is the whole word: the first choice shows it in the row, the next one writes it in or
    // goes on. Kinds 0 to 3 are passed on as the keys F1 to F4.
    if (ChosenHintKind == 4) {
        // The menu names no source of its own: the banner keeps the action that opened it.
        if (!m.fillInHints.CurrentWordTextLabel[kWordLabel].Caption().empty()) {
            AnswerOrGoOn();
        } else if (HasPracticeWord()) {
            LookUpPracticeWord();
            m.fillInHints.CurrentWordTextLabel[kWordLabel].SetCaption(m.wordPanel.WordEnglishTextLabel.Caption() +
                                                                      "  ");
        }
    } else if (ChosenHintKind >= 0 && ChosenHintKind < 4) {
        m.modes.CueKeyDown(ui::key::F1 + ChosenHintKind);
    }
    SetCue();
}

// --- The row's layout ---

void Inside::SetCue() {
    const double r = m.DpiRatio;
    auto& labels = m.fillInHints.CurrentWordTextLabel;
    ui::Label& meaning = labels[kMeaningLabel];
    ui::Guarded([&] { meaning.SetLeft(m.wordRows.SenWordLabel[1].Left() + kRowIndent * r); });
    meaning.SetTop(m.sentenceChinese.SenChineseLabel.Top() + m.sentenceChinese.SenChineseLabel.Height() + kRowGap * r);
    const double bannerLeft = meaning.Left() - 15;
    m.fillInElements.CurrentWordRightTip().SetLeft(bannerLeft);
    m.orderingTip.OrderRightTip.SetLeft(bannerLeft);
    m.dictationElements.WriteSenDoneTip().SetLeft(bannerLeft);
    // While the hint box is shown the dictation tips are parked far to the left, at -8760 for
    // ratio 1; otherwise they line up with WriteSenDoneTip, whose place is therefore set before.
    // OpenAutoCue_Click follows the same rule.
    const double tipLeft =
        m.hintBoxFrame.WordCuePicture.Visible() ? kParkedTipLeft * r : m.dictationElements.WriteSenDoneTip().Left();
    m.dictationElements.WriteWordRightTip().SetLeft(tipLeft);
    m.dictationElements.WriteWrongTip().SetLeft(tipLeft);
    m.dictationElements.WriteWordClickTip().SetLeft(m.dictationElements.WriteWordRightTip().Left());
    // Each next label stands at the right edge of the one before, centred on it by whole twips.
    auto follow = [&](ui::Label& label, const ui::Label& before, const ui::Label& centreOn) {
        label.SetLeft(before.Left() + before.Width());
        label.SetTop(centreOn.Top() + CentredOffset(centreOn.Height(), label.Height()));
    };
    // Each label needs the final place of the one before, so the order is fixed: a meaning at 30
    // with width 600 puts the letters at 630, and letters 200 wide put the phonetic at 830.
    follow(labels[kLettersLabel], meaning, meaning);
    follow(labels[kPronLabel], labels[kLettersLabel], labels[kLettersLabel]);
    labels[kWordLabel].SetLeft(labels[kPronLabel].Left() + labels[kPronLabel].Width());
    labels[kWordLabel].SetTop(labels[kLettersLabel].Top());
    // Comes last, as BannerTop works from the meaning label's new place.
    m.fillInElements.CurrentWordRightTip().SetTop(BannerTop());
}

// --- The mouse ---

void Inside::Command7_MouseUp(int index, int button) {
    m.NoteReadSen = false;
    switch (index) {
        case 0: m.audio.ReadWord(); break;
        case 1:
            FillSource = FillByCueButton;
            if (button == ui::button::Left) TextCueOrder();
            else if (button == ui::button::Right) PopUpHintMenuUnder(m.fillInEntry.Command7[1], kMenuGap * m.DpiRatio);
            break;
        case 2:
            m.fillInEntry.CurrentWordWriteText.SetText("");
            m.fillInEntry.Command7[2].SetEnabled(false);
            break;
        case fillin::FillInElements::kFillInFirstWordSubstitute:
        case fillin::FillInElements::kRecordFirstWordSubstitute: FirstWordSubstitute_MouseUp(); break;
        default: break;
    }
    FocusAnswerBox();
}

void Inside::PopUpHintMenuUnder(const ui::Control& c, double gap) {
    const ui::PictureBox& panel = m.modePanels.CurrentWordModePicture;
    // The control's place counts from its panel, so the panel's own place is added for the menu:
    // left 200 in a panel at 50 gives 250.
    m.PopupMenu(FillInMenusOf(m.form2).WordCueMenu, 0, c.Left() + panel.Left(),
                c.Top() + c.Height() + panel.Top() + gap);
}

void Inside::CurrentWordWriteText_MouseUp(int button) {
    m.NoteReadSen = false;
    FillSource = FillByWordClick;
    dictionary::HideWordPanel(m);
    if (button == ui::button::Left) {
        AnswerOrGoOn();
    } else if (button == ui::button::Right) {
        PopUpHintMenuUnder(m.fillInEntry.CurrentWordWriteText, kMenuGap);
        ui::Guarded([&] { m.fillInEntry.CurrentWordWriteText.SetFocus(); });
    }
}

void Inside::CurrentWordSenLabel_MouseUp(int index) {
    dictionary::HideWordPanel(m);
    // Only a sentence word with the hand pointer can be chosen. GetWord takes the choice from
    // ChosenWordIndex, so that is set first. For other labels the practice word stays, but the
    // switch to word fill-in below still happens.
    if (m.wordRows.SenWordLabel.Exists(index) && m.wordRows.SenWordLabel[index].MousePointer() == ui::kHandPointer &&
        m.content.IsSentenceWord(index)) {
        m.presenter.ChosenWordIndex = index;
        GetWord();
        m.modes.LookUpCueWord(index);
        EnableWordCommand();
    }
    if (FillInMenusOf(m.form2).CurrentWordPron.Checked()) m.audio.ReadWord();
    m.ModeIndex = modes::ModeCurrentWord;
    m.modes.ModeSelect();
    FocusAnswerBox();
    const ui::Image& tab = m.tabs.TabImage[modes::ModeCurrentWord];
    m.settingsElements.TabMarkerIcon().SetLeft(tab.Left());
    m.modes.MoveTabMarker();
}

void Inside::CurrentWordTextLabel_Click() {
    // The panel may hold another word by now, so the practice word is looked up afresh before the
    // panel is shown.
    m.dictionary.CurrentWord = m.content.TokenWord;
    m.dictionary.FindCurrentWord();
    m.audio.ReadWord();
    m.dictionary.WordPictureSet();
    dictionary::ShowWordPanel(m);
    EnableWordCommand();
}

void Inside::CurrentWordModePicture_MouseDown(int button) {
    if (button == ui::button::Right) m.PopupMenu(FillInMenusOf(m.form2).CurrentWordModeSet);
    m.modes.SetModeFocus();
    dictionary::HideWordPanel(m);
}

void Inside::HideBackToFirstTipOnMove() {
    // While TipHideTimer runs, a moving mouse leaves the tip up; afterwards the next move takes it
    // away.
    if (m.contentElements.BackToFirstTip().Visible() && !m.loaderTimers.TipHideTimer().Enabled())
        m.contentElements.BackToFirstTip().SetVisible(false);
}

}  // namespace fillin
