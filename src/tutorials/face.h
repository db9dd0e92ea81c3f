#pragma once
// What the other subsystems call of the tutorials subsystem (the commands of the "更多"
// menu, the grammar tutorial), the windows they reach and the state they keep. Its
// inside is tutorials/tutorials.h, for tutorials's own files and tests.
#include <memory>
#include <string>

namespace app {
class MainForm;
}

namespace tutorials {

class Form5;
class Form11;
class Form19;

class Tutorials {
public:
    Tutorials(const Tutorials&) = delete;
    Tutorials& operator=(const Tutorials&) = delete;
    virtual ~Tutorials() = default;

    // The commands of Form4's "更多" menu.
    // The local question page "\SETTING\question.htm" in the browser, when it is there.
    virtual void tsn_Click() = 0;
    // The viewer on the offline voice pack page.
    virtual void DownLoadLesson_Click() = 0;
    // The home page in the browser.
    virtual void WebSite_Click() = 0;
    // The grammar tutorial, modeless and owned by the main window.
    virtual void ShowGrammarTutorial() = 0;

    // The grammar name last chosen in the grammar tutorial, kept in the settings file.
    std::string GraLesson;

    // The windows of this subsystem, which its inside owns; a caller that reaches into one
    // includes the window's header (tutorials/grammar_form.h, document_viewer.h,
    // phonetic_chart.h).
    tutorials::Form5& Form5;
    tutorials::Form11& Form11;
    tutorials::Form19& Form19;

protected:
    Tutorials(tutorials::Form5& form5, tutorials::Form11& form11, tutorials::Form19& form19)
        : Form5(form5), Form11(form11), Form19(form19) {}
};

// The tutorials subsystem of window `form`.
std::unique_ptr<Tutorials> MakeTutorials(app::MainForm& form);

}  // namespace tutorials
