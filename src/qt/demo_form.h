#pragma once
// The demonstration window shown until the program's main window is built, and
// the fixture of the front end's screen tests: Chinese and English labels, a
// page of word labels in a clipping view, a text box, a course tree, a small
// topmost tip window and a popup menu with radio bullets. It uses the ui layer
// only.
#include <string>
#include <vector>

#include "ui/ui.h"

namespace qt {

// The popup menus live on a window of their own that is never shown.
class DemoMenuForm : public ui::Form {
public:
    explicit DemoMenuForm(ui::Environment& env);
    ui::Menu& RightMenu = AddMenu("RightMenu", "右键菜单");
    ui::ControlArray<ui::Menu> PlaySpeedSet{*this, "PlaySpeedSet", &RightMenu, "正常速度"};
};

class DemoTipForm : public ui::Form {
public:
    explicit DemoTipForm(ui::Environment& env);
    ui::Shape& Shape1 = Add<ui::Shape>("Shape1");
    ui::Label& Label1 = Add<ui::Label>("Label1");
    ui::Label& Label2 = Add<ui::Label>("Label2");
    ui::Label& Label3 = Add<ui::Label>("Label3");
    // Fills the tip and lays the three labels out in a row.
    void ShowWord(const std::string& word, const std::string& phonetic, const std::string& meaning, double left,
                  double top);
};

class DemoForm : public ui::Form {
public:
    explicit DemoForm(ui::Environment& env, int wordCount = 0);

    ui::Label& TitleLabel = Add<ui::Label>("TitleLabel");
    ui::Label& ChineseLabel = Add<ui::Label>("ChineseLabel");
    ui::PictureBox& TextPicture = Add<ui::PictureBox>("TextPicture");
    ui::PictureBox& MainPicture = Add<ui::PictureBox>("MainPicture");
    ui::ControlArray<ui::Label> WordLabel{*this, "WordLabel"};
    ui::TextBox& WriteText = Add<ui::TextBox>("WriteText");
    ui::TreeView& BookTree = Add<ui::TreeView>("BookTree");
    ui::Label& StatusLabel = Add<ui::Label>("StatusLabel");

    DemoMenuForm menus;
    DemoTipForm tip;

    // Places the word labels edge to edge, wrapped to the page width.
    void LayoutPage();
    // Sets every word's font size (each re-measures itself) and lays the page out again.
    void SetWordFontSize(double points);
    int WordCount() const { return WordLabel.UBound(); }

    // What the learner did, for the tests and the status line.
    int lastClickedWord = 0;
    std::vector<int> ctrlKeysSeenByForm;
    std::vector<int> keysSeenByTextBox;
    std::string lastNode;
    int chosenSpeed = -1;

private:
    void Status(const std::string& text);
};

}  // namespace qt
