// The results page's two clear commands: the passes of the current lesson, and those of
// every lesson of the course with the course's finished marks.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/loader_timers.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/stored_file_bounds.h"
#include "base/document.h"
#include "base/number.h"
#include "base/stored_file.h"
#include "base/write_failure.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/lesson_title.h"
#include "content/recording_rule.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/results_file.h"
#include "dictation/results_rules.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/full_text_menu.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr std::string_view kFullTextCaption = "显示全文";  // PointSen's caption while the filter is on
constexpr std::string_view kFilterNotice = "请关闭本窗口并切换回“显示全文”模式后再进行清除。";
constexpr std::string_view kBookCleared = "本册成绩清除完毕";

// A lesson of the course, by its number and its title as the tree shows it.
struct CourseLesson {
    int number;
    std::string title;
};

// Every finished mark cleared but those of the lessons whose file kept its passes.
std::string ClearedResults(const std::string& text, const std::vector<CourseLesson>& notCleared) {
    std::string cleared = ClearAllLessons(text);
    for (const CourseLesson& lesson : notCleared) {
        const bool wasDone = MarkLessonEntry(text, lesson.number, lesson.title, false) != text;
        if (wasDone) cleared = MarkLessonEntry(cleared, lesson.number, lesson.title, true);
    }
    return cleared;
}

// The lessons the course list names, as the tree holds them (0 when the loaded lesson has no
// course node).
int ListedLessonCount(const app::MainForm& m) {
    const ui::TreeNode* course = content::CourseNodeOf(m.course.TreeView1, m.NodeIndex);
    return course ? course->ChildCount() : 0;
}

// Lesson `lesson` of the current course as the tree shows it ("第n课" when it has none).
std::string LessonTitleOfCourse(const app::MainForm& m, int lesson) {
    const ui::TreeNode* course = content::CourseNodeOf(m.course.TreeView1, m.NodeIndex);
    if (course && lesson >= 1 && lesson <= course->ChildCount()) return course->Children()[size_t(lesson - 1)]->Text();
    return "第" + std::to_string(lesson) + "课";
}

// "“问候”、“问路”的课文文件<why>，这些课的成绩保持原样。"
std::string KeptLessons(const std::vector<CourseLesson>& lessons, const std::string& why) {
    std::string titles;
    for (const CourseLesson& lesson : lessons) titles += (titles.empty() ? "“" : "、“") + lesson.title + "”";
    return titles + "的课文文件" + why + "，这些课的成绩保持原样。";
}

}  // namespace

bool Inside::RefuseClearWhileFiltered() {
    // While only key sentences are loaded the other records are not in memory to clear.
    if (reading::FullTextMenuOf(m.form2).PointSen.Caption() != kFullTextCaption) return false;
    m.env.Desktop().MsgBox(kFilterNotice, ui::mb::Information, app::kTipTitle);
    return true;
}

void Inside::FinishClear() {
    m.content.ShowTestProgress();
    m.dictationElements.WriteSenDonePicture().SetVisible(false);
    m.dictationElements.BackSenDonePicture().SetVisible(false);
    m.resultsAndReverseInput.ResultsPicture.SetVisible(false);
    if (m.ModeIndex == modes::ModeWriteWord) FocusTypingBox();
}

