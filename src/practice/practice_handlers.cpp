// The practice panels' buttons as designed, and the events whose handlers are this
// subsystem's procedures.
#include "app/controls/lesson_texts.h"
#include "app/controls/mode_panels.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_list_row_controls.h"
#include "layout/button_row.h"
#include "practice/menu_entries.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_row_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/ordering_tip_controls.h"
#include "practice/practice.h"
#include "practice/practice_elements.h"
#include "practice/practice_panel_controls.h"
#include "practice/recall_button_controls.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_row_controls.h"
#include "practice/recall_start_controls.h"
#include "practice/recall_step_controls.h"
#include "practice/translation_key_sink_controls.h"
#include "practice/translation_page_controls.h"
#include "practice/translation_reset_controls.h"

namespace practice {

namespace {

using layout::RowButton;

// These two shorten the tables below. Each table entry finds its button through a lambda that is
// given the window, so the tables themselves hold no reference to a window or a control.
ui::Button& ClickButton(app::MainForm& m, int i) { return m.recallButtons.ClickWordModeCommand[i]; }
ui::Button& OrderButton(app::MainForm& m, int i) { return m.orderingRow.OrderModeCommand[i]; }

// Sentence recall's button row and word ordering's.
const RowButton kRecallRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return m.recallSteps.WordBackCommand; }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return ClickButton(m, 1); }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return m.recallSteps.WordNextCommand; }, "下一句", 1290, true},
    {[](app::MainForm& m) -> ui::Button& { return m.recallStart.WordBegainCommand; }, nullptr, 1290},
    {[](app::MainForm& m) -> ui::Button& { return ClickButton(m, 0); }, "朗读", 2565, true},
    {[](app::MainForm& m) -> ui::Button& { return ClickButton(m, 2); }, "全显", 3840, true},
    {[](app::MainForm& m) -> ui::Button& { return m.practicePanel.WordRestCommand; }, "重置", 5115, true},
};

// The entries name OrderModeCommand's elements 0 to 5, out of index order. Buttons 1 and 5 share
// the place 15, and buttons 2 and 0 share 1290; the distinct places lie 1275 apart (15, 1290,
// 2565, 3840), as in the recall row.
const RowButton kOrderRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 1); }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 5); }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 2); }, "下一句", 1290, true},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 0); }, nullptr, 1290},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 3); }, "朗读", 2565, true},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 4); }, "重置", 3840, true},
};

}  // namespace

// Makes the array elements that kRecallRow and kOrderRow refer to: 0 to 5 for ordering, 0 to 2 for
// recall. BuildPanels counts on them and does not load them itself, so a new button in a table
// needs its index inside these ranges.
void Inside::LoadPanelControls() {
    for (int i = 0; i <= 5; ++i) m.orderingRow.OrderModeCommand.LoadIfMissing(i);
    for (int i = 0; i <= 2; ++i) m.recallButtons.ClickWordModeCommand.LoadIfMissing(i);
}

