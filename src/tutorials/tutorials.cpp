#include "tutorials/tutorials.h"

#include <filesystem>
#include <utility>

#include "app/desktop_open.h"
#include "app/main_form.h"
#include "platform/services.h"
#include "tutorials/document_viewer.h"
#include "tutorials/grammar_form.h"
#include "tutorials/help_links.h"
#include "tutorials/phonetic_chart.h"

namespace tutorials {

std::unique_ptr<Tutorials> MakeTutorials(app::MainForm& form) { return std::make_unique<Inside>(form); }

// Built before the face, which names them, so its references bind to whole windows.
struct Inside::Windows {
    explicit Windows(app::MainForm& form) : Form5(form.env, form), Form11(form.env, form), Form19(form.env, form) {}

    tutorials::Form5 Form5;
    tutorials::Form11 Form11;
    tutorials::Form19 Form19;
};

Inside::Inside(app::MainForm& form) : Inside(form, std::make_unique<Windows>(form)) {}

Inside::Inside(app::MainForm& form, std::unique_ptr<Windows> windows)
    : Tutorials(windows->Form5, windows->Form11, windows->Form19), windows_(std::move(windows)), m(form) {}

Inside::~Inside() = default;

// The page is handed over as a file address built from the program folder, never as a
// command line, and only when the file exists.
void Inside::tsn_Click() {
    const auto page = m.programFolder.Resolve("\\SETTING\\question.htm");
    std::error_code ec;
    if (page.empty() || !std::filesystem::is_regular_file(page, ec)) return;
    app::OpenWithDesktop(m, FileAddress(page));
}

void Inside::DownLoadLesson_Click() { Form11.ShowPage("离线语音包", "\\SETTING\\download.rtf"); }

void Inside::WebSite_Click() {
    const std::string address = WebPageAddress(m.services.settings.get(), WebPage::Home);
    if (!address.empty()) app::OpenWithDesktop(m, address);
}

void Inside::ShowGrammarTutorial() { Form5.Show(false, &m); }

}  // namespace tutorials
