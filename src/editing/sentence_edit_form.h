#pragma once
// The sentence edit dialog "句子修改" (Form6): the English and Chinese of the current
// sentence, corrected and stored in its record, the rest of the record kept. The sentence
// presenter refills it at every sentence, so it always edits the sentence that is current.
#include "app/dialog_frame.h"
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

class SentenceEditForm : public ui::Form {
public:
    SentenceEditForm(ui::Environment& env, app::MainForm& main);

    // Where the close button parks the dialog, out of sight but loaded.
    static constexpr double kParkedTop = -8560;

    void Form_Load();
    void Command1_Click();     // "确定"
    void Command2_Click();     // "取消": unloads, dropping what was typed
    void ExitCommand_Click();  // hides the dialog and parks it above the screen, keeping what was typed
    // The boxes take the current sentence (the presenter calls this at every sentence).
    void Fill(const std::string& english, const std::string& chinese);

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::ControlArray<ui::Shape> ModeShape{*this, "ModeShape"};
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::Label& Label2 = Add<ui::Label>("Label2");
    ui::TextBox& Text2 = Add<ui::TextBox>("Text2");
    ui::Label& Label3 = Add<ui::Label>("Label3");
    ui::TextBox& Text3 = Add<ui::TextBox>("Text3");
    ui::Label& Label4 = Add<ui::Label>("Label4");
    ui::Button& Command1 = Add<ui::Button>("Command1");
    ui::Button& Command2 = Add<ui::Button>("Command2");

private:
    app::MainForm& m;
    app::DialogFrame frame_;
};

}  // namespace editing
