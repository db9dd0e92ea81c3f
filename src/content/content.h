#pragma once
// The content subsystem's procedures, run against the main window's state: the lesson
// file, loading a lesson into the main window's arrays, the course tree, lesson
// navigation and the lesson recording. The pure rules they use are in lesson_record.h,
// catalogue.h, recording_rule.h, download_ids.h and book_list.h.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class MainForm;
}
namespace ui {
class Control;
class Label;
}

namespace content {

class DownLoadForm;

class Content {
public:
    explicit Content(app::MainForm& form);
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    // Loads the elements of the shared arrays this subsystem owns and binds the events
    // whose handlers are its procedures (called once the main window and every
    // subsystem exist).
    void BindHandlers();

    // --- Lesson file (lesson_file.cpp) ---
    // Writes the loaded lesson to the file of tree node NodeIndex. False when the file
    // could not be written; the old file is then unchanged and the learner is told.
    bool SaveData();
    // TokenWord and TokenPos of token TokenIndex of the current sentence; false (TokenWord kept)
    // for a separator or a token that does not exist.
    bool GetTokenWord();
    // Whether token `tokenIndex` (1-based) of the current sentence is a word token: the one check
    // before a word of the sentence is taken by its number.
    bool IsSentenceWord(int tokenIndex) const;
    void GetLonggestSen();

    // --- Loading (lesson_loading.cpp, lesson_build.cpp, panel_refresh.cpp) ---
    // Loads the lesson of NodeIndex and opens it at the current sentence (a reload);
    // LoadDataAt opens it at `sentence`. A lesson refused keeps the one shown, and its
    // current sentence, as they were.
    void LoadData();
    void LoadDataAt(int sentence);
    // True from the start to the end of LoadData: the recording download's progress lets
    // events run meanwhile, and keys and delayed steps must not act on a half-built lesson.
    bool LessonLoadInProgress() const { return loadDepth_ > 0; }
    // A lesson has loaded in this run (LoadData keeps the last one when the next fails).
    bool LessonLoaded() const { return OldNodeIndex != 0; }
    // Start-up's first lesson (start_lesson.cpp): the saved lesson when its file is there
    // and loads, else lesson 1 of the first course in the tree that has lessons; a
    // program folder without courses is told in a box.
    void OpenStartLesson();
    // The current sentence (restored from the settings) becomes 1 when the lesson about to be opened has no such
    // sentence, so the sentence shown, the current sentence's number and the panels' buttons agree.
    void KeepStartSentenceInLesson();

    // --- Course tree (course_tree.cpp) ---
    // Fills the course tree: every catalogue course, the notebooks and the custom books.
    void FillCourseTree();
    // Adds course BookName with the lessons of its book list; false when the list cannot
    // be read or the course is in the tree already.
    bool AddBookNode();
    bool GetNodeLesson();
    // NoteNode := the notebook course's node; false, NoteNode unchanged, when the tree
    // holds no notebook course.
    bool LoadNoteNode();
    // PickNode1 to PickNode3 := the course nodes of the three custom books; false when one
    // of them is not in the tree, whose node is then left unchanged.
    bool LoadPickNode();
    void TreeView1_NodeClick(int node);
    void TreeView1_MouseMove();

    // --- Lesson navigation (lesson_navigation.cpp) ---
    void IntoNextLesson();
    // Opens lesson LessonIndex, already moved on by one: the next tree node, or lesson 1 of
    // the course when LessonIndex has passed its last lesson.
    void OpenSteppedLesson();
    void IntoBackLesson();
    void CommandCaption();
    void AutoNextLesson_Click();
    void htm_Click(int index);

    // --- Sentence notes (notes.cpp) ---
    // Each box's text becomes the note of the current sentence when it loses the focus.
    void AllNoteText_LostFocus();
    void SenNoteText_LostFocus();
    // The note boxes were just filled with the note of `sentence`. A text typed into them
    // afterwards is stored with that sentence by StoreTypedNote, before any other sentence
    // or lesson is shown, whether or not a box ever loses the focus.
    void NoteShown(int sentence);
    void StoreTypedNote();
    // The note pop-up's box copied into the sentence panel's.
    void AllNoteText_KeyUp();
    void AllNoteText_MouseDown();
    // The note pop-up opened beside the current sentence of the full text.
    void SetAnnoShow();
    void SetAllAnno_Click();
    // The note pop-up opened where the word panel stands (centred in video and the mini player).
    void WordSetAll_Click();

