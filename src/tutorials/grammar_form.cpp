/*
 * Shows a tree of grammar topics on the left and the text of the chosen node on the right.
 * Form_Load refills the tree and reopens the name held in the main window's GraLesson. A click
 * turns the node into a path, the path into a name and the name into a file, loads that file into
 * the text pane and stores the name back in GraLesson, which is how the choice carries over to the
 * next load.
 */
#include "tutorials/grammar_form.h"

#include "app/main_form.h"
#include "app/stored_file_bounds.h"
#include "base/stored_file.h"
#include "tutorials/grammar_tree.h"
#include "tutorials/tutorials.h"
#include "ui/guarded.h"

namespace tutorials {
namespace {

constexpr const char* kProgramTitle = "Tavrilo";
constexpr const char* kNoFile = "文件不存在";
constexpr long kPaneBorder = ui::RGB(120, 155, 190);
// One-based places in the list that Form_Load hands to SetImageList, so the item picture must stay
// first there and the topic picture second.
constexpr int kItemImage = 1, kTopicImage = 2;

std::string UnreadGrammarText(std::string_view programPath, const base::StoredDocument& read) {
    return "语法文件“" + std::string(base::ShownProgramPath(programPath)) +
           (read.HasText() ? "”没有完整读出：" : "”无法打开：") + base::ReadProblemReason(read) + "。";
}

void PlacePaneFrame(ui::Shape& frame, double left, double top, double width, double height) {
    frame.Move(left, top, width, height);
    frame.SetFillStyle(0);
    frame.SetFillColor(ui::color::White);
    frame.SetBorderColor(kPaneBorder);
    frame.SetVisible(true);
    frame.ZOrder(1);
}

}  // namespace

Form5::Form5(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form5"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face01.jpg", 12000, 9000, app::ScalingRule::TypeBased}) {
    SetCaption("语法");
    app::BuildDialogTitle(IconImage, Label1, "语法教程", {120, 150, 435, 165});
    Label1[111].SetFontName("新宋体");
    // The arrays' templates are not part of the window.
    IconImage[0].SetVisible(false);
    Label1[0].SetVisible(false);
    app::PlaceCloseButton(ExitCommand, 11355);
    PlacePaneFrame(ModeShape[0], 75, 510, 3180, 8415);
    PlacePaneFrame(ModeShape.LoadIfMissing(1), 3285, 510, 8655, 8415);
    // Lies inside the first frame so that the border stays visible: the right edge is 90 + 3120 =
    // 3210 against 75 + 3180 = 3255, the bottom 540 + 8340 = 8880 against 510 + 8415 = 8925.
    TreeView1.Move(90, 540, 3120, 8340);
    TreeView1.SetFontName("新宋体");
    TreeView1.SetFontSize(9);
    // Half the usual step in, so most names fit the narrow pane without scrolling.
    TreeView1.SetIndentation(285);
    TreeView1.SetVisible(true);
    RichTextBox1.Move(3315, 540, 8580, 8205);
    RichTextBox1.SetFontName("新宋体");
    RichTextBox1.SetFontSize(9);
    RichTextBox1.SetScrollBars(2);
    RichTextBox1.SetVisible(true);

    OnLoad = [this] { Form_Load(); };
    ExitCommand.Click = [this] { Unload(); };
    TreeView1.NodeClick = [this](ui::TreeNode& node) { TreeView1_NodeClick(node); };
}

std::string Form5::FullPath(const ui::TreeNode& node) {
    std::string path = node.Text();
    // Climbs to the root and puts each caption in front, so a root node yields its caption alone.
    for (const ui::TreeNode* p = node.Parent(); p; p = p->Parent()) path = p->Text() + "\\" + path;
    return path;
}

// Each load builds the window anew: the tree, its expansion, the remembered text and the
// selection. A step that fails is passed over.
void Form5::Form_Load() {
    frame_.LoadPicture();
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
    ui::Guarded([&] {
        TreeView1.SetImageList({m.programFolder.Resolve(kGrammarItemPicture).string(),
                                m.programFolder.Resolve(kGrammarTopicPicture).string()});
    });
    // Without this a second load would add the topics to those already there.
    TreeView1.Clear();
    RichTextBox1.SetText("");
    AddNodes();
    for (int i = 1; i <= TreeView1.NodeCount(); ++i) ui::Guarded([&] { TreeView1.NodeAt(i).SetExpanded(true); });
    // The result is not used: a name without a file leaves the pane empty, as cleared above, and
    // shows no message, unlike a click.
    LoadGrammarText(m.tutorials.GraLesson);
    // A full tree has 21 + 198 = 219 nodes, so the limit of 230 does not cut the search short; the
    // smaller value keeps NodeAt within the nodes that were really added.
    const int last = std::min(TreeView1.NodeCount(), kGrammarSearchLimit);
    for (int i = 1; i <= last; ++i) {
        ui::TreeNode& node = TreeView1.NodeAt(i);
        // The topics "独立主格" and "句子的种类" each hold an item of the same caption, so two nodes give
        // one name; the search settles for the lower index.
        if (GrammarName(FullPath(node)) != m.tutorials.GraLesson) continue;
        TreeView1.SetSelectedItem(&node);
        break;
    }
}

void Form5::AddNodes() {
    for (const GrammarTopic& topic : GrammarTree()) {
        ui::TreeNode* parent = nullptr;
        ui::Guarded(
            [&] { parent = &TreeView1.Add(nullptr, ui::tvw::Last, topic.caption, topic.caption, kTopicImage); });
        for (const std::string_view item : topic.items)
            ui::Guarded([&] {
                // A topic that could not be added leaves parent null, and its items are skipped
                // rather than added at the root.
                if (parent) TreeView1.Add(parent, ui::tvw::Child, "", item, kItemImage);
            });
    }
}

// A name that could leave the grammar folder, a missing file and one that cannot be read
// all leave the pane as it was; one read in part shows what was read.
bool Form5::LoadGrammarText(std::string_view name) {
    const auto file = GrammarFile(name);
    if (!file) return false;
    const base::StoredDocument read = RichTextBox1.LoadFile(m.programFolder, *file, app::kGrammarTextBound);
    if (!read.Exists()) return false;
    // Still returns true after this message; false would make the click handler go on to say that
    // the file does not exist.
    if (!read.Whole()) Env().Desktop().MsgBox(UnreadGrammarText(*file, read), ui::mb::OkOnly, kProgramTitle);
    return true;
}

void Form5::TreeView1_NodeClick(ui::TreeNode& node) {
    const std::string name = GrammarName(FullPath(node));
    if (!LoadGrammarText(name)) Env().Desktop().MsgBox(kNoFile, ui::mb::OkOnly, kProgramTitle);
    // Stored whether or not a text was found, so the next load looks for this same node.
    m.tutorials.GraLesson = name;
}

}  // namespace tutorials
