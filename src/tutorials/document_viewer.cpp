/*
 * Builds the viewer's controls once in the constructor, leaves picture, scaling and centring to
 * the load event, and refills the page on every ShowPage call. A click in the text goes from the
 * caret position through LinksAtCaret to web addresses, which are handed to the desktop.
 */
#include "tutorials/document_viewer.h"
#include "app/desktop_open.h"

#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/stored_file_bounds.h"
#include "platform/services.h"
#include "tutorials/help_links.h"
#include "ui/guarded.h"

namespace tutorials {
namespace {

constexpr const char* kFirstTitle = "示例文本";

std::string UnreadablePage(std::string_view programPath) {
    return "无法打开页面文件“" + std::string(programPath) + "”，文件不存在或已损坏。";
}

}  // namespace

Form11::Form11(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form11"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face01.jpg", 11985, 9000, app::ScalingRule::TypeBased}) {
    app::BuildDialogTitle(IconImage.LoadIfMissing(24), Label1, kFirstTitle, {90, 150, 420, 180});
    IconImage[0].SetVisible(false);  // the array's template is not part of the window
    Label1.SetFontName("新宋体");
    app::PlaceCloseButton(ExitCommand, 11325);
    RichTextBox1.Move(60, 510, 11880, 8430);
    RichTextBox1.SetFontName("新宋体");
    RichTextBox1.SetFontSize(10.5);
    RichTextBox1.SetScrollBars(2);
    RichTextBox1.SetVisible(true);

    OnLoad = [this] { Form_Load(); };
    // Unloads rather than hides, so the next ShowPage has to load the window again.
    ExitCommand.Click = [this] { Unload(); };
    RichTextBox1.Click = [this] { RichTextBox1_Click(); };
}

void Form11::Form_Load() {
    frame_.LoadPicture();
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
}

void Form11::ShowPage(std::string_view title, std::string_view programPath) {
    // An already loaded window is not loaded again and so keeps its place.
    if (!IsLoaded()) Load();
    Label1.SetCaption(title);
    // Emptied first so that a failed read cannot leave the previous document under the new title.
    RichTextBox1.SetText("");
    const bool read = RichTextBox1.LoadFile(m.programFolder, programPath, app::kHelpPageBound).HasText();
    ui::Guarded([&] { Show(false, &m); });
    // Told only after the viewer is shown, with the path as the caller gave it.
    if (!read) Env().Desktop().MsgBox(UnreadablePage(programPath), ui::mb::Information, app::kTipTitle);
}

// The caret counts the characters before it, as the box's plain text counts them.
void Form11::RichTextBox1_Click() {
    for (const WebPage page : LinksAtCaret(RichTextBox1.Text(), RichTextBox1.SelStart())) {
        const std::string address = WebPageAddress(m.services.settings.get(), page);
        // A page without an address is passed over, and the remaining links still open.
        if (!address.empty()) app::OpenWithDesktop(m, address);
    }
}

}  // namespace tutorials
