// The practice panels' buttons as designed, and the events whose handlers are this
// subsystem's procedures.
#include "app/main_form.h"
#include "layout/button_row.h"
#include "menus/form2.h"
#include "practice/practice.h"

namespace practice {

namespace {

using layout::RowButton;

ui::Button& ClickButton(app::MainForm& m, int i) { return m.ClickWordModeCommand[i]; }
ui::Button& OrderButton(app::MainForm& m, int i) { return m.OrderModeCommand[i]; }

// Sentence recall's button row and word ordering's.
const RowButton kRecallRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return m.WordBackCommand; }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return ClickButton(m, 1); }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return m.WordNextCommand; }, "下一句", 1290, true},
    {[](app::MainForm& m) -> ui::Button& { return m.WordBegainCommand; }, nullptr, 1290},
    {[](app::MainForm& m) -> ui::Button& { return ClickButton(m, 0); }, "朗读", 2565, true},
    {[](app::MainForm& m) -> ui::Button& { return ClickButton(m, 2); }, "全显", 3840, true},
    {[](app::MainForm& m) -> ui::Button& { return m.WordRestCommand; }, "重置", 5115, true},
};

const RowButton kOrderRow[] = {
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 1); }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 5); }, "上一句", 15},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 2); }, "下一句", 1290, true},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 0); }, nullptr, 1290},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 3); }, "朗读", 2565, true},
    {[](app::MainForm& m) -> ui::Button& { return OrderButton(m, 4); }, "重置", 3840, true},
};

}  // namespace

void Practice::LoadPanelControls() {
    for (int i = 0; i <= 5; ++i) m.OrderModeCommand.LoadIfMissing(i);
    for (int i = 0; i <= 2; ++i) m.ClickWordModeCommand.LoadIfMissing(i);
}

void Practice::BuildPanels() {
    layout::BuildButtonRow(m, kRecallRow, m.ClickWordModePicture);
    layout::BuildButtonRow(m, kOrderRow, m.OrderModePicture);
    // The rows' English boxes: borderless and multi-line, over their reference labels.
    m.Text2[0].SetMultiLine(true);
    m.Text2[0].SetBorderStyle(0);
    // The rows are read and right-clicked, never typed in: no caret while one has the focus.
    m.Text2[0].SetCaretHidden(true);
    m.ResetCommand.SetCaption("重置");
    m.OptionCommand.SetCaption("模式");
    // The ordering choices size themselves to their text on an opaque face (the hover paints it).
    m.ShowClickLabel[0].SetAutoSize(true);
    m.ShowClickLabel[0].SetBackStyle(ui::Opaque);
    // The ordering banner: its text sizes itself, its border frames it.
    m.OrderRightTipLabel.SetContainer(&m.OrderRightTip);
    m.OrderRightTipLabel.SetAutoSize(true);
    m.OrderRightTipLabel.Move(130, 90);
    m.OrderRightTipBorder.SetContainer(&m.OrderRightTip);
    m.OrderRightTipBorder.Move(0, 0, m.OrderRightTip.Width(), m.OrderRightTip.Height());
    m.OrderRightTipLabel.SetVisible(true);
    m.OrderRightTipBorder.SetVisible(true);
    m.OrderRightTip.SetVisible(false);
    // The next slot's marker: a small orange block.
    ui::Label& marker = m.OrderSlotMarker();
    marker.SetCaption("");
    marker.SetBackStyle(ui::Opaque);
    marker.SetBackColor(ui::RGB(255, 140, 0));
    // The word list's reset link, shown while its picture shows.
    using M = app::MainControls;
    ui::Label& reset = m.Label1.LoadIfMissing(M::kWordListResetLink);
    reset.SetContainer(&m.Picture7.LoadIfMissing(M::kWordListResetPicture));
    reset.SetAutoSize(true);
    reset.Move(60, 30);
    reset.SetVisible(true);
}

