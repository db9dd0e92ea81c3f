#pragma once
#include <string>

// The scores subsystem: the study and reading clocks, the counters of studied sentences
// and words, and the statistics page with its points and stars.
namespace app {
class MainForm;
}

namespace scores {

class Scores {
public:
    explicit Scores(app::MainForm& form) : m(form) {}
    Scores(const Scores&) = delete;
    Scores& operator=(const Scores&) = delete;

    // Binds the events whose handlers are this subsystem's procedures and builds the
    // statistics page (called once the main window and every subsystem exist).
    void BindHandlers();

    // The tools submenu: 1 the voice-adjust panel, 2 phonetics, 3 grammar, 4 the
    // statistics page, 5 the custom book dialog (0 is a submenu of its own).
    void HelpTool_Click(int index);

    // --- Clocks and counters (clocks.cpp) ---
    // One second more of study time, and of reading time, total and today.
    void mbw();
    void mbl();
    // One finished play of sentence SenIndex of node NodeIndex; a first play also counts
    // it as newly studied.
    void SenStudyAdd();
    // One finished sound of CurrentWord; the first one also counts it as a new word.
    void WordStudyAdd();
    // The main window's own focus: the study clock runs while it has it, and on in the
    // mini player.
    void Form_GotFocus();
    void Form_LostFocus();

    // --- The statistics page (statistics_page.cpp) ---
    // One tick of each clock, the clocks stopped, the page placed and shown with its
    // figures and stars, playback paused.
    void OpenStatPage();
    // The fifteen stars from the three points cells.
    void StudyStar();
    // Hovering a star shows its threshold under it.
    static bool IsStarIcon(int index);
    void StarIcon_MouseMove(int index);

    // Kept by start-up and the settings writer.
    int StudyDate = 1;  // day number of use: 1 on the first day, never less
    // The studied sentences' and words' keys between "*" marks, saved whole by SetDat.
    std::string StudyDataText = "*";
    std::string WordDataText = "*";
    // Today's study time, the reading clock in seconds and the sentence plays.
    long long TodayStudyTime = 0, SpokenTime = 0, SpokenNum = 0, TodaySpokenTime = 0;

private:
    void DesignStatPage();
    void FillStatFigures();

    app::MainForm& m;
};

}  // namespace scores