// Sets up the look of the panels once, as the first step of BindHandlers. Text2 and ShowClickLabel
// are styled through element 0 only; the other elements are not touched here.
void Inside::BuildPanels() {
    layout::BuildButtonRow(m, kRecallRow, m.modePanels.ClickWordModePicture);
    layout::BuildButtonRow(m, kOrderRow, m.modePanels.OrderModePicture);
    // The rows' English boxes: borderless and multi-line, over their reference labels.
    m.lessonTexts.Text2[0].SetMultiLine(true);
    m.lessonTexts.Text2[0].SetBorderStyle(0);
    // The rows are read and right-clicked, never typed in: no caret while one has the focus.
    m.lessonTexts.Text2[0].SetCaretHidden(true);
    m.translationReset.ResetCommand.SetCaption("重置");
    m.windowLayout.OptionCommand.SetCaption("模式");
    // The ordering choices size themselves to their text on an opaque face (the hover paints it).
    m.orderingChoices.ShowClickLabel[0].SetAutoSize(true);
    // The back colour is painted only on an opaque label, so the hover colour depends on this.
    m.orderingChoices.ShowClickLabel[0].SetBackStyle(ui::Opaque);
    // The ordering banner: its text sizes itself, its border frames it.
    m.practicePanel.OrderRightTipLabel.SetContainer(&m.orderingTip.OrderRightTip);
    m.practicePanel.OrderRightTipLabel.SetAutoSize(true);
    // The label and the border are put into the banner before they are moved, because Move counts
    // from the container's corner: (130, 90) is a margin inside the banner, not a place in the
    // window.
    m.practicePanel.OrderRightTipLabel.Move(130, 90);
    m.practicePanel.OrderRightTipBorder.SetContainer(&m.orderingTip.OrderRightTip);
    // The border takes the banner's size as it is at this moment. The banner must have its
    // designed size by now, and resizing it later means moving the border again.
    m.practicePanel.OrderRightTipBorder.Move(0, 0, m.orderingTip.OrderRightTip.Width(),
                                             m.orderingTip.OrderRightTip.Height());
    m.practicePanel.OrderRightTipLabel.SetVisible(true);
    m.practicePanel.OrderRightTipBorder.SetVisible(true);
    // The two children stay visible while the banner itself is hidden, so showing or hiding the
    // banner alone is enough to bring up or remove all three.
    m.orderingTip.OrderRightTip.SetVisible(false);
    // The next slot's marker: a small orange block.
    ui::Label& marker = m.practiceElements.OrderSlotMarker();
    marker.SetCaption("");
    // Needed for the orange to show at all, since a transparent label does not paint its back
    // colour.
    marker.SetBackStyle(ui::Opaque);
    marker.SetBackColor(ui::RGB(255, 140, 0));
    // The word list's reset link, shown while its picture shows.
    using M = app::MainControls;
    // Both the link and its picture are loaded on demand, so this works whether or not another
    // part of the program has made them already. With the picture as its container the link can
    // stay visible for good and still appears only along with the picture.
    ui::Label& reset = m.Label1.LoadIfMissing(dictionary::DictionaryElements::kWordListResetLink);
    reset.SetContainer(&m.Picture7.LoadIfMissing(dictionary::DictionaryElements::kWordListResetPicture));
    reset.SetAutoSize(true);
    reset.Move(60, 30);
    reset.SetVisible(true);
}

