// The controls course content owns inside the shared arrays, and their handlers.
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "content/authoring_controls.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/download_form.h"
#include "content/menu_entries.h"
#include "content/note_popup_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_index_controls.h"
#include "fillin/word_study_button_controls.h"
#include "menus/form2.h"
#include "menus/menu_ticks.h"
#include "reading/lesson_step_controls.h"
#include "reading/sentence_note_controls.h"
#include "ui/error.h"
#include "video/menu_entries.h"

namespace content {

namespace {

// A one-shot timer: a tick switches it off before its work runs.
void OneShot(ui::Timer& timer, int intervalMs, std::function<void()> work) {
    // An interval set before this call is kept; the given one only fills in for 0.
    if (timer.Interval() == 0) timer.SetInterval(intervalMs);
    // The timer stays off until some other code enables it, so setting it up here never starts it.
    timer.SetEnabled(false);
    // A handler bound earlier stays in place, and the work given here is then dropped.
    if (!timer.Tick) {
        timer.Tick = [&timer, work = std::move(work)] {
            // Switched off first, so that work which enables the timer again is not undone when it
            // returns.
            timer.SetEnabled(false);
            if (work) work();
        };
    }
}

}  // namespace

Inside::Inside(app::MainForm& form) : m(form), downLoadForm_(std::make_unique<DownLoadForm>(form.env, form)) {}

// Defined here, where download_form.h makes DownLoadForm a complete type, which the unique_ptr
// needs to delete it.
Inside::~Inside() = default;

std::unique_ptr<Content> MakeContent(app::MainForm& form) { return std::make_unique<Inside>(form); }

// Focus is a convenience here: a control that refuses it with a ui::Error keeps its caller
// running. Exceptions of other types still pass through.
void Inside::TryFocus(ui::Control& control) {
    try {
        control.SetFocus();
    } catch (const ui::Error&) {
    }
}

// Puts the array elements in place first, then starting captions and timers, then the handlers.
// The handlers capture this object or its form by pointer, so it has to live as long as the
// controls can raise events.
void Inside::BindHandlers() {
    m.Label1.LoadIfMissing(content::ContentElements::kNextLessonTipLabel);
    for (int i : {fillin::FillInElements::kCurrentWordWaitPicture, content::ContentElements::kNextLessonTip,
                  content::ContentElements::kAllRightClickTip, content::ContentElements::kBackToFirstTip}) {
        m.Picture7.LoadIfMissing(i);
    }
    for (int i : {content::ContentElements::kNotePicture, content::ContentElements::kNoteImportTip})
        m.Picture7.LoadIfMissing(i);
    m.Text1.LoadIfMissing(fillin::FillInElements::kRecordCopyText);
    for (int i = 1; i <= 2; ++i) m.wordDictationButtons.WriteCommand.LoadIfMissing(i);
    m.spellingRow.WriteModeCommand.LoadIfMissing(3);
    for (int i = 1; i <= 2; ++i) m.wordStudyButtons.VoiceModeCommand.LoadIfMissing(i);
    // These two captions get "0" only when empty, so a number already standing there survives. The
    // sentence and write counts below are set to "0" whatever they held.
    if (m.fillInIndex.CurrentWordIndex.Caption().empty()) m.fillInIndex.CurrentWordIndex.SetCaption("0");
    if (m.course.WordCountLabel.Caption().empty()) m.course.WordCountLabel.SetCaption("0");
    m.course.SenCountLabel.SetCaption("0");
    m.course.WriteCountLabel.SetCaption("0");

    // Without work of its own, the tick does nothing but switch the timer off. What matters to
    // other code is then whether the timer is still enabled.
    OneShot(m.loaderTimers.Timer18, 100, nullptr);

    m.course.TreeView1.SetFontName("新宋体");
    m.course.TreeView1.SetFontSize(9);
    // The handler gets the node's number in the whole tree, not its place in the course.
    // GetNodeLesson later takes the course's own number away: with the course at node 12, a click
    // on node 15 means lesson 3.
    m.course.TreeView1.NodeClick = [this](ui::TreeNode& node) { TreeView1_NodeClick(node.Index()); };
    // Button, shift state and position are dropped, because the handler only counts the moves. It
    // asks for the focus while the tree's count is below 5, so counted from 0 the first four moves
    // do so.
    m.course.TreeView1.MouseMove = [this](int, int, double, double) { TreeView1_MouseMove(); };
    m.lessonSteps.NextLessonCommand.Click = [this] { IntoNextLesson(); };
    m.lessonSteps.BackLessonCommand.Click = [this] { IntoBackLesson(); };
    ContentMenusOf(m.form2).SetKeySen.Click = [this] { SetKeySen_Click(); };
    ContentMenusOf(m.form2).AutoNextLesson.Click = [this] { AutoNextLesson_Click(); };
    video::VideoMenusOf(m.form2).htm.Click = [this](int i) { htm_Click(i); };
    ContentMenusOf(m.form2).ToNote.Click = [this] { ToNote_Click(); };
    ContentMenusOf(m.form2).SetAllAnno.Click = [this] { SetAllAnno_Click(); };
    ContentMenusOf(m.form2).TwoSen.Click = [this](int i) { TwoSen_Click(i); };
    ContentMenusOf(m.form2).WordSetSen.Click = [this] { WordSetSen_Click(); };
    ContentMenusOf(m.form2).WordSetNote.Click = [this] { WordSetNote_Click(); };
    ContentMenusOf(m.form2).WordSetAll.Click = [this] { WordSetAll_Click(); };
    ContentMenusOf(m.form2).WordListSen.Click = [this] { WordListSen_Click(); };
    ContentMenusOf(m.form2).WordListNote.Click = [this] { WordListNote_Click(); };
    // The menu counts its entries from 0 and NoteBookIndex counts from 1, so entry 0 stores 1.
    // NoteBookIndex is set before the click handler runs, while the handler itself still gets the
    // menu's own number.
    menus::BindChoice({&ContentMenusOf(m.form2).CurrentNoteIndex}, [this](int i) {
        NoteBookIndex = i + 1;
        CurrentNoteIndex_Click(i);
    });
    m.sentenceNote.SenNoteText.LostFocus = [this] { SenNoteText_LostFocus(); };
    m.notePopup.AllNoteText.LostFocus = [this] { AllNoteText_LostFocus(); };
    m.sentenceNote.SenNoteText.Change = [this] { SenNoteText_Change(); };
    // The box that changed goes first and the sentence's note box second; the two boxes do not
    // share a Change handler.
    m.notePopup.AllNoteText.Change = [this] { NoteBox_Change(m.notePopup.AllNoteText, m.sentenceNote.SenNoteText); };
    m.notePopup.AllNoteText.KeyUp = [this](int&, int) { AllNoteText_KeyUp(); };
    m.notePopup.AllNoteText.MouseDown = [this](int, int, double, double) { AllNoteText_MouseDown(); };
    m.authoring.Text4.DblClick = [this] { Text4_DblClick(); };
}

}  // namespace content
