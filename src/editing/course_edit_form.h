#pragma once
// The course edit dialog "课程编辑" (Form14): the current lesson of a custom book gets a new
// title, in its course list, its results list and the course tree; a new book name moves
// the book's lists and folders to the new title.
#include <string>

#include "app/dialog_frame.h"
#include "editing/document_files.h"
#include "ui/button.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"
#include "ui/text_box.h"
#include "ui/timer.h"

namespace app {
class MainForm;
}

namespace editing {

class CourseEditForm : public ui::Form {
public:
    CourseEditForm(ui::Environment& env, app::MainForm& main);

    void Form_Load();
    void Command1_Click();  // "确定"
    void Timer1_Timer();

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::ControlArray<ui::Label> Label2{*this, "Label2"};
    ui::ControlArray<ui::Shape> ModeShape{*this, "ModeShape"};
    ui::TextBox& Text2 = Add<ui::TextBox>("Text2");
    ui::TextBox& Text1 = Add<ui::TextBox>("Text1");
    ui::Button& Command1 = Add<ui::Button>("Command1");
    ui::Button& Command3 = Add<ui::Button>("Command3");
    ui::Timer& Timer1 = Add<ui::Timer>("Timer1");

private:
    // Every check before anything changes; false, the learner told, when one fails.
    bool Checked(const std::string& newBook, base::StoredDocument& list, base::StoredDocument& results);
    bool WriteTitle(const base::StoredDocument& list, const base::StoredDocument& results);
    bool RenameBook(const std::string& newBook);
    void NameBook(const std::string& newBook);

    app::MainForm& m;
    app::DialogFrame frame_;
    // What the dialog opened on.
    std::string book_;
    int lesson_ = 0, node_ = 0;
    // The two lists as they were read then: one not read whole then is never written over.
    base::StoredDocument listAtOpening_, resultsAtOpening_;
};

}  // namespace editing