// Panels are built first, then each event gets a small lambda that drops the arguments its
// procedure does not need. The lambdas capture only `this`, so this object has to stay alive as
// long as the controls and menus can raise events.
void Inside::BindHandlers() {
    BuildPanels();
    PracticeMenus& practiceMenus = PracticeMenusOf(m.form2);
    practiceMenus.OrderSetChinese.Click = [this] { OrderSetChinese_Click(); };
    practiceMenus.ClickSetChinese.Click = [this] { ClickSetChinese_Click(); };
    // Items: Chinese shown (point the English), English shown, both by ear.
    practiceMenus.RSW.Click = [this](int i) { RSW_Click(i); };
    // The order matters: the sentence starts over, then the tick moves, and only then does
    // ShowClickSet sort and lay out the choices, with the new order already ticked. Item 0 sorts
    // by first letter, item 1 by length. The menus are fetched again because the lambda outlives
    // the local reference.
    practiceMenus.WordOrderTab.Click = [this](int i) {
        RestOrder();
        PracticeMenusOf(m.form2).WordOrderTab.TickOnly(i);
        ShowClickSet();
    };
    practiceMenus.WordPoint.Click = [this](int i) { WordPoint_Click(i); };

    // Translation practice.
    m.lessonTexts.ChineseTextLabel.MouseDown = [this](int i, int, int, double, double) { ChineseCell_MouseDown(i); };
    m.lessonTexts.ChinesePointLabel.MouseDown = [this](int i, int, int, double, double) { ChineseCell_MouseDown(i); };
    // A row's Chinese cell is made of two labels that share their procedures. A press is treated
    // alike on both, while release and move pass true for the text label and false for the point
    // label, so the procedures can tell which one was hit.
    m.lessonTexts.ChineseTextLabel.MouseUp = [this](int i, int, int, double, double) { ChineseCell_MouseUp(i, true); };
    m.lessonTexts.ChinesePointLabel.MouseUp = [this](int i, int, int, double, double) {
        ChineseCell_MouseUp(i, false);
    };
    m.lessonTexts.ChineseTextLabel.MouseMove = [this](int i, int, int, double, double) {
        ChineseCell_MouseMove(i, true);
    };
    m.lessonTexts.ChinesePointLabel.MouseMove = [this](int i, int, int, double, double) {
        ChineseCell_MouseMove(i, false);
    };
    m.lessonTexts.Text2.MouseDown = [this](int i, int button, int, double, double) { Text2_MouseDown(i, button); };
    // The release hands on more than the press: the shift state, and the x and y that a word
    // look-up such as LookUpWordInRow works from.
    m.lessonTexts.Text2.MouseUp = [this](int i, int button, int shift, double x, double y) {
        Text2_MouseUp(i, button, shift, x, y);
    };
    m.lessonTexts.Text2.MouseMove = [this](int i, int, int, double, double) { Text2_MouseMove(i); };
    m.lessonTexts.HornImage.MouseDown = [this](int i, int, int, double, double) { HornImage_MouseDown(i); };
    m.lessonTexts.HornImage.MouseUp = [this](int i, int button, int, double, double) { HornImage_MouseUp(i, button); };
    // Both pages get the same click and press procedures, which are not told which page was hit.
    // Mouse moves are bound for MainPicture alone, below.
    for (ui::PictureBox* page : {&m.translationPage.MainPicture, &m.translationPage.TextPicture}) {
        page->Click = [this] { MainPicture_Click(); };
        page->MouseDown = [this](int button, int, double, double) { MainPicture_MouseDown(button); };
    }
    m.translationPage.MainPicture.MouseMove = [this](int, int, double, double) { MainPicture_MouseMove(); };
    m.tabs.TextModePicture.MouseMove = [this](int, int, double, double) { TextModePicture_MouseMove(); };
    m.tabs.TextModePicture.MouseUp = [this](int, int, double, double) { TextModePicture_MouseUp(); };
    m.windowLayout.OptionCommand.Click = [this] { OptionCommand_Click(); };
    // The button runs the same procedure the other subsystems call through the face, so a change
    // to PointToRest affects both.
    m.translationReset.ResetCommand.Click = [this] { PointToRest(); };
    m.windowLayout.UpCommand.Click = [this] { UpCommand_Click(); };
    m.windowLayout.DownCommand.Click = [this] { DownCommand_Click(); };
    // The key arrives by reference but is passed on by value, so Combo1_KeyDown can act on it but
    // cannot change or swallow it.
    m.translationKeySink.Combo1.KeyDown = [this](int& key, int) { Combo1_KeyDown(key); };
    m.translationPage.MoveImage.MouseDown = [this](int, int, double x, double y) { MoveImage_MouseDown(x, y); };
    // The press records both coordinates, but a move passes only y, since the scroll bar travels
    // vertically; the button tells a drag from a plain hover.
    m.translationPage.MoveImage.MouseMove = [this](int button, int, double, double y) {
        MoveImage_MouseMove(button, y);
    };

    // Sentence recall.
    m.recallRow.ClickWordLabel.MouseDown = [this](int i, int, int, double, double) { ClickWordLabel_MouseDown(i); };
    m.recallRow.ClickWordLabel.MouseUp = [this](int i, int button, int, double, double) {
        ClickWordLabel_MouseUp(i, button);
    };
    m.recallRow.ClickWordLabel.DblClick = [this](int) { ClickWordLabel_DblClick(); };
    // Bound on the word labels as well as on the panel below, so that the tip also goes away when
    // the mouse moves across the words.
    m.recallRow.ClickWordLabel.MouseMove = [this](int, int, int, double, double) { HideBackToFirstTip(); };
    m.modePanels.ClickWordModePicture.MouseMove = [this](int, int, double, double) { HideBackToFirstTip(); };
    m.modePanels.ClickWordModePicture.Click = [this] { ClickWordModePicture_Click(); };
    m.modePanels.ClickWordModePicture.MouseDown = [this](int button, int, double, double) {
        ClickWordModePicture_MouseDown(button);
    };
    m.recallChinese.ClickWordChineseLabel.Click = [this] { ClickWordChineseLabel_Click(); };
    // One procedure serves three buttons by index: 0 reads aloud, 1 goes to the previous sentence,
    // 2 shows everything. The step and start buttons bound below are controls of their own with
    // their own procedures.
    m.recallButtons.ClickWordModeCommand.Click = [this](int i) { ClickWordModeCommand_Click(i); };
    m.recallButtons.ClickWordModeCommand.MouseDown = [this](int i, int button, int, double, double) {
        ClickWordModeCommand_MouseDown(i, button);
    };
    m.recallSteps.WordBackCommand.Click = [this] { WordBackCommand_Click(); };
    m.recallSteps.WordNextCommand.Click = [this] { WordNextCommand_Click(); };
    m.recallStart.WordBegainCommand.Click = [this] { WordBegainCommand_Click(); };
    // Raises the tip that the HideBackToFirstTip bindings take away; a new control that covers
    // part of the panel needs such a binding too.
    m.recallStart.WordBegainCommand.MouseMove = [this](int, int, double, double) { ShowBackToFirstTip(); };
    m.practicePanel.WordRestCommand.Click = [this] { ClickToRest(); };

    // The word list's point modes.
    m.wordListRows.EnglishClickLabel.Click = [this](int r) { EnglishClickLabel_Click(r); };
    m.wordListRows.ChineseClickLabel.Click = [this](int r) { ChineseClickLabel_Click(r); };
    // A click keeps the English and Chinese columns apart, but hovering depends on the row only,
    // so both columns share one procedure.
    m.wordListRows.EnglishClickLabel.MouseMove = [this](int r, int, int, double, double) { WordListCell_MouseMove(r); };
    m.wordListRows.ChineseClickLabel.MouseMove = [this](int r, int, int, double, double) { WordListCell_MouseMove(r); };

    // Word ordering.
    m.orderingChoices.ShowClickLabel.MouseDown = [this](int k, int, int, double, double) {
        ShowClickLabel_MouseDown(k);
    };
    m.orderingChoices.ShowClickLabel.MouseUp = [this](int k, int button, int, double, double) {
        ShowClickLabel_MouseUp(k, button);
    };
    m.orderingChoices.ShowClickLabel.MouseMove = [this](int k, int, int, double, double) {
        ShowClickLabel_MouseMove(k);
    };
    // Here i is a slot, counted in sentence order, whereas k above is a place among the sorted
    // choices. The two numberings differ, so one must not be used for the other.
    m.orderingSlots.OrderLabel.Click = [this](int i) { OrderLabel_Click(i); };
    // Ordering borrows recall's procedure here, so a change to how the tip is hidden reaches both
    // panels.
    m.orderingSlots.OrderLabel.MouseMove = [this](int, int, int, double, double) { HideBackToFirstTip(); };
    m.modePanels.OrderModePicture.MouseDown = [this](int button, int, double, double) {
        OrderModePicture_MouseDown(button);
    };
    m.modePanels.OrderModePicture.MouseMove = [this](int, int, double, double) { OrderModePicture_MouseMove(); };
    m.modePanels.OrderModePicture.MouseUp = [this](int, int, double, double) { OrderModePicture_MouseUp(); };
    // The index decides the action, and its meaning is fixed by kOrderRow: 1 and 5 are captioned
    // as previous sentence, 2 as next, 3 as read aloud and 4 as reset. Renumbering a button there
    // means changing the three procedures bound here too.
    m.orderingRow.OrderModeCommand.Click = [this](int i) { OrderModeCommand_Click(i); };
    m.orderingRow.OrderModeCommand.MouseDown = [this](int i, int button, int, double, double) {
        OrderModeCommand_MouseDown(i, button);
    };
    m.orderingRow.OrderModeCommand.MouseMove = [this](int i, int, int, double, double) {
        OrderModeCommand_MouseMove(i);
    };
}

}  // namespace practice
