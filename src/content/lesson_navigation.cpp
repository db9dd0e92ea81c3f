// Next and previous lesson within the current course, and the captions that follow
// the automatic lesson change tick.
#include "app/controls/course.h"
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "base/number.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/menu_entries.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_index_controls.h"
#include "fillin/word_study_button_controls.h"
#include "modes/mode_index.h"
#include "practice/ordering_row_controls.h"
#include "practice/recall_start_controls.h"
#include "reading/face.h"
#include "reading/sentence_start_controls.h"
#include "video/menu_entries.h"
#include "video/video_bar_controls.h"

namespace content {

namespace {

constexpr std::string_view kFirstLessonMessage = "当前已经是第1课";
constexpr std::string_view kNextLessonTipText = "继续点击将进入下一课，点击“■”返回首句";

}  // namespace

// The course node is looked up by the book's name. A book with no node counts 0 lessons, and
// OpenSteppedLesson then takes its wrap branch for every index from 1 up.
int Inside::LessonCountOfCurrentCourse() const {
    const ui::TreeNode* course = m.course.TreeView1.Node(m.CurrentBook);
    return course ? course->ChildCount() : 0;
}

// The pending note is stored before the index moves, while book and lesson still name the lesson
// it was written for.
bool Inside::IntoNextLesson() {
    StorePendingNote();
    m.LessonIndex = m.LessonIndex + 1;
    return OpenSteppedLesson();
}

// Expects LessonIndex already stepped and NodeIndex still on the lesson being left; this brings
// the node after it.
bool Inside::OpenSteppedLesson() {
    if (m.LessonIndex <= LessonCountOfCurrentCourse()) {
        m.NodeIndex = m.NodeIndex + 1;
    } else {
        // Example: the course node is 20 and has 10 lessons, so lesson 10 is node 30. Stepping on
        // gives LessonIndex 11, and 30 - 11 + 2 = 21, the node of lesson 1. LessonIndex is still
        // 11 here; OpenNodeLesson calls GetNodeLesson before it loads.
        m.NodeIndex = m.NodeIndex - m.LessonIndex + 2;  // lesson 1 of the same course
    }
    SelectNode(m.NodeIndex);
    // When nothing opened, OpenLessonAt has gone back to the last loaded lesson, if there is one,
    // so the mode steps below must not run for the new one.
    if (!OpenNodeLesson(LessonEntry::LessonStep)) return false;
    if (m.ModeIndex == modes::ModeVoice || m.ModeIndex == modes::ModeCurrentWord) {
        // Index "0" means that no key word has been reached yet. The word count keeps a lesson
        // without words from asking for one.
        if (m.fillInIndex.CurrentWordIndex.Caption() == "0" && base::Val(m.course.WordCountLabel.Caption()) > 0) {
            m.fillInElements.CurrentWordWaitPicture().SetVisible(true);
            m.fillin.NextKeyWord();
        }
        m.fillInElements.CurrentWordWaitPicture().SetVisible(false);
    }
    if (m.ModeIndex == modes::ModeWrite) {
        TryFocus(m.spelling.WriteModePicture);
        TryFocus(m.spelling.WriteText);
    }
    return true;
}

// Unlike the step forward, this one does not wrap. At lesson 1 the index drops to 0, is put back
// to 1, and the notice ends it with the node untouched and nothing reloaded.
void Inside::IntoBackLesson() {
    StorePendingNote();
    m.LessonIndex = m.LessonIndex - 1;
    if (m.LessonIndex <= 0) {
        m.LessonIndex = 1;
        m.env.Desktop().MsgBox(kFirstLessonMessage, ui::mb::Information, app::kTipTitle);
        return;
    }
    m.NodeIndex = m.NodeIndex - 1;
    SelectNode(m.NodeIndex);
    OpenNodeLesson(LessonEntry::LessonStep);
}

// Loads the lesson of the selected node from its first sentence. The focus timer restarts whether
// or not the lesson opened.
bool Inside::OpenNodeLesson(LessonEntry entry) {
    GetNodeLesson();
    // Both filter steps come before OpenLessonAt: with the filter on, FindLessonToLoad takes
    // KeySenText from memory and not the text of the new lesson's file.
    if (entry == LessonEntry::TreeClick && IsNoteBook(m.CurrentBook)) SwitchKeySenFilterOffQuietly();
    if (KeySenOnly == 1) m.reading.ToggleKeySentenceFilter();
    auto coverWordFillIn = [&] { return entry == LessonEntry::LessonStep && m.ModeIndex == modes::ModeCurrentWord; };
    if (coverWordFillIn()) m.fillInElements.CurrentWordWaitPicture().SetVisible(true);
    const bool opened = OpenLessonAt(1);
    if (coverWordFillIn()) m.fillInElements.CurrentWordWaitPicture().SetVisible(false);
    m.loaderTimers.SetFocusTimer.Restart();
    return opened;
}

// Reads the tick from the AutoNextLesson entry alone, so a handler must set that entry before
// calling this.
void Inside::CommandCaption() {
    const double r = m.DpiRatio;
    const bool autoNext = ContentMenusOf(m.form2).AutoNextLesson.Checked();
    SenEndAction = autoNext ? "进入下一课" : "返回首句";
    WordEndAction = autoNext ? "进入下一课" : "返回首词";
    const std::string_view first = autoNext ? "下一课" : "首句";
    m.spellingRow.WriteModeCommand[3].SetCaption(first);
    m.reverseRow.BackModeCommand[0].SetCaption(first);
    m.orderingRow.OrderModeCommand[0].SetCaption(first);
    m.recallStart.WordBegainCommand.SetCaption(first);
    m.sentenceStart.SenBegainCommand.SetCaption(first);
    m.wordDictationButtons.WriteCommand[0].SetCaption(first);
    // This button's unticked caption names the first word, where the buttons above name the first
    // sentence.
    m.wordStudyButtons.VoiceModeCommand[0].SetCaption(autoNext ? "下一课" : "首词");
    ui::PictureBox& nextTip = m.contentElements.NextLessonTip();
    if (autoNext) {
        m.contentElements.NextLessonTipLabel().SetCaption(kNextLessonTipText);
        // The caption goes in first because the picture's width is taken from the label.
        nextTip.SetWidth(m.contentElements.NextLessonTipLabel().Width() + 140 * r);
        nextTip.SetLeft(m.videoBar.VideoBegainCommand.Left() + m.videoBar.Picture4.Left() +
                        m.videoBar.VideoModePicture.Left());
        m.contentElements.BackToFirstTip().SetTop(2085 * r);
    } else {
        // Without the tick both tips are moved to negative coordinates; their visibility is not
        // changed.
        nextTip.SetLeft(-4160 * r);
        m.contentElements.BackToFirstTip().SetTop(-3085 * r);
    }
}

// Two menu entries show one setting. Each handler flips its own entry and copies the result to the
// other, so that they stay equal.
void Inside::AutoNextLesson_Click() {
    const bool ticked = !ContentMenusOf(m.form2).AutoNextLesson.Checked();
    ContentMenusOf(m.form2).AutoNextLesson.SetChecked(ticked);
    video::VideoMenusOf(m.form2).htm[1].SetChecked(ticked);
    CommandCaption();
}

void Inside::htm_Click(int index) {
    if (index != 1) return;  // items 0 and 2 are separator lines
    const bool ticked = !video::VideoMenusOf(m.form2).htm[1].Checked();
    video::VideoMenusOf(m.form2).htm[1].SetChecked(ticked);
    ContentMenusOf(m.form2).AutoNextLesson.SetChecked(ticked);
    CommandCaption();
}

}  // namespace content
