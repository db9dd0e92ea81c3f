#pragma once
// What the other subsystems call of the dictionary subsystem (the dictionary text, the
// lookup into the word panel, the full text's word list, the word tip window), and the
// state they read. Its inside is dictionary/dictionary.h, for dictionary's own files and tests.
#include <memory>
#include <string>

namespace app {
class MainForm;
}

namespace dictionary {

class DictionaryText;
class Form3;

class Dictionary {
public:
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    virtual ~Dictionary() = default;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // --- Dictionary file and lookup ---
    // Start-up: reads "\SETTING\lib.dll" into WordData.
    virtual void LoadWordData() = 0;
    // The learner's message for a dictionary that was not read whole, the first time it is
    // asked for (start-up tells it); empty otherwise.
    virtual std::string TakeUnreadNotice() = 0;
    // Looks CurrentWord up and fills the word panel's headword, phonetic and meaning;
    // a word the dictionary lacks is added with "暂无解释".
    virtual void FindCurrentWord() = 0;

    // --- Word list (word_list.cpp) ---
    // Rebuilds the rows from the key-word colours of the full-text labels.
    virtual void LoadWordList() = 0;
    // Places the list under the text (or hides it) and sizes the page for it.
    virtual void SetWordTop() = 0;
    // Shows the first sentence where the headword of row WordListRow is a key word, and
    // makes that word current.
    virtual void WordInLesson() = 0;
    int WordListCount = 0;  // rows of the word list
    int CloseWord = 0;      // 1: the full text's word list is hidden

    // --- Word panel (word_panel.cpp) ---
    // Completes the panel after FindCurrentWord: size, phrase rows, inflection line, place.
    virtual void WordPictureSet() = 0;
    // Stacks the panel's rows under one another, sized from the full-text font.
    virtual void StackWordPanelRows() = 0;

    // --- Icon commands (icon_commands.cpp) ---
    // The release of the mouse over IconImage element `index`, wherever the pointer is now.
    virtual void IconImage_MouseUp(int index) = 0;

    // The word tip window (dictionary/word_tip_form.h) and the whole dictionary text
    // (dictionary/dictionary_text.h), both owned by the inside.
    dictionary::Form3& Form3;
    DictionaryText& WordData;
    std::string CurrentWord;  // the word to look up; set by the caller

protected:
    Dictionary(dictionary::Form3& tip, DictionaryText& words) : Form3(tip), WordData(words) {}
};

// The dictionary subsystem of window `form`.
std::unique_ptr<Dictionary> MakeDictionary(app::MainForm& form);

}  // namespace dictionary
