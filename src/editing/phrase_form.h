#pragma once
// The add-phrase dialog "添加词组" (Form13): up to three words of the current sentence,
// marked with "[" and "]", become one word of it.
#include <string>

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

class PhraseForm : public ui::Form {
public:
    PhraseForm(ui::Environment& env, app::MainForm& main);

    void Form_Load();
    void Command3_Click();  // "确定"
    // The custom book renamed (book_rename.cpp): the sentence opened on still takes the phrase.
    void FollowRenamedBook(const std::string& from, const std::string& to) { opened_.FollowRenamedBook(from, to); }

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::Label& Label2 = Add<ui::Label>("Label2");
    ui::ControlArray<ui::Shape> ModeShape{*this, "ModeShape"};
    ui::TextBox& Text4 = Add<ui::TextBox>("Text4");
    ui::Label& Label4 = Add<ui::Label>("Label4");
    ui::Button& Command3 = Add<ui::Button>("Command3");
    ui::Button& Command2 = Add<ui::Button>("Command2");

private:
    app::MainForm& m;
    app::DialogFrame frame_;
    SentenceBinding opened_;
    std::string chinese_;  // the sentence's Chinese as the dialog opened on it
};

}  // namespace editing
