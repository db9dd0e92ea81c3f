/*
 * Builds a sample window with its popup menu and tip, and wires their events to handlers that
 * record what happened and mostly report it in the status line. The constructor sets up the
 * controls, loads the word labels from a repeating sentence and has LayoutPage flow them over the
 * page. The menus and the tip are forms of their own, held as members, so they live as long as the
 * main form.
 */
#include "qt/demo_form.h"

#include <algorithm>

namespace qt {
namespace {

// Spaces and punctuation are tokens too, since labels laid edge to edge add no gap of their own.
const char* const kSentence[] = {"Good", " ", "morning", ",",  " ", "how",  " ", "are", " ",     "you", " ",   "today",
                                 "?",    " ", "I",       "'m", " ", "fine", ",", " ",   "thank", " ",   "you", "."};
constexpr int kSentenceTokens = int(std::size(kSentence));

}  // namespace

DemoMenuForm::DemoMenuForm(ui::Environment& env) : ui::Form(env, "DemoMenuForm") {
    PlaySpeedSet.Load(1).SetCaption("慢速");
    PlaySpeedSet.Load(2).SetCaption("快速");
    // Element 0 is not loaded here: it comes with the array and carries the caption given in its
    // declaration.
    for (int i = 0; i <= 2; ++i) {
        PlaySpeedSet[i].SetVisible(true);
        PlaySpeedSet[i].SetRadioLook(true);
    }
    PlaySpeedSet[0].SetChecked(true);
}

DemoTipForm::DemoTipForm(ui::Environment& env) : ui::Form(env, "DemoTipForm") {
    SetBorderStyle(0);
    SetShowInTaskbar(false);
    SetTopMost(true);
    SetShowsWithoutActivating(true);  // a tip: the keyboard stays where the learner types
    SetBackColor(ui::RGB(255, 255, 225));
    Move(0, 0, 8265, 390);
    Shape1.Move(0, 0, 8265, 390);
    Shape1.SetBorderColor(ui::RGB(64, 64, 64));
    for (ui::Label* l : {&Label1, &Label2, &Label3}) {
        l->SetAutoSize(true);
        l->SetBackStyle(ui::Transparent);
    }
    Label1.SetFont({"Times New Roman", 12});
    Label2.SetFont({"pron", 9.75, true});
    Label3.SetFont({"新宋体", 9});
    Label1.Move(135, 45);
    Label2.Move(930, 75);
    Label3.Move(1800, 105);
}

void DemoTipForm::ShowWord(const std::string& word, const std::string& phonetic, const std::string& meaning,
                           double left, double top) {
    // The captions go first because the labels size themselves to their text, and the positions
    // below are worked out from those widths.
    Label1.SetCaption(word);
    Label2.SetCaption("[" + phonetic + "]");
    Label3.SetCaption(meaning);
    // Each label starts 60 units after the one before: with Label1 at 135 and 600 wide, Label2
    // starts at 795.
    Label2.SetLeft(Label1.Left() + Label1.Width() + 60);
    Label3.SetLeft(Label2.Left() + Label2.Width() + 60);
    Move(left, top, Label3.Left() + Label3.Width() + 60);
    // The frame follows the form's new size, so it has to come after the form's Move.
    Shape1.Move(0, 0, Width(), Height());
    Show();
}

DemoForm::DemoForm(ui::Environment& env, int wordCount) : ui::Form(env, "DemoForm"), menus(env), tip(env) {
    SetCaption("Tavrilo");
    SetBackColor(ui::RGB(236, 242, 250));
    SetKeyPreview(true);
    Move(1500, 1500, 9600, 7200);

    TitleLabel.SetFont({"Times New Roman", 16, true});
    TitleLabel.SetAutoSize(true);
    TitleLabel.SetBackStyle(ui::Transparent);
    TitleLabel.SetForeColor(ui::RGB(1, 76, 182));
    TitleLabel.SetCaption("Everyday English, lesson 1");
    TitleLabel.Move(240, 180);

    ChineseLabel.SetFont({"新宋体", 12});
    ChineseLabel.SetAutoSize(true);
    ChineseLabel.SetBackStyle(ui::Transparent);
    ChineseLabel.SetCaption("早上好，你今天好吗？我很好，谢谢。");
    ChineseLabel.Move(240, 660);

    // The page scrolls inside its view; the view clips it.
    TextPicture.Move(240, 1140, 5640, 3600);
    TextPicture.SetBackColor(ui::color::White);
    MainPicture.SetContainer(&TextPicture);
    MainPicture.SetBorderStyle(0);
    MainPicture.SetBackColor(ui::color::White);
    MainPicture.Move(0, 0, 5280, 3600);

    // Element 0 is the pattern and never a word: it stays hidden, the words start at 1, and
    // LayoutPage takes the line height from it.
    ui::Label& tpl = WordLabel[0];
    tpl.SetContainer(&MainPicture);
    tpl.SetFont({"Times New Roman", 14});
    tpl.SetAutoSize(true);
    tpl.SetBackStyle(ui::Transparent);
    tpl.SetMousePointer(ui::kHandPointer);
    tpl.SetCaption("r");
    tpl.SetVisible(false);
    // Zero or a negative count means the sentence twice: 24 tokens give 48 labels.
    const int words = wordCount > 0 ? wordCount : kSentenceTokens * 2;
    for (int i = 1; i <= words; ++i) {
        ui::Label& l = WordLabel.Load(i);
        // Label 1 takes token 0, and label 25 wraps round to token 0 again, since 24 % 24 is 0.
        l.SetCaption(kSentence[(i - 1) % kSentenceTokens]);
        l.SetVisible(true);
    }
    WordLabel.Click = [this](int i) {
        lastClickedWord = i;
        Status("点击了单词：" + WordLabel[i].Caption());
    };
    // Needs the page width and the captions set above, as wrapping depends on both.
    LayoutPage();

    WriteText.Move(240, 4920, 5640, 375);
    WriteText.SetFont({"Times New Roman", 12});
    WriteText.KeyDown = [this](int& key, int) { keysSeenByTextBox.push_back(key); };
    WriteText.Change = [this] { Status("输入：" + WriteText.Text()); };

    BookTree.Move(6120, 1140, 3120, 3600);
    BookTree.SetFont({"新宋体", 10.5});
    BookTree.Add("book", "初级英语");
    BookTree.Add("book", ui::tvw::Child, "l1", "第一课 问候");
    BookTree.Add("book", ui::tvw::Child, "l2", "第二课 购物");
    BookTree.Add("more", "日常口语");
    BookTree.Node("book")->SetExpanded(true);
    BookTree.NodeClick = [this](ui::TreeNode& n) {
        lastNode = n.Key();
        Status("课程：" + n.Text());
    };

    StatusLabel.SetFont({"新宋体", 10.5});
    StatusLabel.SetBackStyle(ui::Transparent);
    StatusLabel.Move(240, 5520, 9000, 300);
    StatusLabel.SetCaption("右键打开菜单，Ctrl+键由窗口先收到");

    // With key preview on, the form gets keys before the focused control; the handler records the
    // key and leaves it unchanged for the text box.
    KeyDown = [this](int& key, int shift) {
        if (shift & ui::shift::Ctrl) ctrlKeysSeenByForm.push_back(key);
    };
    MouseUp = [this](int button, int, double, double) {
        if (button == ui::button::Right) PopupMenu(menus.RightMenu);
    };
    menus.PlaySpeedSet.Click = [this](int i) {
        chosenSpeed = i;
        // The menu items do not exclude one another here, so the handler checks the chosen one and
        // unchecks the others.
        for (auto& item : menus.PlaySpeedSet) item.SetChecked(item.Index() == i);
        Status("速度：" + menus.PlaySpeedSet[i].Caption());
    };
}

void DemoForm::LayoutPage() {
    const double width = MainPicture.Width();
    const double lineHeight = WordLabel[0].Height();
    double x = 0, y = 0;
    for (int i = 1; i <= WordLabel.UBound(); ++i) {
        ui::Label& l = WordLabel[i];
        // On a page 5280 wide, a 400-wide label at x = 5000 would end at 5400 and wraps; one
        // ending at exactly 5280 stays. The x > 0 test keeps a label wider than the page from
        // leaving an empty line above it.
        if (x > 0 && x + l.Width() > width) {
            x = 0;
            y += lineHeight;
        }
        l.Move(x, y);
        x += l.Width();
    }
    // The page is never shorter than its view, so a few words still leave it filled; longer text
    // makes it grow by whole lines.
    MainPicture.SetHeight(std::max(TextPicture.ScaleHeight(), y + lineHeight));
}

void DemoForm::SetWordFontSize(double points) {
    for (auto& l : WordLabel) l.SetFontSize(points);
    // The new font changes widths and line height, so the old positions no longer fit.
    LayoutPage();
}

void DemoForm::Status(const std::string& text) { StatusLabel.SetCaption(text); }

}  // namespace qt