    // --- Key sentences and key words (key_marks.cpp) ---
    void SetAllKeySen();
    void SetSenKeyWord();
    void Text4_DblClick();
    void SetKeySen_Click();
    void WordSetSen_Click();
    void WordListSen_Click();

    // --- Merging and deleting sentences (sentence_edits.cpp) ---
    void NextSaveAdd();
    void LastSaveAdd();
    void TwoSen_Click(int index);
    void SenDel();
    void PickDel();
    void ToDel();

    // --- Notebooks (notebooks.cpp) ---
    void SetNote();
    void CurrentNoteIndex_Click(int index);
    void ToNote_Click();
    void WordSetNote_Click();
    void WordListNote_Click();

    // --- Custom books (custom_books.cpp) ---
    // Opens lesson PickIndex of PickBook at its last sentence in the full text and plays it.
    void OpenPick();
    // The voice-timing dialog's start and end become those of the current sentence.
    void SavePickSound();

    // Record edits: record i := text, and while the key-sentence filter is on its copy
    // among every record of the lesson too; the caller then saves the lesson.
    void SetRecord(int i, std::string text);
    // The key-sentence filter's captions and items put back to off, the lesson not reloaded.
    void SwitchKeySenFilterOffQuietly();
    // Number of lessons of the current course in the tree.
    int LessonCountOfCurrentCourse() const;
    // The test progress row: the passed count of the lesson, its bar and the results icon.
    void ShowTestProgress();

    // --- Recording (lesson_recording.cpp) ---
    void DownLoadBook();
    // The downloader window of missing recordings.
    DownLoadForm& DownLoadWindow() const { return *downLoadForm_; }
    // The notebook case of the sentence presenter: opens the source lesson's recording
    // of the current notebook sentence.
    // With deferNotice the missing-recording box waits for ShowNoSourceNotice (the presenter
    // shows it once the sentence is on screen).
    void OpenNoteSourceRecording(bool deferNotice = false);
    void ShowNoSourceNotice();
    bool NoSourceNoticePending = false;

    // --- The subsystem's own state ---
    // Working variables of the course tree.
    std::string BookName;
    std::string BookListData;
    // The last lesson whose file existed.
    int OldNodeIndex = 0;
    int OldLessonIndex = 0;
    std::string OldCurrentBook;
    // The key-sentence filter and the results file of the course.
    std::string KeySenText;           // "*" key-sentence records "*" while the filter is on
    int KeySenOnly = 0;               // 1 while the key-sentence filter is on
    int KeySenAllCount = 0;           // records held in Label2 while the filter is on
    std::string LessonResultsData;    // the course's results file text
    // Labels created so far by the loader.
    int LastSenCount = 0;             // sentence rows
    int LastWordCount = 0;            // full-text word labels
    int LongestSenTokenCount = 0;
    // Token of the current sentence (GetTokenWord): TokenPos is a 1-based byte position.
    int TokenIndex = 0;
    std::string TokenWord;
    int TokenPos = 0;
    // Course tree nodes of the notebooks and the custom books.
    int NoteNode = 0;
    int PickNode1 = 0, PickNode2 = 0, PickNode3 = 0;
    // Custom books: their titles and the lesson the add-sentence dialogs work on.
    std::string NewBook1 = "[自建]课本1", NewBook2 = "[自建]课本2", NewBook3 = "[自建]课本3";
    int PickIndex = 1;
    // Recordings.
    std::string DownLoadIndex;        // download identifier of the current course ("" for none)
    std::string LastSen;              // source (course & lesson) of the open notebook recording
    std::string TM18 = "0";           // "1" once the missing-recording notice was shown
    // Display state read by the loader.
    long SenColor = 0xFFFFFF;         // key-sentence background
    int VideoSizeIndex = 1, CurrentVideoSize = 1;
    double AllRowWidth = 0;
    int WordListHover = 0;
    // Mouse moves since the pointer was last over the tree or the panels.
    int TreeMoveCount = 0, AllMoveCount = 0, TextMoveCount = 0;
    // Closing words of the exercises' last-sentence and last-word messages.
    std::string SenEndAction = "进入下一课", WordEndAction = "进入下一课";

private:
    // Loading steps. The lesson to load is read and measured first: its file is missing,
    // or it cannot be loaded whole (text: what the learner is told), or it is ready (text:
    // the lesson text, the key sentences while the filter is on).
    struct LessonToLoad {
        enum Kind { Missing, Refused, Ready } kind = Missing;
        std::string text;
    };
    LessonToLoad FindLessonToLoad() const;
    // "“course”第n课“title”", the lesson LoadData was asked for.
    std::string LessonName() const;
    void RefuseLesson(std::string_view why);
    void MissingLessonSteps();
    void ReturnToLastLesson();
    void MediaStep();
    void ReadLessonResults();
    void BuildLesson();
    void GrowPanelWordLabels();
    void SetLessonTitles();
    void SetSentenceButtons();
    void RefreshAfterLoading();
    void ResetScrolling();
    void ReadNoteBook();

