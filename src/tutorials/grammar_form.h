#pragma once
// The grammar tutorial "语法教程" (Form5): the fixed tree of topics and items beside the text
// of the one chosen, reopened at the name last chosen (the main window's GraLesson).
#include <string>
#include <string_view>

#include "app/dialog_frame.h"
#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/rich_text_box.h"
#include "ui/shapes.h"
#include "ui/tree_view.h"

namespace app {
class MainForm;
}

namespace tutorials {

class Form5 : public ui::Form {
public:
    Form5(ui::Environment& env, app::MainForm& main);

    void Form_Load();
    void TreeView1_NodeClick(ui::TreeNode& node);

    // The node's full path from the root, captions joined by "\".
    static std::string FullPath(const ui::TreeNode& node);

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::ControlArray<ui::Shape> ModeShape{*this, "ModeShape"};
    ui::TreeView& TreeView1 = Add<ui::TreeView>("TreeView1");
    ui::RichTextBox& RichTextBox1 = Add<ui::RichTextBox>("RichTextBox1");

private:
    void AddNodes();
    // The text of a grammar name into the pane, as much of it as could be read; false when
    // it has no file. A file there that could not be read whole is told, with its name.
    bool LoadGrammarText(std::string_view name);

    app::MainForm& m;
    app::DialogFrame frame_;
};

// The two pictures of the tree (program paths): 1 a page for items, 2 a book for topics.
inline constexpr const char* kGrammarItemPicture = "\\Bitmap\\GrammarItem.gif";
inline constexpr const char* kGrammarTopicPicture = "\\Bitmap\\GrammarTopic.gif";

}  // namespace tutorials
