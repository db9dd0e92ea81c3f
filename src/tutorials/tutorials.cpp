#include "tutorials/tutorials.h"

#include <filesystem>

#include "app/desktop_open.h"
#include "app/main_form.h"
#include "platform/services.h"
#include "tutorials/help_links.h"

namespace tutorials {

Tutorials::Tutorials(app::MainForm& form) : Form5(form.env, form), Form11(form.env, form), Form19(form.env, form), m(form) {}

// The page is handed over as a file address built from the program folder, never as a
// command line, and only when the file exists.
void Tutorials::tsn_Click() {
    const auto page = m.programFolder.Resolve("\\SETTING\\question.htm");
    std::error_code ec;
    if (page.empty() || !std::filesystem::is_regular_file(page, ec)) return;
    app::OpenWithDesktop(m, FileAddress(page));
}

void Tutorials::DownLoadLesson_Click() { Form11.ShowPage("离线语音包", "\\SETTING\\download.rtf"); }

void Tutorials::WebSite_Click() {
    const std::string address = WebPageAddress(m.services.settings.get(), WebPage::Home);
    if (!address.empty()) app::OpenWithDesktop(m, address);
}

void Tutorials::ShowGrammarTutorial() { Form5.Show(false, &m); }

}  // namespace tutorials