    // Path helpers: the program folder's file for a Windows-style relative path.
    std::optional<std::string> ReadDocument(const std::optional<std::string>& relative) const;
    bool FileExists(const std::optional<std::string>& relative) const;
    bool KeySenFilterOn() const;
    // Focus is a step that may fail (a hidden panel); it is skipped then.
    static void TryFocus(ui::Control& control);
    // Tree helpers: select a node without a click event; the node of the course of a
    // title, 0 when the tree holds none.
    void SelectNode(int node);
    int CourseNodeTitled(std::string_view title) const;
    // The node of lesson 1 of the first course that has lessons, 0 when none has.
    int FirstLessonNode() const;
    // NodeIndex := node, its course and lesson derived, the node selected (no click).
    void OpenTreeNode(int node);
    // Full path of a lesson recording, "" when the course has none.
    std::string RecordingPathFor(std::string_view course, int lesson) const;
    // Shows DownLoadForm for the current lesson's recording and arms its start timer.
    void StartRecordingDownload();
    // Opens the lesson of tree node NodeIndex at its first sentence: the tree gives the
    // course and lesson, the key-sentence filter is re-applied, the lesson is loaded and
    // the focus follows shortly. A click on a notebook switches the filter off quietly
    // first; a step to the next or previous lesson covers the word fill-in panel while
    // the lesson loads.
    enum class LessonEntry { TreeClick, LessonStep };
    void OpenNodeLesson(LessonEntry entry);

    // Record edits: the copy among every record of the lesson while the filter is on.
    ui::Label* FilteredCopyOf(int sentence) const;
    void StoreNote(int sentence, const std::string& text);
    // The whole lesson rewritten as `records`; false when the file was not written.
    bool WriteLessonRecords(const std::vector<std::string>& records);
    bool WriteLessonText(std::string text);
    bool RefuseWhileFiltered(std::string_view message);
    void Merge(int earlier);
    void DeleteSentence(std::string_view message);
    void OpenFirstCourseAfterLastSentence();
    void MoveToFullTextTab();
    // The three notebook menu commands: import outside the notebooks, delete inside.
    void NoteCommand(bool inMiniPlayer);
    void PlaceNoteImportTip();
    void CenterNotePicture();
    // NoteBookIndex, or notebook 1 for a number outside 1 to 10.
    int NoteBookNumber() const;
    // A notebook that exists but cannot be read, or has grown too large, is never
    // appended to or written over.
    enum class NoteBookState { Ready, Unreadable, TooLarge };
    NoteBookState noteBookState_ = NoteBookState::Ready;
    // The sentence whose note the boxes show (0 when none of the loaded lesson's) and the
    // text they were given.
    int noteSentence_ = 0;
    std::string noteShown_;

    app::MainForm& m;
    int loadDepth_ = 0;
    std::unique_ptr<DownLoadForm> downLoadForm_;
};

}  // namespace content