bool Inside::ClearToResults(std::string* resultsNotice) {
    if (RefuseClearWhileFiltered()) return false;
    std::vector<std::pair<int, std::string>> before;  // each record cleared, as it was
    for (int i = 1; i <= m.AllSenCount && m.lessonRecords.BasicLabel.Exists(i); ++i) {
        const std::string record = ClearedRecord(m.lessonRecords.BasicLabel[i].Caption());
        if (record == m.lessonRecords.BasicLabel[i].Caption()) continue;
        before.emplace_back(i, m.lessonRecords.BasicLabel[i].Caption());
        m.lessonRecords.BasicLabel[i].SetCaption(record);
    }
    // A lesson without passes stays as it is on disk; one that cannot be saved (the
    // learner was told) keeps its passes, and so does the page.
    if (!before.empty() && !m.content.SaveData()) {
        for (const auto& [i, record] : before) m.lessonRecords.BasicLabel[i].SetCaption(record);
        return false;
    }
    if (const base::StoredDocument results = ReadCourseResults(m); results.Exists()) {
        const std::string cleared = MarkLessonEntry(results.text, m.LessonIndex, LessonEntryTitle(), false);
        if (results.HasText()) m.content.LessonResultsData = cleared;
        const std::string why = RewriteResults(results, cleared);
        if (resultsNotice) *resultsNotice = why;
        else TellResults(why);
    }
    ShowResults();
    int done = 0;
    const int count = int(base::Val(m.course.SenCountLabel.Caption()));
    for (int i = 1; i <= count && m.lessonRecords.BasicLabel.Exists(i); ++i)
        if (content::IsPassed(m.lessonRecords.BasicLabel[i].Caption())) ++done;
    m.course.WriteCountLabel.SetCaption(std::to_string(done));
    FinishClear();
    return true;
}

void Inside::ClearBookResults() {
    auto& desktop = m.env.Desktop();
    desktop.MsgBox("如果当前教材内的课程过多，清除成绩可能需要较长时间", ui::mb::Information, app::kTipTitle);
    std::string superseded;  // the course's own rewrite of the results file below tells what keeps it
    if (!ClearToResults(&superseded)) return;
    m.content.GetNodeLesson();
    std::vector<CourseLesson> notWritten;  // the lessons whose file could not be written
    std::vector<CourseLesson> unread;      // those whose file was not read whole, never written over
    std::string unreadNotices;             // why, file by file
    int error = 0;
    std::error_code ec;
    // Every lesson the course list names, past the ones without a file (a custom book's
    // lessons are made one by one, in any order), then any that follow them one after another.
    const int listed = ListedLessonCount(m);
    for (int lesson = 1;; ++lesson) {
        const auto relative = content::LessonFilePath(m.CurrentBook, lesson);
        if (!relative) break;
        const base::StoredDocument file = base::ReadStoredDocument(m.programFolder, *relative, app::kLessonFileBound);
        if (!file.MayBeWritten()) {
            unread.push_back({lesson, LessonTitleOfCourse(m, lesson)});
            unreadNotices += "\n" + base::UnreadFileNotice(*relative, file);
        } else if (file.Exists()) {
            const std::string cleared = ClearedLessonText(file.text);
            if (cleared != file.text && !base::WriteStoredDocument(m.programFolder, *relative, cleared, &error))
                notWritten.push_back({lesson, LessonTitleOfCourse(m, lesson)});
        }
        if (lesson < listed) continue;
        const auto next = content::LessonFilePath(m.CurrentBook, lesson + 1);
        if (!next) break;
        const std::filesystem::path nextPath = m.programFolder.Resolve(*next);
        if (nextPath.empty() || !std::filesystem::exists(nextPath, ec)) break;
    }
    m.course.WriteCountLabel.SetCaption("0");
    FinishClear();
    m.presenter.DictationPassMark.clear();
    std::string notice;
    if (!notWritten.empty() || !unread.empty()) {
        notice = "本册成绩没有全部清除：";
        if (!notWritten.empty())
            notice += KeptLessons(notWritten, "没有保存（" + base::WriteFailureReason(error) + "）");
        if (!unread.empty()) notice += KeptLessons(unread, "没有完整读出") + unreadNotices;
    }
    if (const base::StoredDocument results = ReadCourseResults(m); results.Exists()) {
        std::vector<CourseLesson> notCleared = notWritten;  // the lessons whose file kept its passes
        notCleared.insert(notCleared.end(), unread.begin(), unread.end());
        const std::string cleared = ClearedResults(results.text, notCleared);
        if (results.HasText()) m.content.LessonResultsData = cleared;
        if (const std::string why = RewriteCourseResults(m, results, cleared); !why.empty())
            notice += (notice.empty() ? "" : "\n") + why;
    }
    m.windowFrame.Timer8.Restart();
    WriteToRest();
    desktop.MsgBox(notice.empty() ? kBookCleared : notice, ui::mb::Information, app::kTipTitle);
    m.loaderTimers.SetFocusTimer.Restart();
}

}  // namespace dictation
