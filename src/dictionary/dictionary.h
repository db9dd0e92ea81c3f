#pragma once
// The inside of the dictionary subsystem: the dictionary text in memory and its file, the
// word panel's lookup, its meaning layout, edits and commands, the word list's rows and the
// sentence tip, for dictionary's own files and tests. Other subsystems call it through
// dictionary/face.h.
#include <cstddef>
#include <string>

#include "dictionary/dictionary_file.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/face.h"
#include "dictionary/word_tip_form.h"

namespace dictionary {

// A typed meaning as the dictionary stores it: "； " closed up, line breaks made blanks,
// the reserved marks replaced.
std::string CleanMeaning(std::string_view typed);

class Inside final : public Dictionary {
public:
    explicit Inside(app::MainForm& form);

    // The face's procedures.
    void BindHandlers() override;
    void LoadWordData() override;
    std::string TakeUnreadNotice() override;
    void FindCurrentWord() override;
    void LoadWordList() override;
    void SetWordTop() override;
    void WordInLesson() override;
    void WordPictureSet() override;
    void IconImage_MouseUp(int index) override;
    void StackWordPanelRows() override;

    // --- Word list (word_list.cpp) ---
    void WordListPicture_Click();
    void WordListPicture_MouseMove();

    // --- Key-word commands of the word menus (key_word_commands.cpp) ---
    // Marks or unmarks the clicked word: the full-text word on the full-text page, the
    // sentence word CurrentWriteIndex elsewhere.
    void AddKeyWord_Click();
    // The word-list menu's word item: removes the mark of the list's word, or in
    // word-in-sentence study marks or unmarks the current word by the item's caption.
    void ListDelWord_Click();
    // The two items that only tell how key words are set.
    void ListAddWord_Click();
    void SetKeyWord_Click();
    // CurrentWriteIndex, TokenIndex and TokenPos := the first token of the current sentence whose
    // headword is the word of RecordCurrentWordLabel; false, nothing changed, when none is.
    bool AddKeyWord();
    // Unmarks the first key-word token of the current sentence with the headword of the list row
    // (full-text page) or of RecordCurrentWordLabel, through the full-text toggle; the
    // list is rebuilt. Nothing when the current sentence has no such token.
    void DelKeyWord();

    // Commands of the word menus.
    // Phrase split (phrase_split.cpp): the phrase token of word CurrentWriteIndex of
    // the current sentence becomes word tokens; the lesson is saved and reloaded.
    void CutWord();
    void CutListSet();
    void LookChinese();
    void CutThisWord_Click();
    void CutListWord_Click();
    // The edit menu: meaning (0), phonetic (1), headword (2), recording (3), add a phrase (5).
    void EditSet_Click(int index);
    // Web look-up of the word of item `index` in dictionary DicIndex (web_lookup.cpp).
    void WebFindWord_Click(int index);
    // The word list of the full text hidden or shown, the caption switched.
    void CloseWordList_Click();
    void LookWordFind_Click();
    // 0 web look-up of the word-list word, 2 shows and reads its sentence.
    void WebListWord_Click(int index);
    int SenTipHintCount = 0;  // uses of "查看并朗读单词所在句" since start
    // --- Row commands of the word list and the sentence tip (word_list_rows.cpp) ---
    // The sentence of row WordListRow (the current sentence, made current by WordInLesson) word by
    // word beside the row, the row's word CurrentWriteIndex in the highlight colour, the
    // Chinese under it; the sentence is played. A row that does not exist opens nothing.
    void WordSenTip();
    // A word of the tip looked up in the word panel (the key-sentence and notebook actions
    // of the held keys first).
    void SenTipLabel_Click(int index);
    // A press on a row's hit areas: its sentence shown, the speaker pressed when the click
    // will read the word, the word-list menu on a right click.
    void EnglishClickLabel_MouseDown(int index, int button);
    void ChineseClickLabel_MouseDown(int index, int button);
    void WordReadImage_MouseDown(int index);
    void WordReadImage_MouseUp(int index);
    void WordAddImage_Click(int index);
    void WordPronLabel_Click(int index);
    // Rewrites the dictionary file whole after an edit of WordData (atomically; never
    // over a file that could not be read at start-up). False when nothing was written;
    // the learner is then told why.
    bool SaveWordData();

