#pragma once
#include <cstdint>
#include <optional>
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
    void CountStudySecond();
    void CountSpokenSecond();
    // The reading clock counts the time the lesson recording actually plays: from the
    // start of each play to its pause, carried over below a second, so short and broken
    // plays add up. On: a play starts (counting goes on when it already runs); Off: the
    // play is paused; Tick: the clock's one-second timer shows the time counted so far.
    void SpokenClockOn();
    void SpokenClockOff();
    void SpokenClockTick();
    // One finished play of the current sentence of node NodeIndex; a first play also counts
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
    // Adds the time since the last count to the reading time, whole seconds by CountSpokenSecond.
    void CountSpokenTime();
    std::optional<std::int64_t> spokenSinceMs_;  // the clock's moment of the last count while a play runs
    std::int64_t spokenCarryMs_ = 0;             // played time not yet a whole second
    void FillStatFigures();

    app::MainForm& m;
};

}  // namespace scores
