#pragma once
// The sentence split dialog "句子拆分" (Form12): the current sentence cut in two at a "*" in
// its English and in its Chinese, the cut time taken from the lesson player.
#include "app/dialog_frame.h"
#include "editing/sentence_binding.h"
#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"
#include "ui/text_box.h"

namespace app {
class MainForm;
}

namespace editing {

class SplitForm : public ui::Form {
public:
    SplitForm(ui::Environment& env, app::MainForm& main);

    void Form_Load();
    void Command4_Click();  // "朗读"
    void Command5_Click();  // "语音截取"
    void Command3_Click();  // "拆分"
    // The custom book renamed (book_rename.cpp): the sentence opened on is still the one split.
    void FollowRenamedBook(const std::string& from, const std::string& to) { opened_.FollowRenamedBook(from, to); }

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::Label& Label4 = Add<ui::Label>("Label4");
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::Label& Label2 = Add<ui::Label>("Label2");
    ui::ControlArray<ui::Shape> ModeShape{*this, "ModeShape"};
    ui::TextBox& Text7 = Add<ui::TextBox>("Text7");
    ui::Label& Label3 = Add<ui::Label>("Label3");
    ui::TextBox& Text9 = Add<ui::TextBox>("Text9");
    ui::Label& Label5 = Add<ui::Label>("Label5");
    ui::Button& Command4 = Add<ui::Button>("Command4");
    ui::Button& Command5 = Add<ui::Button>("Command5");
    ui::TextBox& Text10 = Add<ui::TextBox>("Text10");
    ui::Button& Command3 = Add<ui::Button>("Command3");
    ui::Button& Command2 = Add<ui::Button>("Command2");

private:
    // The cut time as a number inside the sentence; nothing (the learner told) otherwise.
    std::optional<double> CheckedCut();

    app::MainForm& m;
    app::DialogFrame frame_;
    SentenceBinding opened_;
};

}  // namespace editing
