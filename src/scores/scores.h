#pragma once
// The inside of the scores subsystem: the study and reading clocks, the counters of
// studied sentences and words, and the statistics page with its points and stars, with
// their handlers, helpers and own state, for scores's own files and tests. Other
// subsystems call it through scores/face.h.
#include <cstdint>
#include <optional>

#include "scores/face.h"

namespace scores {

class Inside final : public Scores {
public:
    explicit Inside(app::MainForm& form) : m(form) {}

    // The face's procedures.
    void BindHandlers() override;
    void CountStudySecond() override;
    void SpokenClockOn() override;
    void SpokenClockOff() override;
    void SpokenClockTick() override;
    void SenStudyAdd() override;
    void WordStudyAdd() override;
    void StarIcon_MouseMove(int index) override;

    // The tools submenu: 1 the voice-adjust panel, 2 phonetics, 3 grammar, 4 the
    // statistics page, 5 the custom book dialog (0 is a submenu of its own).
    void HelpTool_Click(int index);

    // --- Clocks and counters (clocks.cpp) ---
    // One second more of reading time, total and today.
    void CountSpokenSecond();
    // The main window's own focus: the study clock runs while it has it, and on in the
    // mini player.
    void Form_GotFocus();
    void Form_LostFocus();

    // --- The statistics page (statistics_page.cpp) ---
    // One tick of each clock, the clocks stopped, the page placed and shown with its
    // figures and stars, playback paused.
    void OpenStatPage();
    void CentreStatPage() override;
    void PlaceStatPageInTheMiddle();
    // The fifteen stars from the three points cells.
    void StudyStar();

private:
    void DesignStatPage();
    // Adds the time since the last count to the reading time, whole seconds by CountSpokenSecond.
    void CountSpokenTime();
    std::optional<std::int64_t> spokenSinceMs_;  // the clock's moment of the last count while a play runs
    std::int64_t spokenCarryMs_ = 0;             // played time not yet a whole second
    void FillStatFigures();

    app::MainForm& m;
};

// The inside of `scores`, which MakeScores built (for scores's own tests).
inline Inside& InsideOf(Scores& scores) { return static_cast<Inside&>(scores); }

}  // namespace scores
