// LoadData: lesson LessonIndex of CurrentBook into the in-memory lesson, then every
// panel refreshed. A lesson that cannot be loaded is never half-loaded: the loader goes
// back to the last lesson that loaded, which stays in memory.
#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/stored_file_bounds.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/content_elements.h"
#include "content/lesson_record.h"
#include "content/lesson_size.h"
#include "content/lesson_title.h"
#include "content/recording_rule.h"
#include "content/results_count.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/test_progress_controls.h"
#include "editing/face.h"
#include "layout/face.h"
#include "modes/face.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_labels.h"
#include "video/video_bar_controls.h"

namespace content {

namespace {

constexpr std::string_view kEmptyNoteBookMessage =
    "当前笔记本中没有内容，请在“全文浏览”界面右键点击需要导入的句子，点击箭头图标并选择“将当前句导入笔记本”"
    "（快捷键：Shift+鼠标点击句子）。";
constexpr std::string_view kEmptyCustomBookMessage =
    "当前“自建课本”中没有内容，请在弹出的窗口中输入英文和中文句子（可以从网页或文档中复制并粘贴），"
    "然后点击确定按钮。";

}  // namespace

std::string Inside::LessonName() const {
    std::string name = "“" + m.CurrentBook + "”第" + std::to_string(m.LessonIndex) + "课";
    if (m.NodeIndex >= 1 && m.NodeIndex <= m.course.TreeView1.NodeCount()) {
        name += "“" + m.course.TreeView1.NodeAt(m.NodeIndex).Text() + "”";
    }
    return name;
}

Inside::LessonToLoad Inside::FindLessonToLoad() const {
    LessonToLoad lesson;
    const auto relative = LessonFilePath(m.CurrentBook, m.LessonIndex);
    base::StoredDocument file;
    if (KeySenFilterOn()) {
        if (!FileExists(relative)) return lesson;
        lesson.text = KeySenText;
        file.problem = base::ReadProblem::None;  // nothing read: the key sentences in memory
    } else {
        file = ReadStored(relative, app::kLessonFileBound);
        if (!file.Exists()) return lesson;
        if (!file.HasText()) {
            lesson.kind = LessonToLoad::Refused;
            lesson.text = LessonName() + "的课文文件“" + std::string(base::ShownProgramPath(*relative)) +
                          "”未能载入：" + base::ReadProblemReason(file) + "。";
            return lesson;
        }
        lesson.text = NormaliseLessonText(std::move(file.text));
    }
    const LessonSize size = MeasureLesson(lesson.text);
    if (!FitsTheWindow(size)) {
        lesson.kind = LessonToLoad::Refused;
        lesson.text = LessonName() + "太长，未能载入：" + TooLongFigures(size);
        return lesson;
    }
    lesson.kind = LessonToLoad::Ready;
    // What was read can be studied; what was not must not be lost by a save.
    if (!file.Whole()) {
        lesson.damage = base::UnreadFileNotice(*relative, file) + LessonName() + "只显示读出的" +
                        std::to_string(size.sentences) + "句，可以照常学习，但对它的注释、标记和修改都不会保存。";
    }
    return lesson;
}

void Inside::LoadData() { LoadDataAt(m.CurrentSentence); }

void Inside::LoadDataAt(int sentence) { OpenLessonAt(sentence); }

bool Inside::OpenLessonAt(int sentence) {
    struct InProgress {
        int& depth;
        explicit InProgress(int& d) : depth(++d) {}
        ~InProgress() { --depth; }
    } inProgress(loadDepth_);
    // A reload of the lesson in memory (the filter, a font) keeps a note still in the boxes,
    // unless another edit has just rewritten the file: its records would be written over.
    if (NotePending() && FileHoldsLessonInMemory()) StorePendingNote();
    // The lesson is read and measured before anything changes: one that cannot be loaded
    // whole is not loaded at all.
    LessonToLoad lesson = FindLessonToLoad();
    if (lesson.kind == LessonToLoad::Refused) {
        RefuseLesson(lesson.text);
        return false;
    }

    // The add-sentence and voice-timing dialogs work on this custom-book lesson.
    if (IsCustomBook(m.CurrentBook)) {
        m.PickBook = m.CurrentBook;
        PickIndex = m.LessonIndex;
    }
    LastSen.clear();
    m.contentElements.AllRightClickTip().SetVisible(false);
    reading::FullTextWordLabels(m)[0].SetBackColor(SenColor);
    reading::FullTextWordLabels(m)[0].SetBackStyle(ui::Transparent);
    m.videoBar.VideoReadCommand.SetVisible(false);
    m.videoBar.VideoPauseCommand.SetVisible(true);

    if (lesson.kind == LessonToLoad::Missing) {
        // Before the notice: timers run on while a box is open.
        StopPlayingOn();
        MissingLessonSteps();
        RefreshAfterLoading(false);
        return false;
    }

    OldNodeIndex = m.NodeIndex;
    OldLessonIndex = m.LessonIndex;
    OldCurrentBook = m.CurrentBook;
    // Under the filter the records come from memory: they stay those of the lesson read.
    const bool fromFile = !KeySenFilterOn();
    if (fromFile || !inMemory_) inMemory_ = LessonInMemory{m.CurrentBook, m.LessonIndex, lesson.damage.empty()};
    bool tellDamage = false;
    if (fromFile) {
        const std::string file = LessonFilePath(m.CurrentBook, m.LessonIndex).value_or("");
        tellDamage = !lesson.damage.empty() && damagedLessonTold_ != file;
        damagedLessonTold_ = lesson.damage.empty() ? "" : file;
    }
    ResetScrolling();

    // The lesson text; while the key-sentence filter is on only the key sentences.
    m.LessonText = std::move(lesson.text);
    ReadNoteBook();
    MediaStep();
    // The double-click pop-up tells the Chinese of a sentence of the lesson it was opened on,
    // and the engine tip that came with it stood by one of that lesson's words.
    m.reading.HideChinesePopUp();
    m.changeEngineTip.ChangeEngineTip.SetVisible(false);
    m.course.WriteCountLabel.SetCaption("0");
    SetLessonTitles();
    const base::StoredDocument results = ReadLessonResults();
    BuildLesson();
    if (m.WindowsMode == "0") {
        m.reading.SetEnglishMode();
        m.layout.SetVScroll();
    }
    m.CurrentSentence = sentence;
    SetSentenceButtons();
    GrowPanelWordLabels();
    m.presenter.ShowCurrentSen();
    // An empty lesson has no sentence to play: its times are none, not the last lesson's.
    if (m.AllSenCount > 0) m.audio.SenPlaySound();
    m.modes.ModeSelect();
    ShowTestProgress();
    RefreshAfterLoading(true);
    m.LessonOpened();
    // Told once the lesson stands complete, so that nothing runs on a half-built one
    // while the box is up.
    if (tellDamage) m.env.Desktop().MsgBox(lesson.damage, ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
    m.dictation.TellResultsNotReadOnce(results);
    return true;
}

void Inside::MissingLessonSteps() {
    auto& desktop = m.env.Desktop();
    if (IsNoteBook(m.CurrentBook)) {
        desktop.MsgBox(kEmptyNoteBookMessage, ui::mb::Information, app::kTipTitle);
    } else if (IsCustomBook(m.CurrentBook)) {
        desktop.MsgBox(kEmptyCustomBookMessage, ui::mb::Information, app::kTipTitle);
        m.editing.ShowAddSentenceForPick();
    }
    ReturnToLastLesson();
}

// The lesson in memory is left exactly as it is, so nothing needs refreshing; the tree
// and the current lesson go back to it, and a later save writes it into its own file. It
// stops playing first, as before a missing lesson's notice.
void Inside::RefuseLesson(std::string_view why) {
    StopPlayingOn();
    std::string said(why);
    if (LessonLoaded()) said += "仍显示原来的课文。";
    m.env.Desktop().MsgBox(said, ui::mb::Information, app::kTipTitle);
    ReturnToLastLesson();
}

void Inside::ReturnToLastLesson() {
    // Before any lesson has loaded there is nothing to go back to.
    if (!LessonLoaded()) return;
    m.NodeIndex = OldNodeIndex;
    m.LessonIndex = OldLessonIndex;
    m.CurrentBook = OldCurrentBook;
    SelectNode(m.NodeIndex);
}

void Inside::ResetScrolling() {
    const double r = m.DpiRatio;
    m.translationPage.MainPicture.Move(0, 0);
    m.translationPage.MainPicture.SetWidth(std::max(0.0, m.translationPage.TextPicture.Width() - 300 * r));
    m.translationPage.MoveImage.SetTop(255 * r);
    m.fullTextView.AllWordMainPicture.Move(0, 0);
    m.fullTextView.AllWordMainPicture.SetWidth(std::max(0.0, m.fullTextView.AllWordTextPicture.Width() - 300 * r));
    m.fullTextView.AllWordMoveImage.SetTop(255 * r);
    AllRowWidth = m.translationPage.MainPicture.Width() - m.lessonTexts.EnglishTextLabel[0].Left() - 60 * r;
}

void Inside::SetLessonTitles() {
    const std::string title = LessonTitleOfNode(m.course.TreeView1, m.NodeIndex);
    m.course.TextLessonTitleLabel.SetCaption(title);
    m.course.SenLessonTitleLabel.SetCaption(title);
    m.course.AllLessonTitleLabel.SetCaption(title);
    m.course.VideoLessonTitleLabel.SetCaption(m.course.AllLessonTitleLabel.Caption());
}

base::StoredDocument Inside::ReadLessonResults() {
    m.course.List3.Clear();
    // What was read of a damaged file is listed; the read keeps the file from writes.
    base::StoredDocument results = ReadStored(ResultsPath(m.CurrentBook), app::kResultsFileBound);
    LessonResultsData = results.HasText() ? std::move(results.text) : "";
    results.text.clear();
    // Counted with every lesson, so that a lesson of another course brings its own count.
    m.bookCount.BookLessonCountLabel.SetCaption(std::to_string(ResultsLessonCount(LessonResultsData)));
    for (std::string_view entry : ResultsEntries(LessonResultsData)) m.course.List3.AddItem(entry);
    return results;
}

void Inside::SetSentenceButtons() {
    for (ui::Button* next : reading::NextSentenceButtons(m)) next->SetEnabled(true);
    if (m.CurrentSentence == 1) {
        for (ui::Button* previous : reading::PreviousSentenceButtons(m)) previous->SetEnabled(false);
    }
    if (std::to_string(m.CurrentSentence) == m.course.SenCountLabel.Caption()) {
        for (ui::Button* next : reading::NextSentenceButtons(m)) next->SetEnabled(false);
    }
}

void Inside::ShowTestProgress() {
    m.dictationElements.WriteProgressLabel().SetCaption(m.course.WriteCountLabel.Caption() + " / " +
                                                        m.course.SenCountLabel.Caption());
    m.layout.SetProgressPos();
    m.dictationElements.ResultsIcon().SetLeft(m.testProgress.ProgressPicture.Left() +
                                              m.testProgress.ProgressPicture.Width() + 120 * m.DpiRatio);
    const double sentences = base::Val(m.course.SenCountLabel.Caption());
    const double passed = base::Val(m.course.WriteCountLabel.Caption());
    // An empty lesson has nothing passed: its bar shows empty.
    const double share = sentences > 0 ? passed / sentences : 0;
    m.testProgress.WidthPicture.SetLeft(m.testProgress.ProgressPicture.Width() * share -
                                        m.testProgress.WidthPicture.Width());
}

}  // namespace content
