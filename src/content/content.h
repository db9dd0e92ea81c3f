#pragma once
// The inside of the content subsystem: its handlers, private procedures and own state, run
// against the main window's state, for content's own files and tests. Other subsystems
// call it through content/face.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/stored_file.h"
#include "content/face.h"

namespace ui {
class Control;
class Label;
class TextBox;
}

namespace content {

class Inside final : public Content {
public:
    explicit Inside(app::MainForm& form);
    ~Inside() override;

    // The face's procedures.
    void BindHandlers() override;
    bool SaveData() override;
    bool WriteLessonRecords(const std::vector<std::string>& records) override;
    std::vector<std::string> WholeLessonRecords() const override;
    bool GetTokenWord() override;
    bool IsSentenceWord(int tokenIndex) const override;
    void LoadData() override;
    void LoadDataAt(int sentence) override;
    bool LessonLoadInProgress() const override { return loadDepth_ > 0; }
    bool LessonLoaded() const override { return OldNodeIndex != 0; }
    void OpenStartLesson() override;
    void FillCourseTree() override;
    bool GetNodeLesson() override;
    bool LoadNoteNode() override;
    bool LoadPickNode() override;
    bool IntoNextLesson() override;
    void IntoBackLesson() override;
    void CommandCaption() override;
    void NoteShown(int sentence) override;
    void StorePendingNote() override;
    void KeepUnkeptChanges(UnkeptTelling telling) override;
    void SetAnnoShow() override;
    void SetAllKeySen() override;
    void SetSenKeyWord() override;
    void SenDel() override;
    void PickDel() override;
    void ToDel() override;
    void SetNote() override;
    void CurrentNoteIndex_Click(int index) override;
    void RenameNoteSources(const std::string& from, const std::string& to) override;
    void OpenPick() override;
    void SavePickSound() override;
    void SetRecord(int i, std::string text) override;
    void SwitchKeySenFilterOffQuietly() override;
    void ShowTestProgress() override;
    DownLoadForm& DownLoadWindow() const override { return *downLoadForm_; }
    void OpenNoteSourceRecording(bool deferNotice) override;
    void ShowNoSourceNotice() override;

    // --- Lesson file (lesson_file.cpp) ---
    void GetLonggestSen();

    // --- Loading (lesson_loading.cpp, lesson_build.cpp, panel_refresh.cpp, start_lesson.cpp) ---
    // The current sentence (restored from the settings) becomes 1 when the lesson about to be opened has no such
    // sentence, so the sentence shown, the current sentence's number and the panels' buttons agree.
    void KeepStartSentenceInLesson();

    // --- Course tree (course_tree.cpp) ---
    // Adds course BookName with the lessons of its book list; false when the list cannot
    // be read or the course is in the tree already.
    bool AddBookNode();
    void TreeView1_NodeClick(int node);
    void TreeView1_MouseMove();

    // --- Lesson navigation (lesson_navigation.cpp) ---
    // Opens lesson LessonIndex, already moved on by one: the next tree node, or lesson 1 of
    // the course when LessonIndex has passed its last lesson; false when it could not be opened.
    bool OpenSteppedLesson();
    void AutoNextLesson_Click();
    void htm_Click(int index);

    // --- Sentence notes (notes.cpp) ---
    // Each box's text becomes the note of the current sentence when it loses the focus.
    void AllNoteText_LostFocus();
    void SenNoteText_LostFocus();
    // A change of either box, however it came, is copied into the other.
    void NoteBox_Change(ui::TextBox& changed, ui::TextBox& other);
    // The sentence panel's box changed: copied into the pop-up's, and its placeholder follows.
    void SenNoteText_Change();
    // "[点此添加注释]" stands over the panel's box exactly while the box is empty and the learner
    // is not in it (and the box is shown at all).
    void ShowNotePlaceholderWhenEmpty();
    // The note pop-up's box copied into the sentence panel's.
    void AllNoteText_KeyUp();
    void AllNoteText_MouseDown();
    void SetAllAnno_Click();
    // The note pop-up opened where the word panel stands (centred in video and the mini player).
    void WordSetAll_Click();

