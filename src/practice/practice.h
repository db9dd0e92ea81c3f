#pragma once
// The practice subsystem: translation, recall and ordering practice.
namespace app {
class MainForm;
}

namespace practice {

class Practice {
public:
    explicit Practice(app::MainForm& form) : m(form) {}
    Practice(const Practice&) = delete;
    Practice& operator=(const Practice&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    void PointChinese() {}  // PENDING: point mode 1 for every sentence
    void ShowClickSet() {}  // PENDING: sorts and places the word-ordering choices
    void OrderNextSlot() {}  // PENDING: OrderNextWord to the first empty slot, the slot marker on it
    void PointEnglish() {}  // PENDING: point mode 2 for every sentence
    void PointEnglishChinese() {}  // PENDING: point mode 3 for every sentence
    void PointToRest() {}  // PENDING: covers the translation-practice rows again by the point mode
    void ClickToRest() {}  // PENDING: sentence recall covers every word again
    void ListMode() {}  // PENDING: applies the word-list study mode to the rows of the word list
    void OrderSetChinese_Click() {}  // PENDING: word ordering's Chinese line shown or covered, caption switched
    void ClickSetChinese_Click() {}  // PENDING: sentence recall's Chinese line shown or covered, caption switched

    // Word ordering's state of the current sentence, reset when a sentence is shown.
    int OrderNextWord = 0;    // the slot filled next
    int OrderWrongCount = 0;  // wrong clicks on this sentence
    int OrderHoverIndex = 0;  // the choice highlighted under the mouse
    bool ClickAllShown = false;  // sentence recall: no word of the sentence is covered
    int WordStudyIndex = 0;      // the word list's study mode; 3 is hover reading
    int WordListRow = 0;         // the word-list row whose speaker shows the reading picture

private:
    app::MainForm& m;
};

}  // namespace practice
