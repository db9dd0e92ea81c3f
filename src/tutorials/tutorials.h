#pragma once
// The tutorials subsystem: the grammar tutorial, the phonetic chart, the document viewer
// with the help pages, and the commands of the "更多" menu.
#include <string>

#include "tutorials/document_viewer.h"
#include "tutorials/grammar_form.h"
#include "tutorials/phonetic_chart.h"

namespace app {
class MainForm;
}

namespace tutorials {

class Tutorials {
public:
    explicit Tutorials(app::MainForm& form);
    Tutorials(const Tutorials&) = delete;
    Tutorials& operator=(const Tutorials&) = delete;

    // The commands of Form4's "更多" menu.
    // The local question page "\SETTING\question.htm" in the browser, when it is there.
    void tsn_Click();
    // The viewer on the offline voice pack page.
    void DownLoadLesson_Click();
    // The home page in the browser.
    void WebSite_Click();
    // The grammar tutorial, modeless and owned by the main window.
    void ShowGrammarTutorial();

    // The grammar name last chosen in the grammar tutorial, kept in the settings file.
    std::string GraLesson;

    tutorials::Form5 Form5;
    tutorials::Form11 Form11;
    tutorials::Form19 Form19;

private:
    app::MainForm& m;
};

}  // namespace tutorials