    // --- Key sentences and key words (key_marks.cpp) ---
    // The sentence toggle (SetAllKeySen), and the same as Ctrl arms it; true when the
    // lesson file took the change.
    bool ToggleKeySentence();
    bool ToggleKeySentenceArmed();
    void Text4_DblClick();
    void SetKeySen_Click();
    void WordSetSen_Click();
    void WordListSen_Click();

    // --- Merging and deleting sentences (sentence_edits.cpp) ---
    void NextSaveAdd();
    void LastSaveAdd();
    void TwoSen_Click(int index);

    // --- Notebooks (notebooks.cpp) ---
    void ToNote_Click();
    void WordSetNote_Click();
    void WordListNote_Click();

    // Number of lessons of the current course in the tree.
    int LessonCountOfCurrentCourse() const;

    // --- Recording (lesson_recording.cpp) ---
    void DownLoadBook();

    // --- The subsystem's own state ---
    // Working variables of the course tree.
    std::string BookName;
    std::string BookListData;
    // The last lesson whose file existed.
    int OldNodeIndex = 0;
    int OldLessonIndex = 0;
    std::string OldCurrentBook;

private:
    // Loading steps. The lesson to load is read and measured first: its file is missing,
    // or it cannot be loaded whole (text: what the learner is told), or it is ready (text:
    // the lesson text, the key sentences while the filter is on).
    struct LessonToLoad {
        enum Kind { Missing, Refused, Ready } kind = Missing;
        std::string text;
        // Ready from a file read only in part: what the learner is told when it opens.
        std::string damage;
    };
    LessonToLoad FindLessonToLoad() const;
    // LoadDataAt; false when the lesson could not be opened and the one before stays.
    bool OpenLessonAt(int sentence);
    // "“course”第n课“title”", the lesson LoadData was asked for.
    std::string LessonName() const;
    void RefuseLesson(std::string_view why);
    void MissingLessonSteps();
    void ReturnToLastLesson();
    void MediaStep();
    // What the read found, for the notice once the lesson stands.
    base::StoredDocument ReadLessonResults();
    void BuildLesson();
    void GrowPanelWordLabels();
    void SetLessonTitles() override;
    void SetSentenceButtons();
    // `lessonOpened` false: the refresh runs over the lesson before, which then waits.
    void RefreshAfterLoading(bool lessonOpened);
    // Nothing of the lesson in memory plays on by itself.
    void StopPlayingOn();
    void ResetScrolling();
    void ReadNoteBook();

    // Path helpers: the program folder's file for a Windows-style relative path, read
    // within `bound` (Missing for a name that can be no file); whether anything stands
    // there, readable or not.
    base::StoredDocument ReadStored(const std::optional<std::string>& relative, std::uintmax_t bound) const;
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
    bool OpenNodeLesson(LessonEntry entry);

