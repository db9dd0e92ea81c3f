#pragma once
// What the other subsystems call of the content subsystem (the lesson file, loading a
// lesson, the course tree, lesson navigation, notes, key marks, notebooks, custom books and
// the lesson recording), and the state they read. Its inside is content/content.h, for
// content's own files and tests. The pure rules are in lesson_record.h, catalogue.h,
// recording_rule.h, download_ids.h and book_list.h.
#include <memory>
#include <string>
#include <vector>

namespace app {
class MainForm;
}

namespace content {

class DownLoadForm;

class Content {
public:
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;
    virtual ~Content() = default;

    // Loads the elements of the shared arrays this subsystem owns and binds the events
    // whose handlers are its procedures (called once the main window and every
    // subsystem exist).
    virtual void BindHandlers() = 0;

    // --- Lesson file ---
    // Writes the loaded lesson back to the file it was read from, which the tree's node
    // NodeIndex shows; CurrentBook and LessonIndex then name that lesson. False when the
    // file could not be written, or may not be (a lesson read only in part); the old file
    // is then unchanged and the learner is told.
    virtual bool SaveData() = 0;
    // The same file rewritten as `records`, for an edit that changes the sentences
    // themselves; false, the learner told, as for SaveData.
    virtual bool WriteLessonRecords(const std::vector<std::string>& records) = 0;
    // Every record of the loaded lesson, as SaveData writes them: while the key-sentence
    // filter is on, those it hides too.
    virtual std::vector<std::string> WholeLessonRecords() const = 0;
    // TokenWord and TokenPos of token TokenIndex of the current sentence; false (TokenWord kept)
    // for a separator or a token that does not exist.
    virtual bool GetTokenWord() = 0;
    // Whether token `tokenIndex` (1-based) of the current sentence is a word token: the one check
    // before a word of the sentence is taken by its number.
    virtual bool IsSentenceWord(int tokenIndex) const = 0;

    // --- Loading ---
    // Loads the lesson of NodeIndex and opens it at the current sentence (a reload);
    // LoadDataAt opens it at `sentence`. A lesson refused or missing keeps the one shown, and
    // its current sentence, as they were; nothing of it plays on until the learner starts it.
    virtual void LoadData() = 0;
    virtual void LoadDataAt(int sentence) = 0;
    // True from the start to the end of LoadData: the recording download's progress lets
    // events run meanwhile, and keys and delayed steps must not act on a half-built lesson.
    virtual bool LessonLoadInProgress() const = 0;
    // A lesson has loaded in this run (LoadData keeps the last one when the next fails).
    virtual bool LessonLoaded() const = 0;
    // Start-up's first lesson: the saved lesson when its file is there and loads, else
    // lesson 1 of the first course in the tree that has lessons; a program folder without
    // courses is told in a box.
    virtual void OpenStartLesson() = 0;

    // --- Course tree ---
    // Fills the course tree: every catalogue course, the notebooks and the custom books.
    virtual void FillCourseTree() = 0;
    virtual bool GetNodeLesson() = 0;
    // NoteNode := the notebook course's node; false, NoteNode unchanged, when the tree
    // holds no notebook course.
    virtual bool LoadNoteNode() = 0;
    // PickNode1 to PickNode3 := the course nodes of the three custom books; false when one
    // of them is not in the tree, whose node is then left unchanged.
    virtual bool LoadPickNode() = 0;
    // Every panel's lesson title from the current lesson's node, as the tree names it now.
    virtual void SetLessonTitles() = 0;

    // --- Lesson navigation ---
    // The next lesson of the course, lesson 1 after its last; false when it could not be
    // opened, the lesson in memory then staying and waiting (nothing of it plays on).
    virtual bool IntoNextLesson() = 0;
    virtual void IntoBackLesson() = 0;
    virtual void CommandCaption() = 0;