    // --- Headword rules of the word panel ---
    // Looks StemWord up; when found StemWord, StemPron, StemMeaning and WordMid
    // describe the entry.
    void LookUpStemWord();
    // The ending rules for InflectedWord; EntryStart > 0 when a headword was found,
    // else StemWord is InflectedWord.
    void FindWinWord();

    // --- Word panel (word_panel.cpp) ---
    int PhrasePos1 = 0, PhrasePos2 = 0;  // separators of the phrase last split or shown

    // --- Word panel commands and edits (word_panel_commands.cpp, word_panel_edits.cpp) ---
    // Prepares the word menu for the word in the panel and pops it up (in word-in-sentence
    // study the word-list menu).
    void WordMoreSet();
    // The three in-place editors opened over the phonetic, the headword and the meaning.
    void EditWordPron();
    void EditWordEnglish();
    void EditWordChinese();
    // The meaning editor as tall as the meaning's characters, and as its text wrapped in it.
    void FitMeaningEditor();
    // Each editor stores what it holds when it loses the focus: the phonetic and the
    // meaning into the dictionary, the headword into the tokens of the current sentence.
    void WordPronEditText_LostFocus();
    void WordEditText_LostFocus();
    void WordChineseEditText_LostFocus();
    void ShowEditInWordList();
    // Enter in an editor (Text1 element `index`) ends the edit.
    void Text1_KeyDown(int index, int& keyCode);

    // --- Icon commands (icon_commands.cpp) ---

    // --- Word panel layout ---
    // Lays the meaning out, one character per Label5 element, wrapping at WordRowWidth.
    void LayOutWordMeaning();

    std::string WordMid;         // entry text found by the last lookup
    std::size_t EntryStart = 0;  // position of its "$"; 0 = not found
    std::size_t EntryEnd = 0;    // position of the next "$"
    std::string LastLookupWord;  // CurrentWord of the previous FindCurrentWord
    double LastLookupSize = 0;   // the full-text font size it was laid out for
    double WordRowWidth = 0;     // right limit of the meaning characters (twips)
    int WordChineseLength = 0;   // number of meaning characters laid out
    std::string InflectedWord;   // input of FindWinWord
    std::string StemWord;        // candidate of LookUpStemWord; afterwards the headword found
    std::string StemPron;
    std::string StemMeaning;

private:
    void BuildWordPanel();
    void BindWordPanel();
    // "$" headword "[" phonetic "]" meaning "$" with the panel's headword.
    std::string ShownEntry(std::string_view phonetic, std::string_view meaning) const;
    // Every occurrence of the panel's entry as shown becomes `with`; the dictionary is saved.
    // False, with the learner told, when the dictionary may not be written over.
    bool ReplaceShownEntry(const std::string& with);
    void BuildWordList();
    void BindWordListRows();
    void FillWordListRows(double listWidth);
    void UnloadWordListRowsAfter(int count);
    void RowPressed(int index, int button, bool englishArea);
    // The word-list menu's items for a row's word; it pops up at the mouse pointer.
    void PopUpWordListMenu();
    // Part k (0 to 2) of a phrase into its row: looked up as written, else by the rules.
    void LookUpPart(const std::string& part, int k);
    void OpenWebDictionary(const std::string& word);
    void Lookup(std::string_view word);
    void SetStandardRowWidth();
    // Tells the learner why the dictionary file was not written (once for a file that
    // could not be read at start-up).
    void TellNotSaved();

    app::MainForm& m;
    DictionaryFile file_;
    // What the face's Form3 and WordData refer to.
    dictionary::Form3 wordTip_;
    DictionaryText wordData_;
};

// The inside of `dictionary`, which MakeDictionary built (for dictionary's own tests).
inline Inside& InsideOf(Dictionary& dictionary) { return static_cast<Inside&>(dictionary); }

}  // namespace dictionary