    // Record edits: the copy among every record of the lesson while the filter is on.
    ui::Label* FilteredCopyOf(int sentence) const;
    void StoreNote(int sentence, const std::string& text);
    // Whether the boxes still show a sentence of the lesson in memory, as it was shown then.
    bool NoteBoxesOfLoadedLesson() const;
    bool NotePending() const;
    // `text` stored as the note of the sentence the boxes show, while it is in memory.
    void StoreNoteOfBoxes(const std::string& text);
    // Whether the lesson's file still holds those records: no other edit has rewritten it
    // behind them.
    bool FileHoldsLessonInMemory() const;
    // What a write of the lesson does with a change of the learner's that cannot be merged
    // into the file as another party left it (changed on the same sentence, or cut, damaged
    // or replaced by a link): refuses it and says so, or keeps it in a document beside the
    // file (kept_change.h) and says where.
    enum class OnConflict { Refuse, KeepAside };
    bool WriteLessonText(std::string text, OnConflict onConflict = OnConflict::Refuse);
    // A change of the learner's that its file did not take and that could not be kept beside
    // it either (a folder that takes no file, a full disk): held until it can be, tried again
    // at every write of a lesson and at the exit. `read` is the lesson text it was made on.
    struct UnkeptChange {
        std::string relative;
        std::string read;
        std::string text;
        int keepError = 0;
    };
    std::vector<UnkeptChange> unkept_;
    // Those of `relative` whose changes `text` holds: they go where it goes.
    void DropUnkeptCarriedBy(const std::string& relative, std::string_view text);
    bool SaveLesson(OnConflict onConflict);
    // After the last write of the lesson: its file holds what memory does not (a change from
    // outside merged in, or the file left as the outside made it). Memory then takes the file.
    bool fileAheadOfMemory_ = false;
    // Whether the page can be read again from the lesson file right now (no load is under way,
    // the filter is off), and that reload.
    bool CanShowLessonAsOnDisk() const;
    void ShowLessonAsOnDisk();
    // The lesson whose records are in memory: the book and lesson they were read from, and
    // whether its file was read whole. Saves go back there, whatever the tree shows; a
    // lesson read only in part is studied but never written back, for the file holds more
    // than memory does.
    struct LessonInMemory {
        std::string book;
        int lesson = 0;
        bool readWhole = true;
    };
    std::optional<LessonInMemory> inMemory_;
    // CurrentBook and LessonIndex := the lesson in memory (through GetNodeLesson when the
    // tree's node is that lesson, as ever).
    void NameLessonInMemory();
    // The file of the lesson in memory, named as above, when it may be replaced; nothing
    // when no lesson is loaded or, the learner told, it was read only in part.
    std::optional<std::string> FileOfLessonInMemory();
    void TellUnsaved(const std::string& notice);
    // The lesson file last opened read only in part, and told of: a reload does not tell it
    // again. Empty since a lesson was read whole.
    std::string damagedLessonTold_;
    bool RefuseWhileFiltered(std::string_view message);
    void Merge(int earlier);
    void DeleteSentence(std::string_view message);
    // The lesson's file removed with its only sentence, and lesson 1 of the first course
    // opened; false, the learner told, when the file may not be removed.
    bool OpenFirstCourseAfterLastSentence();
    void MoveToFullTextTab();
    // The three notebook menu commands: import outside the notebooks, delete inside.
    void NoteCommand(bool inMiniPlayer);
    void PlaceNoteImportTip();
    void CenterNotePicture();
    // NoteBookIndex, or notebook 1 for a number outside 1 to 10.
    int NoteBookNumber() const;
    // A notebook whose file was not read whole, or holds no lesson text, is never appended
    // to or written over.
    struct NoteBookText {
        std::string text;     // the notebook's lesson text as far as it was read, "*" when none
        std::string refusal;  // why nothing may be written over it, naming the file; empty when it may
        bool unread = false;  // the file holds more than the text: it was not read whole
    };
    NoteBookText ReadNoteBookFile(int notebook) const;
    // Tells the learner why the notebook that filings go to cannot take one, once for each
    // reason found (a lesson load reads the notebook again each time).
    void TellNoteBookRefusalOnce();
    std::string noteBookRefusal_;  // of the notebook in RichTextBox1
    std::string noteBookTold_;     // the refusal last told
    // Notebook `notebook` := `text`; false, the learner told (`refused` leading the reason
    // a notebook the loader would refuse is not written), when it was not written.
    // With `written`, the text now in the file (the notebook may have been filed into outside).
    bool WriteNoteBook(int notebook, const std::string& text, std::string_view refused, std::string* written = nullptr);
    // The sentence whose note the boxes show (0 when none of the loaded lesson's), the text
    // they were given, the tree node of its lesson and whether the filter was on then.
    int noteSentence_ = 0;
    std::string noteShown_;
    int noteNode_ = 0;
    bool noteFiltered_ = false;

    app::MainForm& m;
    int loadDepth_ = 0;
    std::unique_ptr<DownLoadForm> downLoadForm_;
};

// The inside of `content`, which MakeContent built (for content's own tests).
inline Inside& InsideOf(Content& content) { return static_cast<Inside&>(content); }

}  // namespace content