    // --- Sentence notes ---
    // The note boxes were just filled with the note of `sentence`. Whatever text reaches them
    // afterwards (typed, pasted, dropped, from an input method or the program) is stored with
    // that sentence by StorePendingNote, which every step that shows another sentence, loads
    // a lesson, changes the filter or closes the window calls first, whether or not a box
    // ever loses the focus.
    virtual void NoteShown(int sentence) = 0;
    virtual void StorePendingNote() = 0;
    // Tries again to keep beside their files the learner's changes that could be written
    // nowhere (a folder that takes no file, a full disk), telling the learner where each one
    // kept now is, and with WhatIsKeptAndLeft of those still unwritten, with their text; with
    // Nothing (the desktop ends the program) no message waits for a learner who is not there.
    enum class UnkeptTelling { WhatIsKept, WhatIsKeptAndLeft, Nothing };
    virtual void KeepUnkeptChanges(UnkeptTelling telling) = 0;
    // The note pop-up opened beside the current sentence of the full text.
    virtual void SetAnnoShow() = 0;

    // --- Key sentences and key words ---
    virtual void SetAllKeySen() = 0;
    virtual void SetSenKeyWord() = 0;

    // --- Deleting sentences ---
    virtual void SenDel() = 0;
    virtual void PickDel() = 0;
    virtual void ToDel() = 0;

    // --- Notebooks ---
    virtual void SetNote() = 0;
    int NoteBookIndex = 1;  // the notebook in use, 1 to 10
    // The notebook the last import went to: the import notice opens it at that sentence,
    // whichever notebook was chosen since.
    int NoteBookImportedInto = 1;
    // A book renamed from `from` to `to`: the sentences filed from it name it by its new
    // title in every notebook, so they keep their recording.
    virtual void RenameNoteSources(const std::string& from, const std::string& to) = 0;
    virtual void CurrentNoteIndex_Click(int index) = 0;

    // --- Custom books ---
    // Opens lesson PickIndex of PickBook at its last sentence in the full text and plays it.
    virtual void OpenPick() = 0;
    // The voice-timing dialog's start and end become those of the current sentence.
    virtual void SavePickSound() = 0;

    // Record edits: record i := text, and while the key-sentence filter is on its copy
    // among every record of the lesson too; the caller then saves the lesson.
    virtual void SetRecord(int i, std::string text) = 0;
    // The key-sentence filter's captions and items put back to off, the lesson not reloaded.
    virtual void SwitchKeySenFilterOffQuietly() = 0;
    // The test progress row: the passed count of the lesson, its bar and the results icon.
    virtual void ShowTestProgress() = 0;

    // --- Recording ---
    // The downloader window of missing recordings.
    virtual DownLoadForm& DownLoadWindow() const = 0;
    // The notebook case of the sentence presenter: opens the source lesson's recording
    // of the current notebook sentence.
    // With deferNotice the missing-recording box waits for ShowNoSourceNotice (the presenter
    // shows it once the sentence is on screen).
    virtual void OpenNoteSourceRecording(bool deferNotice = false) = 0;
    virtual void ShowNoSourceNotice() = 0;
    bool NoSourceNoticePending = false;

    // --- The state the other subsystems read ---
    // The key-sentence filter and the results file of the course.
    std::string KeySenText;         // "*" key-sentence records "*" while the filter is on
    int KeySenOnly = 0;             // 1 while the key-sentence filter is on
    int KeySenAllCount = 0;         // records held in Label2 while the filter is on
    std::string LessonResultsData;  // the course's results file text
    // Labels created so far by the loader.
    int LastSenCount = 0;   // sentence rows
    int LastWordCount = 0;  // full-text word labels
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
    std::string DownLoadIndex;  // download identifier of the current course ("" for none)
    std::string LastSen;        // source (course "~" lesson) of the open notebook recording
    std::string TM18 = "0";     // "1" once the missing-recording notice was shown
    // Display state read by the loader.
    long SenColor = 0xFFFFFF;  // key-sentence background
    int VideoSizeIndex = 1, CurrentVideoSize = 1;
    double AllRowWidth = 0;
    int WordListHover = 0;
    // Mouse moves since the pointer was last over the tree or the panels.
    int TreeMoveCount = 0, AllMoveCount = 0, TextMoveCount = 0;
    // Closing words of the exercises' last-sentence and last-word messages.
    std::string SenEndAction = "进入下一课", WordEndAction = "进入下一课";

protected:
    Content() = default;
};

// The content subsystem of window `form`.
std::unique_ptr<Content> MakeContent(app::MainForm& form);

}  // namespace content
