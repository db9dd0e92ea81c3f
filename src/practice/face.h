#pragma once
// What the other subsystems call of the practice subsystem (translation practice's point
// modes, sentence recall's reset and timer, the word list's point modes, word ordering's
// choices and slots), and the state they read. Its inside is practice/practice.h, for
// practice's own files and tests.
#include <memory>

namespace app {
class MainForm;
}

namespace practice {

class Practice {
public:
    Practice(const Practice&) = delete;
    Practice& operator=(const Practice&) = delete;
    virtual ~Practice() = default;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // --- Translation practice (translation.cpp) ---
    virtual void PointChinese() = 0;         // point mode 1: the Chinese covered
    virtual void PointEnglish() = 0;         // point mode 2: the English covered
    virtual void PointEnglishChinese() = 0;  // point mode 3: both covered
    // The covers of the point mode in force put back on every row, the rows to the top.
    virtual void PointToRest() = 0;
    virtual void RSW_Click(int index) = 0;  // the point-mode menu

    // --- Sentence recall (sentence_recall.cpp) ---
    virtual void ClickToRest() = 0;
    virtual void ClickRestTimer_Timer() = 0;

    // --- Word-list point modes (word_list_modes.cpp) ---
    virtual void ListMode() = 0;
    virtual void WordPoint_Click(int index) = 0;

    // --- Word ordering (word_ordering.cpp) ---
    virtual void ShowClickSet() = 0;   // sorts the choices and lays them out
    virtual void RestOrder() = 0;      // the current sentence over again
    virtual void OrderNextSlot() = 0;  // the next empty slot, or the sentence complete

    // --- State of this subsystem ---
    int InstrWordIndex = 0;  // the word label the look-up under the cursor matched
    // Word ordering's state of the current sentence, reset when a sentence is shown.
    int OrderNextWord = 0;       // the slot filled next
    int OrderWrongCount = 0;     // wrong clicks on this sentence
    int OrderHoverIndex = 0;     // the choice highlighted under the mouse
    bool ClickAllShown = false;  // sentence recall: no word of the sentence is covered
    int WordListRow = 0;         // the word-list row whose speaker shows the reading picture

protected:
    Practice() = default;
};

// The practice subsystem of window `form`.
std::unique_ptr<Practice> MakePractice(app::MainForm& form);

}  // namespace practice
