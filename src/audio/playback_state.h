#pragma once
// The main window's playback variables: what the sentence player, the end watcher and the
// repeat timers read and write. MainForm inherits them, so every subsystem reaches them
// as m.CurrentReadCount, m.SenReadCount, ...
#include <string>

namespace audio {

struct PlaybackState {
    // Settings value of the engine: 1 backup, 2 default (the option buttons decide at run time).
    int PlayEngine = 2;
    int WmpEnable = 0;  // 1 once the player window could make its media players
    // The lesson player's position as last read, in the engine's unit.
    double GetCurrentPosition = 0;
    // Plays of the current sentence that have ended since the last fresh start.
    int CurrentReadCount = 0;
    // Length of the sentence last presented, ms, at most 20000 (no lower bound).
    double ReadInterval = 0;

    // Read counts by mode (ReadCountMenu values).
    int AllReadCount = 1, SenReadCount = 1, WriteReadCount = 1, RecordReadCount = 1,
        PenReadCount = 1, ClickReadCount = 1, OrderReadCount = 1, BackReadCount = 1,
        MiniReadCount = 1;
    // Interval codes by mode (IntervalCode values).
    double Timer5Interval = 10, Timer3Interval = 10, Timer4Interval = 10, RecordInterval = 2000,
           Timer7Interval = 10, Timer6Interval = 10, Timer9Interval = 10, Timer10Interval = 10,
           Timer12Interval = 10;
    // Word loop of word-in-sentence study.
    int WordReadCount = 1;
    int PlayStateNum = 0;

    int PlayMode = 1;  // sentence study: 1 moves on to the next sentence by itself
    std::string TM13 = "1";  // readings of the Chinese sentence
    std::string TM14 = "0";  // "1": the Chinese voice reads after the repeats
    std::string TM15 = "0";  // volume mode: "0" automatic, "1" manual
    std::string TM16 = "100";  // manual sentence volume
    std::string TM17 = "100";  // manual word volume

    int TsRead = 0;             // 1 while the English voice speaks
    bool PickReadSen = false;   // the sentence was asked for (spoken even in the word modes)
};

}  // namespace audio
