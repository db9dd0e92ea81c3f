#pragma once
// The bulk import dialog "批量添加句子" (Form10): a pasted text of alternating English and
// Chinese lines added, pair by pair, through the add-sentence dialog's add action.
#include <functional>
#include <string>
#include <vector>

#include "app/dialog_frame.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_rules.h"
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/range_controls.h"
#include "ui/shapes.h"
#include "ui/text_box.h"

namespace app {
class MainForm;
}

namespace editing {

class BulkImportForm : public ui::Form {
public:
    BulkImportForm(ui::Environment& env, app::MainForm& main);

    void Form_Load();
    void Option1_Click();   // "英上中下"
    void Option2_Click();   // "中上英下"
    void Label7_Click();    // the sample text
    void Command1_Click();  // the import

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::Label& Label2 = Add<ui::Label>("Label2");
    ui::Label& Label7 = Add<ui::Label>("Label7");
    ui::Line& Line1 = Add<ui::Line>("Line1");
    ui::TextBox& Text1 = Add<ui::TextBox>("Text1");
    ui::Label& Label3 = Add<ui::Label>("Label3");
    ui::OptionButton& Option1 = Add<ui::OptionButton>("Option1");
    ui::OptionButton& Option2 = Add<ui::OptionButton>("Option2");
    ui::Button& Command1 = Add<ui::Button>("Command1");
    ui::Button& Command2 = Add<ui::Button>("Command2");
    ui::Label& SenCountLabel = Add<ui::Label>("SenCountLabel");
    // How far an import has come; shown only while one runs.
    ui::ProgressBar& ImportProgress = Add<ui::ProgressBar>("ImportProgress");

private:
    bool EnglishFirst() const { return Option1.Value(); }
    void ShowOrder();
    // Restores the main window from its minimised state into the layout it had before.
    void RestoreMainWindow(bool wasMaximised);
    // Adds the pairs of lines through the add action, counting what it added and refused;
    // it stops at a pair that could not be saved (the pairs before it stay in the lesson).
    BulkTally AddPairs(const std::vector<std::string>& lines);
    using AddResult = AddSentenceForm::AddResult;
    // Each pair in the boxes of the add-sentence dialog, then `addBoxes`, tallied.
    BulkTally EachPair(const std::vector<std::string>& lines, const std::function<AddResult()>& addBoxes);
    void ShowProgress(size_t pairsDone);

    app::MainForm& m;
    app::DialogFrame frame_;
    // While an import runs the windows answer, but the dialog neither closes nor imports again.
    bool importing_ = false;
};

}  // namespace editing