void Practice::BindHandlers() {
    BuildPanels();
    menus::Form2& menu = m.form2;
    menu.OrderSetChinese.Click = [this] { OrderSetChinese_Click(); };
    menu.ClickSetChinese.Click = [this] { ClickSetChinese_Click(); };

    // Translation practice.
    m.ChineseTextLabel.MouseDown = [this](int i, int, int, double, double) { ChineseCell_MouseDown(i); };
    m.ChinesePointLabel.MouseDown = [this](int i, int, int, double, double) { ChineseCell_MouseDown(i); };
    m.ChineseTextLabel.MouseUp = [this](int i, int, int, double, double) { ChineseCell_MouseUp(i, true); };
    m.ChinesePointLabel.MouseUp = [this](int i, int, int, double, double) { ChineseCell_MouseUp(i, false); };
    m.ChineseTextLabel.MouseMove = [this](int i, int, int, double, double) { ChineseCell_MouseMove(i, true); };
    m.ChinesePointLabel.MouseMove = [this](int i, int, int, double, double) { ChineseCell_MouseMove(i, false); };
    m.Text2.MouseDown = [this](int i, int button, int, double, double) { Text2_MouseDown(i, button); };
    m.Text2.MouseUp = [this](int i, int button, int shift, double x, double y) { Text2_MouseUp(i, button, shift, x, y); };
    m.Text2.MouseMove = [this](int i, int, int, double, double) { Text2_MouseMove(i); };
    m.HornImage.MouseDown = [this](int i, int, int, double, double) { HornImage_MouseDown(i); };
    m.HornImage.MouseUp = [this](int i, int button, int, double, double) { HornImage_MouseUp(i, button); };
    for (ui::PictureBox* page : {&m.MainPicture, &m.TextPicture}) {
        page->Click = [this] { MainPicture_Click(); };
        page->MouseDown = [this](int button, int, double, double) { MainPicture_MouseDown(button); };
    }
    m.MainPicture.MouseMove = [this](int, int, double, double) { MainPicture_MouseMove(); };
    m.TextModePicture.MouseMove = [this](int, int, double, double) { TextModePicture_MouseMove(); };
    m.TextModePicture.MouseUp = [this](int, int, double, double) { TextModePicture_MouseUp(); };
    m.OptionCommand.Click = [this] { OptionCommand_Click(); };
    m.ResetCommand.Click = [this] { PointToRest(); };
    m.UpCommand.Click = [this] { UpCommand_Click(); };
    m.DownCommand.Click = [this] { DownCommand_Click(); };
    m.Combo1.KeyDown = [this](int& key, int) { Combo1_KeyDown(key); };
    m.MoveImage.MouseDown = [this](int, int, double x, double y) { MoveImage_MouseDown(x, y); };
    m.MoveImage.MouseMove = [this](int button, int, double, double y) { MoveImage_MouseMove(button, y); };

    // Sentence recall.
    m.ClickWordLabel.MouseDown = [this](int i, int, int, double, double) { ClickWordLabel_MouseDown(i); };
    m.ClickWordLabel.MouseUp = [this](int i, int button, int, double, double) { ClickWordLabel_MouseUp(i, button); };
    m.ClickWordLabel.DblClick = [this](int) { ClickWordLabel_DblClick(); };
    m.ClickWordLabel.MouseMove = [this](int, int, int, double, double) { HideBackToFirstTip(); };
    m.ClickWordModePicture.MouseMove = [this](int, int, double, double) { HideBackToFirstTip(); };
    m.ClickWordModePicture.Click = [this] { ClickWordModePicture_Click(); };
    m.ClickWordModePicture.MouseDown = [this](int button, int, double, double) { ClickWordModePicture_MouseDown(button); };
    m.ClickWordChineseLabel.Click = [this] { ClickWordChineseLabel_Click(); };
    m.ClickWordModeCommand.Click = [this](int i) { ClickWordModeCommand_Click(i); };
    m.ClickWordModeCommand.MouseDown = [this](int i, int button, int, double, double) {
        ClickWordModeCommand_MouseDown(i, button);
    };
    m.WordBackCommand.Click = [this] { WordBackCommand_Click(); };
    m.WordNextCommand.Click = [this] { WordNextCommand_Click(); };
    m.WordBegainCommand.Click = [this] { WordBegainCommand_Click(); };
    m.WordBegainCommand.MouseMove = [this](int, int, double, double) { ShowBackToFirstTip(); };
    m.WordRestCommand.Click = [this] { ClickToRest(); };

    // The word list's point modes.
    m.EnglishClickLabel.Click = [this](int r) { EnglishClickLabel_Click(r); };
    m.ChineseClickLabel.Click = [this](int r) { ChineseClickLabel_Click(r); };
    m.EnglishClickLabel.MouseMove = [this](int r, int, int, double, double) { WordListCell_MouseMove(r); };
    m.ChineseClickLabel.MouseMove = [this](int r, int, int, double, double) { WordListCell_MouseMove(r); };

    // Word ordering.
    m.ShowClickLabel.MouseDown = [this](int k, int, int, double, double) { ShowClickLabel_MouseDown(k); };
    m.ShowClickLabel.MouseUp = [this](int k, int button, int, double, double) { ShowClickLabel_MouseUp(k, button); };
    m.ShowClickLabel.MouseMove = [this](int k, int, int, double, double) { ShowClickLabel_MouseMove(k); };
    m.OrderLabel.Click = [this](int i) { OrderLabel_Click(i); };
    m.OrderLabel.MouseMove = [this](int, int, int, double, double) { HideBackToFirstTip(); };
    m.OrderModePicture.MouseDown = [this](int button, int, double, double) { OrderModePicture_MouseDown(button); };
    m.OrderModePicture.MouseMove = [this](int, int, double, double) { OrderModePicture_MouseMove(); };
    m.OrderModePicture.MouseUp = [this](int, int, double, double) { OrderModePicture_MouseUp(); };
    m.OrderModeCommand.Click = [this](int i) { OrderModeCommand_Click(i); };
    m.OrderModeCommand.MouseDown = [this](int i, int button, int, double, double) {
        OrderModeCommand_MouseDown(i, button);
    };
    m.OrderModeCommand.MouseMove = [this](int i, int, int, double, double) { OrderModeCommand_MouseMove(i); };
}

}  // namespace practice
