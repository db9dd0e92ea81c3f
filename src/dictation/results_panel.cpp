// The results page: the lesson's passed and unpassed sentences, the course's finished and
// unfinished lessons with the course's bar, the jump to a listed sentence, the two views
// and dragging the page.
#include <algorithm>
#include <tuple>

#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/window_frame.h"
#include "app/main_form.h"
#include "app/panel_design.h"
#include "audio/audio_elements.h"
#include "audio/face.h"
#include "base/number.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/results_file.h"
#include "dictation/results_page_controls.h"
#include "dictation/results_rules.h"
#include "dictation/spelling_step_controls.h"
#include "fillin/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/sentence_step_controls.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/video_form.h"

namespace dictation {
namespace {

// Each of these lines goes into a list that would otherwise stay empty. GoToListedSentence gets
// the one that belongs to its list and ignores a click on it, so the text shown and the text
// compared must stay the same constant.
constexpr std::string_view kAllPassed = "本课已听写完成", kNonePassed = "没有听写完成的句子";
constexpr std::string_view kNoneFinished = "没有听写完成的课程", kAllFinished = "本册已听写完成";
constexpr double kMaximisedShift = 980;

}  // namespace

// The captions come before PlaceResultsPage, which reads each label's caption back and passes it
// on to PlaceCaption. The page's own place is not settled here: ShowResults centres it each time
// it opens.
void Inside::BuildResultsPage() {
    using M = app::MainControls;
    struct Caption {
        int label;
        const char* text;
    };
    for (const Caption& c : {Caption{dictation::DictationElements::kResultsTitle, "听写成绩"},
                             Caption{dictation::DictationElements::kDoneSentencesCaption, "本课已听写完成的句子："},
                             Caption{dictation::DictationElements::kUndoneSentencesCaption, "本课未听写完成的句子："},
                             Caption{dictation::DictationElements::kResultsHint, "点击句子即可听写该句"},
                             Caption{dictation::DictationElements::kDoneLessonsCaption, "本册已听写完成的课程："},
                             Caption{dictation::DictationElements::kUndoneLessonsCaption, "本册未听写完成的课程："}})
        m.Label1[c.label].SetCaption(c.text);
    m.resultsPage.Option1.SetCaption("本册成绩");
    m.resultsPage.Option2.SetCaption("本课成绩");
    // The order is that of the indices in ResultsSetCommand_Click: 0, 1 and 2 close the page, 3
    // clears the course's results, 4 the lesson's. A caption moved here without its case would put
    // the wrong words on a clearing button.
    const char* buttons[] = {"关闭", "关闭", audio::AudioElements::kCloseButtonFace, "清除本册成绩", "清除本课成绩"};
    for (int i = 0; i <= 4; ++i) m.resultsPage.ResultsSetCommand[i].SetCaption(buttons[i]);
    PlaceResultsPage();
    // The course view lies over the lesson view, inside the page.
    m.resultsAndReverseInput.ResultsPicture.SetVisible(false);
}

// Gives the page its fixed size where it stands and places both views in it. The course view spans
// 180 to 10950 across and 870 to 7380 down, which takes in the lesson lists (from 1230 down) and
// the lesson buttons (down to 7290). Showing or hiding that one picture therefore switches the
// view.
void Inside::PlaceResultsPage() {
    using M = app::MainControls;
    ui::PictureBox& page = m.resultsAndReverseInput.ResultsPicture;
    ui::PictureBox& book = m.dictationElements.BookResultsPicture();
    auto& buttons = m.resultsPage.ResultsSetCommand;
    page.Move(page.Left(), page.Top(), 11145, 7500);
    ui::Font bold;
    bold.Bold = true;
    app::PlaceCaption(m.Label1[dictation::DictationElements::kResultsTitle], page, 240, 150,
                      m.Label1[dictation::DictationElements::kResultsTitle].Caption(), bold);
    app::PlaceIn(buttons[2], page, 10485, 0, 645, 315);
    app::PlaceIn(m.resultsPage.Option1, page, 240, 630, 1200, 300);
    app::PlaceIn(m.resultsPage.Option2, page, 1545, 630, 1200, 300);
    app::PlaceIn(m.resultsPage.List2, page, 210, 1230, 5220, 5460);
    app::PlaceIn(m.resultsPage.List1, page, 5565, 1230, 5220, 5460);
    app::PlaceIn(buttons[4], page, 7620, 6915, 1545, 375);
    app::PlaceIn(buttons[1], page, 9225, 6915, 1545, 375);
    // The course view covers the lesson view; its buttons stand over the lesson view's.
    app::PlaceIn(book, page, 180, 870, 10770, 6510);
    book.ZOrder(0);
    app::PlaceIn(m.course.List3, book, 30, 345, 4800, 4830);
    app::PlaceIn(m.resultsPage.List4, book, 5220, 345, 5385, 4830);
    // Each caption is placed in the container whose view it belongs to: those in the course
    // picture come and go with it, those on the page are covered by it.
    for (const auto& [label, in, left, top] :
         {std::tuple{dictation::DictationElements::kDoneSentencesCaption, &page, 210, 960},
          std::tuple{dictation::DictationElements::kUndoneSentencesCaption, &page, 5565, 960},
          std::tuple{dictation::DictationElements::kResultsHint, &page, 210, 6960},
          std::tuple{dictation::DictationElements::kDoneLessonsCaption, &book, 30, 75},
          std::tuple{dictation::DictationElements::kUndoneLessonsCaption, &book, 5220, 75},
          std::tuple{dictation::DictationElements::kBookResultsLabel, &book, 30, 5265}})
        app::PlaceCaption(m.Label1[label], *in, left, top, m.Label1[label].Caption());
    app::PlaceIn(m.resultsPage.BookProgressPicture, book, 30, 5595, 10575, 270);
    // The bar is as large as the picture that holds it and keeps that width. ShowResults shows
    // progress by sliding it left, not by resizing it.
    app::PlaceIn(m.resultsPage.BookWidthPicture, m.resultsPage.BookProgressPicture, 0, 0, 10575, 270);
    app::PlaceIn(buttons[3], book, 7440, 6045, 1545, 375);
    app::PlaceIn(buttons[0], book, 9045, 6045, 1545, 375);
}

// Fills both views afresh, sets the bar, centres the page and then picks the view to open with.
// The lesson lists come from the records already loaded in labels, the course lists from the
// results file, so the two views can be filled independently of each other.
void Inside::ShowResults() {
    if (!m.audio.BackupEngine() && m.WindowsMode == "0") ui::Guarded([&] { m.audio.videoForm.Hide(); });
    m.resultsPage.List1.Clear();
    m.resultsPage.List2.Clear();
    const int count = int(base::Val(m.course.SenCountLabel.Caption()));
    // Sentences count from 1, and the walk ends at the first record label that does not exist,
    // even when the sentence count is higher.
    for (int i = 1; i <= count && m.lessonRecords.BasicLabel.Exists(i); ++i) {
        // An empty done field puts the sentence in List1, "1" puts it in List2. A record without
        // the field, or with another value in it, is in neither list.
        const auto done = content::DoneField(m.lessonRecords.BasicLabel[i].Caption());
        if (!done) continue;
        // The number and the first "." are what SentenceNumberOfLine reads back on a click:
        // sentence 12 gives "12." and its text, and a later "." in the text does no harm. A
        // sentence without a text label still gets its number and can be chosen.
        const std::string line =
            std::to_string(i) + "." +
            (m.lessonTexts.EnglishTextLabel.Exists(i) ? m.lessonTexts.EnglishTextLabel[i].Caption() : std::string());
        if (done->empty()) m.resultsPage.List1.AddItem(line);
        else if (*done == "1") m.resultsPage.List2.AddItem(line);
    }
    if (m.resultsPage.List1.ListCount() == 0) m.resultsPage.List1.AddItem(kAllPassed);
    if (m.resultsPage.List2.ListCount() == 0) m.resultsPage.List2.AddItem(kNonePassed);

    m.course.List3.Clear();
    m.resultsPage.List4.Clear();
    // What was read of a damaged file is listed, as far as it goes.
    const base::StoredDocument results = ReadCourseResults(m);
    m.content.LessonResultsData = results.text;
    const ResultsLists lessons = ReadResults(m.content.LessonResultsData);
    for (const std::string& title : lessons.done) m.course.List3.AddItem(title);
    for (const std::string& title : lessons.undone) m.resultsPage.List4.AddItem(title);
    // Both counts are taken from the parsed entries, not from the list boxes: an empty list gets a
    // placeholder line further down, and its ListCount would then say 1 instead of 0.
    m.bookCount.BookLessonCountLabel.SetCaption(std::to_string(lessons.LessonCount()));
    m.resultsPage.WriteLessonCountLabel.SetCaption(std::to_string(lessons.done.size()));
    // A course without lessons (or without its file) shows an empty bar.
    const double share = lessons.LessonCount() > 0 ? double(lessons.done.size()) / lessons.LessonCount() : 0;
    // With both pictures 10575 wide and 3 of 4 lessons finished, Left is 7931.25 - 10575 =
    // -2643.75, so the bar's right edge stands at three quarters of its frame. A share of 0 puts
    // it wholly to the left of the frame, a share of 1 fills it.
    m.resultsPage.BookWidthPicture.SetLeft(m.resultsPage.BookProgressPicture.Width() * share -
                                           m.resultsPage.BookWidthPicture.Width());
    m.dictationElements.BookResultsLabel().SetCaption("本册共有" + m.bookCount.BookLessonCountLabel.Caption() +
                                                      "课，已听写完成" + m.resultsPage.WriteLessonCountLabel.Caption() +
                                                      "课");
    if (m.course.List3.ListCount() == 0) m.course.List3.AddItem(kNoneFinished);
    if (m.resultsPage.List4.ListCount() == 0) m.resultsPage.List4.AddItem(kAllFinished);

    ui::PictureBox& page = m.resultsAndReverseInput.ResultsPicture;
    // Each width is rounded and halved in whole numbers before the subtraction: a window 15001
    // wide and a page 11145 wide give 7500 - 5572 = 1928.
    const long long half =
        base::IntDiv(base::RoundHalfEven(m.Width()), 2) - base::IntDiv(base::RoundHalfEven(page.Width()), 2);
    page.SetLeft(m.WindowsMode == "0" ? double(half) : kMaximisedShift * m.DpiRatio + double(half));
    page.SetTop(
        double(base::IntDiv(base::RoundHalfEven(m.Height()), 2) - base::IntDiv(base::RoundHalfEven(page.Height()), 2)));
    page.SetVisible(true);
    page.ZOrder(0);
    // For a tree edge at 4000, a ScaleWidth of 14000 and a page 11145 wide, the limit is 2855, so
    // the page stops there and overlaps the tree. The outer std::max keeps this step from moving
    // the page left of where it was just centred.
    const double treeEdge = m.course.TreeView1.Left() + m.course.TreeView1.Width();
    // Right of the course tree, yet never past the window's right edge, where its close
    // buttons would be out of reach.
    if (!m.audio.BackupEngine() && treeEdge > page.Left())
        page.SetLeft(std::max(page.Left(), std::min(treeEdge, m.ScaleWidth() - page.Width())));

    // A lesson with sentences still to write opens on its own view, a finished one on the
    // course's. The click handler is called outright so that the view matches the option; running
    // it twice would change nothing.
    if (count > int(base::Val(m.course.WriteCountLabel.Caption()))) {
        m.resultsPage.Option2.SetValue(true);
        Option2_Click();
    } else {
        m.resultsPage.Option1.SetValue(true);
        Option1_Click();
    }
    // Told last, when the page is already filled and shown. The notice is compared with the one
    // told before, so opening the page again with the same trouble stays silent.
    TellResultsNotReadOnce(results);
}

// Both views were filled by ShowResults, so a switch reads nothing again and loses no selection.
void Inside::Option1_Click() { m.dictationElements.BookResultsPicture().SetVisible(true); }
void Inside::Option2_Click() { m.dictationElements.BookResultsPicture().SetVisible(false); }

// Makes the clicked line's sentence the current one and closes the page. A click with no line
// selected, on the placeholder, or on a line without a number of at least 1 leaves everything as
// it is.
void Inside::GoToListedSentence(const ui::ListBox& list, std::string_view emptyText) {
    const int selected = list.ListIndex();
    if (selected < 0 || selected >= list.ListCount()) return;
    const std::string& line = list.List(selected);
    if (line == emptyText) return;
    const int sentence = SentenceNumberOfLine(line);
    if (sentence < 1) return;
    // Set before the calls below: none of them takes a sentence number, so the choice reaches them
    // through this field.
    m.CurrentSentence = sentence;
    m.sentenceSteps.SenNextCommand.SetEnabled(true);
    m.spellingSteps.WriteSenNextCommand.SetEnabled(true);
    if (m.CurrentSentence == 1) {
        m.sentenceSteps.SenBackCommand.SetEnabled(false);
        m.spellingSteps.WriteSenBackCommand.SetEnabled(false);
    }
    m.presenter.ShowCurrentSen();
    m.fillin.GetWord();
    m.audio.SenPlaySound();
    m.modes.ModeSelect();
    m.content.ShowTestProgress();
    m.resultsAndReverseInput.ResultsPicture.SetVisible(false);
    FocusTypingBox();
}

void Inside::List1_MouseUp() { GoToListedSentence(m.resultsPage.List1, kAllPassed); }
void Inside::List2_MouseUp() { GoToListedSentence(m.resultsPage.List2, kNonePassed); }

// The indices are those captioned in BuildResultsPage; an index outside 0 to 4 does nothing.
void Inside::ResultsSetCommand_Click(int index) {
    switch (index) {
        case 0:
        case 1:
        case 2:
            m.video.CloseResultsPage();
            m.modes.SetModeFocus();
            break;
        case 3: ClearBookResults(); break;
        case 4:
            // A false result ends the click here, so the pass mark stays, neither timer is
            // restarted and the writing does not start over.
            if (!ClearToResults()) return;
            m.presenter.DictationPassMark.clear();
            m.windowFrame.Timer8.Restart();
            WriteToRest();
            m.loaderTimers.SetFocusTimer.Restart();
            break;
        default: break;
    }
}

// Remembers the point of the page that was grabbed; ResultsPicture_MouseMove measures from it.
void Inside::ResultsPicture_MouseDown(double x, double y) {
    DragX = x;
    DragY = y;
}

void Inside::ResultsPicture_MouseMove(int button, double x, double y) {
    if (button != ui::button::Left) return;
    ui::PictureBox& page = m.resultsAndReverseInput.ResultsPicture;
    // The pointer's place is given relative to the page itself. A page at 1000 grabbed at 200,
    // with the pointer now at 250, goes to 1050, where the pointer is at 200 again. That is why
    // DragX and DragY are not updated during the drag.
    page.Move(page.Left() - DragX + x, page.Top() - DragY + y);
}

}  // namespace dictation
