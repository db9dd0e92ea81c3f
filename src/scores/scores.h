#pragma once
// The scores subsystem: study time, points, star levels and the statistics page.
namespace app {
class MainForm;
}

namespace scores {

class Scores {
public:
    explicit Scores(app::MainForm& form) : m(form) {}
    Scores(const Scores&) = delete;
    Scores& operator=(const Scores&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    void HelpTool_Click(int index) {}  // PENDING: tools submenu: 1 voice-adjust panel, 2 phonetics, 3 grammar, 4 statistics page, 5 custom book

    void mbw() {}  // PENDING: one second more of study time, total and today
    void mbl() {}  // PENDING: one second more of reading time, total and today
    void SenStudyAdd() {}  // PENDING: counts one finished play of the current sentence
    void WordStudyAdd() {}  // PENDING: counts a word heard
private:
    app::MainForm& m;
};

}  // namespace scores
