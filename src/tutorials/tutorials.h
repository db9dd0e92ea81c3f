#pragma once
// The tutorials subsystem: the document window and the phonetic chart, opened by other
// parts of the program.
#include "ui/form.h"
#include "ui/label.h"
#include "ui/rich_text_box.h"

namespace app {
class MainForm;
}

namespace tutorials {

// The document window: the caller sets its title label and loads a document into its
// rich-text box, then shows it.
class Form11 : public ui::Form {
public:
    explicit Form11(ui::Environment& env) : ui::Form(env, "Form11") {}
    // PENDING: the window's layout, scaling and close button

    ui::Label& Label1 = Add<ui::Label>("Label1");
    ui::RichTextBox& RichTextBox1 = Add<ui::RichTextBox>("RichTextBox1");
};

// The phonetic chart window; it needs nothing from the caller.
class Form19 : public ui::Form {
public:
    explicit Form19(ui::Environment& env) : ui::Form(env, "Form19") {}
    // PENDING: the symbols and their recordings
};

class Tutorials {
public:
    explicit Tutorials(app::MainForm& form);
    Tutorials(const Tutorials&) = delete;
    Tutorials& operator=(const Tutorials&) = delete;

    // The commands of Form4's "更多" menu.
    void tsn_Click() {}  // PENDING: opens "\SETTING\question.htm" with the desktop's opener
    void DownLoadLesson_Click() {}  // PENDING: the document window "离线语音包" with "\SETTING\download.rtf"
    void WebSite_Click() {}  // PENDING: opens the home page in the browser
    void ShowGrammarTutorial() {}  // PENDING: shows the grammar tutorial window Form5, modeless, owned by the main window

    tutorials::Form11 Form11;
    tutorials::Form19 Form19;

private:
    [[maybe_unused]] app::MainForm& m;
};

}  // namespace tutorials
