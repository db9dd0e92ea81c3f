#pragma once
// What the other subsystems call of the scores subsystem (the study and reading clocks,
// the counters of studied sentences and words, the statistics page's stars under the
// mouse), and the state they read and keep. Its inside is scores/scores.h, for scores's
// own files and tests.
#include <memory>
#include <string>

namespace app {
class MainForm;
}

namespace scores {

class Scores {
public:
    Scores(const Scores&) = delete;
    Scores& operator=(const Scores&) = delete;
    virtual ~Scores() = default;

    // Binds the events whose handlers are this subsystem's procedures and builds the
    // statistics page (called once the main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // --- Clocks and counters (clocks.cpp) ---
    // One second more of study time, total and today.
    virtual void CountStudySecond() = 0;
    // The reading clock counts the time the lesson recording actually plays: from the
    // start of each play to its pause, carried over below a second, so short and broken
    // plays add up. On: a play starts (counting goes on when it already runs); Off: the
    // play is paused; Tick: the clock's one-second timer shows the time counted so far.
    virtual void SpokenClockOn() = 0;
    virtual void SpokenClockOff() = 0;
    virtual void SpokenClockTick() = 0;
    // One finished play of the current sentence of node NodeIndex; a first play also counts
    // it as newly studied.
    virtual void SenStudyAdd() = 0;
    // One finished sound of CurrentWord; the first one also counts it as a new word.
    virtual void WordStudyAdd() = 0;

    // --- The statistics page (statistics_page.cpp) ---
    // Hovering a star shows its threshold under it.
    static bool IsStarIcon(int index);
    virtual void StarIcon_MouseMove(int index) = 0;
    // The open page stands in the middle of the window again, after the window changed size.
    virtual void CentreStatPage() = 0;

    // Kept by start-up and the settings writer.
    int StudyDate = 1;  // day number of use: 1 on the first day, never less
    // The studied sentences' and words' keys between "*" marks, saved whole by SetDat.
    std::string StudyDataText = "*";
    std::string WordDataText = "*";
    // Today's study time, the reading clock in seconds and the sentence plays.
    long long TodayStudyTime = 0, SpokenTime = 0, SpokenNum = 0, TodaySpokenTime = 0;

protected:
    Scores() = default;
};

// The scores subsystem of window `form`.
std::unique_ptr<Scores> MakeScores(app::MainForm& form);

}  // namespace scores
