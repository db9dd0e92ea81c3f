#pragma once
// The content subsystem's procedures, run against the main window's state: the lesson
// file, loading a lesson into the main window's arrays, the course tree, lesson
// navigation and the lesson recording. The pure rules they use are in lesson_record.h,
// catalogue.h, recording_rule.h, download_ids.h and book_list.h.
#include <optional>
#include <string>
#include <string_view>

namespace app {
class MainForm;
}
namespace ui {
class Control;
}

namespace content {

class Content {
public:
    explicit Content(app::MainForm& form) : m(form) {}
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
    // TokenWord and TokenPos of token TokenIndex of sentence f; false (TokenWord kept)
    // for a separator or a token that does not exist.
    bool GetTokenWord();
    // Whether token `tokenIndex` (1-based) of sentence f is a word token: the one check
    // before a word of the sentence is taken by its number.
    bool IsSentenceWord(int tokenIndex) const;
    void GetLonggestSen();

    // --- Loading (lesson_loading.cpp, lesson_build.cpp, panel_refresh.cpp) ---
    void LoadData();
    // True from the start to the end of LoadData: the recording download's progress lets
    // events run meanwhile, and keys and delayed steps must not act on a half-built lesson.
    bool LessonLoadInProgress() const { return loadDepth_ > 0; }
    // A lesson has loaded in this run (LoadData keeps the last one when the next fails).
    bool LessonLoaded() const { return OldNodeIndex != 0; }
    // Start-up's first lesson (start_lesson.cpp): the saved lesson when its file is there
    // and loads, else lesson 1 of the first course in the tree that has lessons; a
    // program folder without courses is told in a box.
    void OpenStartLesson();
    // The saved sentence SenIndex becomes 1 when the lesson about to be opened has no such
    // sentence, so the sentence shown, f and the panels' buttons agree.
    void KeepStartSentenceInLesson();

    // --- Course tree (course_tree.cpp) ---
    // Fills the course tree: every catalogue course, the notebooks and the custom books.
    void bkw();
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
    void msr();
    void IntoBackLesson();
    void CommandCaption();
    void AutoNextLesson_Click();
    void htm_Click(int index);

    // Commands of the popup menus on the current sentence and the notebooks.
    void SetKeySen_Click() {}  // PENDING: toggles the key-sentence mark of sentence f and says so in a box
    void CurrentNoteIndex_Click(int index) {}  // PENDING: loads notebook NoteBookIndex (the menu window has ticked it and set NoteBookIndex)
    void ToNote_Click() {}  // PENDING: copies sentence f into the chosen notebook, or removes it from the open notebook
    void SetAllAnno_Click() {}  // PENDING: shows the note panel of sentence f
    void TwoSen_Click(int index) {}  // PENDING: merges sentence f with the previous (0) or the next (1) one
    void WordSetSen_Click() {}  // PENDING: key-sentence mark of the clicked word's sentence
    void WordSetNote_Click() {}  // PENDING: notebook copy of the clicked word's sentence
    void WordSetAll_Click() {}  // PENDING: note panel of the clicked word's sentence
    void WordListSen_Click() {}  // PENDING: key-sentence mark of the word-list word's sentence
    void WordListNote_Click() {}  // PENDING: notebook copy of the word-list word's sentence
    // Number of lessons of the current course in the tree.
    int LessonCountOfCurrentCourse() const;

    // --- Recording (lesson_recording.cpp) ---
    void DownLoadBook();
    // The notebook case of the sentence presenter: opens the source lesson's recording
    // of notebook sentence f.
    void OpenNoteSourceRecording();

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
    void ShowTestProgress();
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
    void StartRecordingDownload() {}  // PENDING: shows DownLoadForm and arms its start timer
    void SwitchKeySenFilterOffQuietly();
    // Opens the lesson of tree node NodeIndex at its first sentence: the tree gives the
    // course and lesson, the key-sentence filter is re-applied, the lesson is loaded and
    // the focus follows shortly. A click on a notebook switches the filter off quietly
    // first; a step to the next or previous lesson covers the word fill-in panel while
    // the lesson loads.
    enum class LessonEntry { TreeClick, LessonStep };
    void OpenNodeLesson(LessonEntry entry);

    app::MainForm& m;
    int loadDepth_ = 0;
};

}  // namespace content
