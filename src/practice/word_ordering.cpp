// Word ordering: the sentence's words as empty slots, the same words offered as sorted
// choices that the learner clicks into the slots in sentence order, the accuracy of the
// completed sentence, the panel's buttons and its settings menu.
#include <vector>

#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "content/catalogue.h"
#include "content/face.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "layout/face.h"
#include "modes/face.h"
#include "practice/menu_entries.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/ordering_tip_controls.h"
#include "practice/practice.h"
#include "practice/practice_elements.h"
#include "practice/practice_panel_controls.h"
#include "practice/practice_rules.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "presenter/sentence_rules.h"
#include "reading/face.h"
#include "reading/page_colour.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_start_controls.h"
#include "ui/guarded.h"

namespace practice {

namespace {

// Runs the ordering exercise for one sentence. Sentence labels, slots and slot lines share the
// token index, 1 to SenWordCount, while choices are numbered 1 to BlankCount in sorted order, so a
// choice is matched to a token by caption. ShowClickSet sorts and places the choices, and
// RestOrder empties the slots and clears the score. ChooseChoice then tests each click against
// slot OrderNextWord, and OrderNextSlot moves on or, with no slot left, shows the accuracy.
// Look-ups from choices and slot labels meet in ShowWordInPanel.
constexpr std::string_view kRightSound = "\\SETTING\\Sound\\WordRight.wav";
constexpr std::string_view kWrongSound = "\\SETTING\\Sound\\wrong.wav";
constexpr int kPressStep = 15;  // the pressed look, in plain twips at any screen scale

}  // namespace

bool Inside::IsWordToken(int token) const {
    // The hand pointer is what marks a token as a word. Tokens without it get no slot to fill:
    // RestOrder shows their labels from the start.
    return m.wordRows.SenWordLabel.Exists(token) && m.wordRows.SenWordLabel[token].MousePointer() == ui::kHandPointer;
}

int Inside::FirstLabelWithCaption(const std::string& caption) const {
    // The lowest token wins when a word repeats: with "the" at 1 and 5 the result is 1. Tokens
    // start at 1, so 0 can mean no match.
    for (int i = 1; i <= m.presenter.SenWordCount && m.wordRows.SenWordLabel.Exists(i); ++i)
        if (m.wordRows.SenWordLabel[i].Caption() == caption) return i;
    return 0;
}

void Inside::PaintChoices(long colour) {
    for (int k = 1; k <= m.presenter.BlankCount && m.orderingChoices.ShowClickLabel.Exists(k); ++k)
        m.orderingChoices.ShowClickLabel[k].SetBackColor(colour);
}

// --- Sorting and laying out the choices ---

void Inside::ShowClickSet() {
    const int n = m.presenter.BlankCount;
    if (n < 1) return;
    ui::Guarded([&] {
        std::vector<std::string> captions;
        captions.reserve(std::size_t(n));
        // All captions are read before any is written back, because sorting moves words between
        // the same labels. The set of words stays the same, so this can run again after the order
        // setting changes.
        for (int k = 1; k <= n; ++k) captions.push_back(m.orderingChoices.ShowClickLabel[k].Caption());
        const ChoiceOrder order =
            PracticeMenusOf(m.form2).WordOrderTab[0].Checked() ? ChoiceOrder::ByLetters : ChoiceOrder::ByLength;
        captions = SortedChoices(std::move(captions), order);
        const double size = m.wordRows.SenWordLabel[1].Font().Size;
        for (int k = 1; k <= n; ++k) {
            ui::Label& choice = m.orderingChoices.ShowClickLabel[k];
            // Font and caption are set on auto-sizing labels before PlaceChoices runs, so the
            // labels already have their final sizes when they are laid out.
            choice.SetAutoSize(true);
            choice.SetFontSize(size);
            choice.SetCaption(captions[std::size_t(k - 1)]);
            choice.SetVisible(true);
        }
        m.layout.PlaceChoices(n);
    });
}

// --- Slots ---

void Inside::OrderNextSlot() {
    const double r = m.DpiRatio;
    bool found = false;
    // A visible line marks an empty slot. With words at 1, 2 and 4 and a non-word at 3, the search
    // from 2 skips 3 and stops at 4; from 4 it finds nothing and OrderNextWord stays at 4.
    for (int i = OrderNextWord + 1; i <= m.presenter.SenWordCount && !found; ++i) {
        if (m.orderingSlots.OrderLine.Exists(i) && m.orderingSlots.OrderLine[i].Visible()) {
            OrderNextWord = i;
            found = true;
        }
    }
    ui::Guarded([&] {
        const ui::Label& slot = m.orderingSlots.OrderLabel[OrderNextWord];
        // Puts the marker's corner 60 scaled twips left of and above the slot's centre: a slot at
        // left 1000, width 400, gives 1140 at a ratio of 1.
        m.practiceElements.OrderSlotMarker().Move(slot.Left() + slot.Width() / 2 - 60 * r,
                                                  slot.Top() + slot.Height() / 2 - 60 * r);
    });
    const int blanks = m.presenter.BlankCount;
    // With no blanks there is nothing to score, so a sentence without words never reaches the
    // banner.
    if (found || blanks <= 0) return;
    // Every slot is filled: the sentence is complete.
    ui::Guarded([&] {
        ui::Label& caption = m.practicePanel.OrderRightTipLabel;
        caption.SetCaption(OrderBannerText(OrderAccuracy(blanks, OrderWrongCount)));
        ui::PictureBox& banner = m.orderingTip.OrderRightTip;
        // The caption is set first because the banner is sized from it: a caption 1200 wide gives
        // 1460 at a ratio of 1, and the border copies that.
        banner.SetWidth(caption.Width() + 260 * r);
        m.practicePanel.OrderRightTipBorder.SetWidth(banner.Width());
        banner.SetVisible(true);
        const ui::Label& chinese = m.sentenceChinese.SenChineseLabel;
        m.practiceElements.OrderChineseLabel().SetTop(chinese.Top());
        m.practiceElements.OrderChineseCoverLabel().SetTop(chinese.Top());
        // The banner goes 138 scaled twips under the Chinese sentence: top 3000 and height 400
        // give 3538 at a ratio of 1.
        banner.SetTop(chinese.Top() + chinese.Height() + 138 * r);
    });
}

void Inside::RestOrder() {
    const double r = m.DpiRatio;
    for (int i = 1; i <= m.presenter.SenWordCount; ++i) {
        ui::Guarded([&] {
            // Exactly one of the pair is visible: the line for a word still to be placed, the
            // label for anything else. OrderNextSlot reads the lines, so this loop must come
            // before it.
            const bool word = IsWordToken(i);
            m.orderingSlots.OrderLine[i].SetVisible(word);
            m.orderingSlots.OrderLabel[i].SetVisible(!word);
        });
    }
    const int n = m.presenter.BlankCount;
    for (int k = 1; k <= n && m.orderingChoices.ShowClickLabel.Exists(k); ++k)
        m.orderingChoices.ShowClickLabel[k].SetVisible(true);
    // Zero makes the search begin at token 1.
    OrderNextWord = 0;
    OrderNextSlot();
    OrderWrongCount = 0;
    // Hidden after OrderNextSlot, which shows the banner itself when it finds no empty slot.
    m.orderingTip.OrderRightTip.SetVisible(false);
    PaintChoices(reading::PageColour(m));
    // No choice has index 0, so the next pointer move onto any choice counts as a new one.
    OrderHoverIndex = 0;
    if (n >= 1 && m.orderingChoices.ShowClickLabel.Exists(n)) {
        const ui::Label& last = m.orderingChoices.ShowClickLabel[n];
        // The Chinese line goes below the last choice: top 5000 and height 300 give 5450 at a
        // ratio of 1. Completing the sentence moves it to the sentence's own Chinese.
        const double top = last.Top() + last.Height() + 150 * r;
        m.practiceElements.OrderChineseLabel().SetTop(top);
        m.practiceElements.OrderChineseCoverLabel().SetTop(top);
    }
}

// --- The choices ---

void Inside::ShowClickLabel_MouseDown(int choice) {
    ui::Label& l = m.orderingChoices.ShowClickLabel[choice];
    l.Move(l.Left() + kPressStep, l.Top() + kPressStep);
}

void Inside::ShowClickLabel_MouseUp(int choice, int button) {
    ui::Label& l = m.orderingChoices.ShowClickLabel[choice];
    // Undone before the click is handled, so a choice that gets hidden is back in its place when
    // RestOrder shows it again.
    l.Move(l.Left() - kPressStep, l.Top() - kPressStep);
    if (button == ui::button::Left) {
        ChooseChoice(choice);
    } else if (button == ui::button::Right) {
        // A right click looks the word up and is not scored as an answer.
        const int token = FirstLabelWithCaption(l.Caption());
        if (token > 0 && IsWordToken(token)) MarkKeyWordAndShow(token);
    }
}

// A right choice fills the next slot; a wrong one is counted and stays.
void Inside::ChooseChoice(int choice) {
    dictionary::HideWordPanel(m);
    ui::Label& l = m.orderingChoices.ShowClickLabel[choice];
    // Captions are compared, not indices, so either of two choices reading "the" fits a slot for
    // "the".
    const bool right = OrderNextWord >= 1 && m.orderingSlots.OrderLabel.Exists(OrderNextWord) &&
                       l.Caption() == m.orderingSlots.OrderLabel[OrderNextWord].Caption();
    if (right) {
        l.SetVisible(false);
        ui::Label& slot = m.orderingSlots.OrderLabel[OrderNextWord];
        slot.SetBackColor(reading::PageColour(m));
        slot.SetVisible(true);
        // Hiding the line marks the slot as filled, which must happen before OrderNextSlot
        // searches.
        m.orderingSlots.OrderLine[OrderNextWord].SetVisible(false);
        // Taken before OrderNextSlot moves OrderNextWord on, so it names the slot just filled.
        m.presenter.ChosenWordIndex = OrderNextWord;
        ui::Guarded([&] { m.fillin.GetWord(); });
        OrderNextSlot();
        m.audio.PlayUiSound(kRightSound);
        return;
    }
    // The chosen word becomes the one clicked, not the one expected. OrderNextWord is unchanged,
    // so the same slot waits for another try.
    if (const int token = FirstLabelWithCaption(l.Caption()); token > 0) {
        m.presenter.ChosenWordIndex = token;
        ui::Guarded([&] { m.fillin.GetWord(); });
    }
    ++OrderWrongCount;
    m.audio.PlayUiSound(kWrongSound);
}

void Inside::ShowClickLabel_MouseMove(int choice) {
    if (choice != OrderHoverIndex) {
        PaintChoices(reading::PageColour(m));
        OrderHoverIndex = choice;
    }
    // Painted on every move, outside the test above: OrderModePicture_MouseMove clears the
    // highlight but keeps OrderHoverIndex, so coming back to the same choice must colour it again.
    m.orderingChoices.ShowClickLabel[choice].SetBackColor(m.presenterElements.EnglishCoverColorLabel().BackColor());
}

// --- The sentence's labels and the panel ---

void Inside::OrderLabel_Click(int token) {
    if (!IsWordToken(token)) return;
    content::Content& c = m.content;
    c.TokenIndex = token;
    ui::Guarded([&] { c.GetTokenWord(); });
    ui::Guarded([&] { c.SetAllKeySen(); });
    // Shift with the click also runs SetNote, except when the current book is itself a notebook.
    if (!content::IsNoteBook(m.CurrentBook) && m.modes.ShiftDown) ui::Guarded([&] { c.SetNote(); });
    ShowWordInPanel(token);
}

void Inside::OrderModePicture_MouseDown(int button) {
    if (button == ui::button::Right) m.PopupMenu(PracticeMenusOf(m.form2).OrderSet);
}

void Inside::OrderModePicture_MouseMove() {
    HideBackToFirstTip();
    // The index is 0 until a choice has been hovered; the guard covers the case of no such label.
    ui::Guarded([&] { m.orderingChoices.ShowClickLabel[OrderHoverIndex].SetBackColor(reading::PageColour(m)); });
}

void Inside::OrderGoOn() {
    // When no step forward is possible, practice goes back to the start.
    if (reading::CanStepForward(m)) m.reading.SenNextCommand_Click();
    else m.reading.SenBegainCommand_Click();
}

void Inside::OrderModePicture_MouseUp() {
    // Tested before the panel is hidden: a release that closes an open word panel does not also
    // move to another sentence. Only with the panel closed and the accuracy banner showing does it
    // go on.
    if (!dictionary::WordPanelShown(m) && m.orderingTip.OrderRightTip.Visible()) OrderGoOn();
    dictionary::HideWordPanel(m);
}

// --- Buttons and the menu ---

void Inside::OrderModeCommand_Click(int index) {
    switch (index) {
        case 0:
            // The three moves check for themselves that they are possible; otherwise the click
            // does nothing.
            if (m.sentenceStart.SenBegainCommand.Enabled()) m.reading.SenBegainCommand_Click();
            break;
        case 1:
            if (reading::CanStepBack(m)) m.reading.SenBackCommand_Click();
            break;
        case 2:
            if (reading::CanStepForward(m)) m.reading.SenNextCommand_Click();
            break;
        case 3: m.reading.SenPlayCommand_Click(); break;
        case 4: RestOrder(); break;
        case 5: ui::Guarded([&] { m.fillin.SetFristCue(); }); break;
        default: break;
    }
}

void Inside::OrderModeCommand_MouseDown(int index, int button) {
    if (index == 3 && button == ui::button::Right && !m.audio.BackupEngine())
        m.PopupMenu(audio::AudioMenusOf(m.form2).RightMenu);
}

void Inside::OrderModeCommand_MouseMove(int index) {
    if (index == 0) ShowBackToFirstTip();
}

void Inside::OrderSetChinese_Click() {
    int& check = m.presenter.OrderChineseCheck;
    const bool show = check == 0;
    // The caption offers the next action, so it reads "hide" while the Chinese is shown. The label
    // and its cover are given opposite visibility, and the check is stored as 1 for shown, 0 for
    // hidden.
    PracticeMenusOf(m.form2).OrderSetChinese.SetCaption(show ? "隐藏中文" : "显示中文");
    if (!show) m.practiceElements.OrderChineseLabel().SetMousePointer(ui::kHandPointer);
    m.practiceElements.OrderChineseLabel().SetVisible(show);
    m.practiceElements.OrderChineseCoverLabel().SetVisible(!show);
    check = show ? 1 : 0;
}

}  // namespace practice
