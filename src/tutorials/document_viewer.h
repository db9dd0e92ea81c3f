#pragma once
// The document viewer "Form11": one help page of the program folder under a short title,
// whose link phrases open their web pages.
#include <string>
#include <string_view>

#include "app/dialog_frame.h"
#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/rich_text_box.h"

namespace app {
class MainForm;
}

namespace tutorials {

class Form11 : public ui::Form {
public:
    Form11(ui::Environment& env, app::MainForm& main);

    // The one way in: loads the viewer when it is not loaded, sets the title, replaces the
    // page by the document at the program path ("\SETTING\word.rtf") and shows the viewer
    // modeless, owned by the main window, in place when it is open. A page that is missing
    // or unreadable leaves the page empty and the learner told which file it was.
    void ShowPage(std::string_view title, std::string_view programPath);

    void Form_Load();
    // The link rule, on the caret the click left.
    void RichTextBox1_Click();

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::Label& Label1 = Add<ui::Label>("Label1");
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::RichTextBox& RichTextBox1 = Add<ui::RichTextBox>("RichTextBox1");

private:
    app::MainForm& m;
    app::DialogFrame frame_;
};

}  // namespace tutorials
