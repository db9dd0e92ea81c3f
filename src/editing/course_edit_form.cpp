/*
 * Retitles the lesson that was current when the dialog opened and, if the book name was edited
 * too, moves the book's files and folders to the new name. Loading takes a snapshot of the book,
 * lesson, tree node and both stored lists; confirming compares that snapshot with the present
 * state before anything is written. The title is saved first, then the files move, and only after
 * a complete move do the names in memory, settings and tree follow. The snapshot keeps the old
 * book name to the end, because each of these steps finds its data by it.
 */
#include "editing/course_edit_form.h"

#include <filesystem>
#include <vector>

#include "app/controls/course.h"
#include "app/main_form.h"
#include "app/settings_slots.h"
#include "app/stored_file_bounds.h"
#include "audio/face.h"
#include "base/paths.h"
#include "base/text.h"
#include "content/face.h"
#include "content/record_edits.h"
#include "content/recording_rule.h"
#include "editing/book_list_rules.h"
#include "editing/dialog_controls.h"
#include "editing/editing.h"
#include "editing/editing_texts.h"
#include "ui/guarded.h"

namespace editing {
namespace {

// Four characters long: Form_Load shows the book's name from its fifth character on, and
// Command1_Click puts the prefix back, so the learner edits only the rest.
constexpr std::string_view kPrefix = "[自建]";
constexpr std::string_view kCourseChanged = "当前课程已经改变，请关闭本窗口后重新打开。";
constexpr std::string_view kMarkInTitle = "课程名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。";
constexpr std::string_view kMarkInBookName = "课本名称中不能含有“^”、“*”、“#”、“$”、“@”、“~”、“◆”。";
constexpr std::string_view kListUnreadable = "课本的课程列表无法读取，未做任何修改。";
constexpr std::string_view kNothingChanged = "未做任何修改：";
constexpr std::string_view kBadBookName = "课本名称不能为空，也不能含有“/”、“\\”等不能用于文件名的字符。";
constexpr std::string_view kBookExists = "已经有同名的课本，请换一个名称。";
constexpr std::string_view kRenameFailed = "课本改名失败，课本的文件和文件夹保持原来的名称。";
constexpr long kFrameBorder = ui::RGB(152, 179, 205);
constexpr int kFirstTitleSlot = 6;  // TM6 to TM8: the three books' titles

// Both ends of a move are kept, so that it can be undone by renaming the other way.
struct Rename {
    std::filesystem::path from, to;
};

}  // namespace

CourseEditForm::CourseEditForm(ui::Environment& env, app::MainForm& main)
    : ui::Form(env, "Form14"),
      m(main),
      frame_(*this, main.programFolder, {"\\Bitmap\\face02.jpg", 5670, 3165, app::ScalingRule::TypeBased}) {
    app::BuildDialogTitle(IconImage, Label1, "课程编辑", {105, 165, 405, 180});
    app::PlaceCloseButton(ExitCommand, 5010);
    PlaceCaption(Label2[0], "请输入当前课本名称：", 180, 645);
    PlaceCaption(Label2.LoadIfMissing(1), "请输入当前课程名称：", 180, 1650);
    struct Box {
        ui::TextBox& box;
        Rect place, frame;
        int shape;
    };
    // The last number is the index of the ModeShape frame drawn behind the box; the course name
    // uses 0, the book name 1.
    for (const Box& b : {Box{Text2, {270, 1095, 5085, 300}, {180, 990, 5340, 480}, 1},
                         Box{Text1, {255, 2100, 5145, 285}, {165, 1995, 5340, 480}, 0}}) {
        PlaceEditBox(b.box, b.place, ModeShape.LoadIfMissing(b.shape), b.frame, "新宋体", 9);
        // PlaceEditBox makes every box multi-line, so this has to come after it: both names are
        // single lines.
        b.box.SetMultiLine(false);
    }
    PlaceButton(Command1, "确定", {2790, 2655, 1365, 390});
    PlaceButton(Command3, "取消", {4185, 2655, 1320, 390});
    Timer1.SetInterval(100);
    Timer1.SetEnabled(false);

    OnLoad = [this] { Form_Load(); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Unload(); };
    ExitCommand.Click = [this] { Unload(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void CourseEditForm::Form_Load() {
    frame_.LoadPicture();
    frame_.ScaleForScreen();
    frame_.CentreOnScreen();
    // These three identify the lesson being edited. Checked compares them with the main window
    // again, since lesson_ and node_ are mere positions and would point at something else in
    // another book.
    book_ = m.CurrentBook;
    lesson_ = m.LessonIndex;
    node_ = m.NodeIndex;
    Text1.SetText(m.course.AllLessonTitleLabel.Caption());
    const auto list = content::BookListPath(book_);
    const auto results = content::ResultsPath(book_);
    listAtOpening_ = list ? ReadStored(m, *list, app::kCourseListBound) : base::StoredDocument{};
    resultsAtOpening_ = results ? ReadStored(m, *results, app::kResultsFileBound) : base::StoredDocument{};
    Text2.SetText(base::Mid(book_, 5));
    Timer1.SetEnabled(true);
    // Told now, before the learner edits: "确定" will not write over such a list.
    if (list) TellNotReadWhole(m, *list, listAtOpening_);
    if (results) TellNotReadWhole(m, *results, resultsAtOpening_);
}

// Runs once for each loading: the first tick switches the timer off, then puts the caret after the
// course name.
void CourseEditForm::Timer1_Timer() {
    Timer1.SetEnabled(false);
    ui::Guarded([&] {
        Text1.SetFocus();
        Text1.SetSelStart(base::Len(Text1.Text()));
    });
}

// Reads both lists afresh and hands them back through `list` and `results`, so that WriteTitle
// builds on the text checked here and not on the older copy from the opening. `results` stays as
// the caller made it when the book has no results path. The checks on the book name come last and
// apply only to a changed name.
bool CourseEditForm::Checked(const std::string& newBook, base::StoredDocument& list, base::StoredDocument& results) {
    ui::Services& desk = Env().Desktop();
    auto refuse = [&](std::string_view why) {
        desk.MsgBox(why, ui::mb::Information, kTipTitle);
        return false;
    };
    if (m.CurrentBook != book_ || m.LessonIndex != lesson_ || m.NodeIndex != node_) return refuse(kCourseChanged);
    if (content::HoldsReservedMark(Text1.Text())) return refuse(kMarkInTitle);
    // A list that could not be read whole, then or now, is never written over.
    const auto notWrittenOver = [&](std::string_view path, const base::StoredDocument& then,
                                    const base::StoredDocument& now) {
        // Picks the reading to report: the one from the opening if that already forbids writing,
        // else the present one. An empty answer means that both allow it.
        const base::StoredDocument& unread = then.MayBeWritten() ? now : then;
        return unread.MayBeWritten() ? std::string()
                                     : std::string(kNothingChanged) + base::UnreadFileNotice(path, unread);
    };
    const auto listPath = content::BookListPath(book_);
    if (!listPath) return refuse(kListUnreadable);
    list = ReadStored(m, *listPath, app::kCourseListBound);
    if (const std::string why = notWrittenOver(*listPath, listAtOpening_, list); !why.empty()) return refuse(why);
    // The call with an empty title is a trial that changes nothing: it shows whether the lesson
    // has an entry in the list. WriteTitle dereferences the result of the same function without a
    // test, so a missing entry must be refused here.
    if (!listAtOpening_.Whole() || !list.Whole() || !WithTitleAt(list.text, lesson_, ""))
        return refuse(kListUnreadable);
    if (const auto path = content::ResultsPath(book_)) {
        results = ReadStored(m, *path, app::kResultsFileBound);
        if (const std::string why = notWrittenOver(*path, resultsAtOpening_, results); !why.empty()) return refuse(why);
    }
    // An unchanged name must leave here, because the checks below would find the book itself and
    // report its name as taken.
    if (newBook == book_) return true;
    if (!base::IsSafeFileName(newBook)) return refuse(kBadBookName);
    // The book's title goes into every notebook record filed from it, as its source.
    if (content::HoldsReservedMark(newBook)) return refuse(kMarkInBookName);
    const content::Content& c = m.content;
    for (const std::string* other : {&c.NewBook1, &c.NewBook2, &c.NewBook3})
        if (*other == newBook) return refuse(kBookExists);
    struct Target {
        const char* folder;
        const char* ending;
    };
    // Looks in the four places RenameBook moves things to, for instance "\Book\" plus the name and
    // "\SETTING\BookList\" plus the name and ".dat". A leftover folder or file counts as taken
    // even when none of the three books bears that name.
    for (const Target& t : {Target{"\\Book\\", ""}, Target{"\\Sound\\", ""}, Target{"\\SETTING\\BookList\\", ".dat"},
                            Target{"\\SETTING\\Results\\", ".dat"}}) {
        std::error_code ec;
        if (std::filesystem::exists(m.programFolder.Resolve(t.folder) / (newBook + t.ending), ec))
            return refuse(kBookExists);
    }
    return true;
}

// A failed check or save returns with the dialog still open and the learner's text in it. A failed
// renaming does not: the new lesson title is already saved by then, so the dialog closes and only
// the book keeps its old name.
void CourseEditForm::Command1_Click() {
    const std::string newBook = std::string(kPrefix) + Text2.Text();
    base::StoredDocument list, results;
    if (!Checked(newBook, list, results)) return;
    if (!WriteTitle(list, results)) return;
    if (newBook != book_ && RenameBook(newBook)) NameBook(newBook);
    Unload();
}

// Only the entry of the lesson the dialog opened on changes, in both lists, and the two
// lists change together or not at all.
bool CourseEditForm::WriteTitle(const base::StoredDocument& list, const base::StoredDocument& results) {
    const std::string title = Text1.Text();
    const std::string listPath = *content::BookListPath(book_);
    const std::string newList = *WithTitleAt(list.text, lesson_, title);
    // Without a whole results list, or without a new text for this lesson from it, the course list
    // is saved alone; otherwise both go through one call that also gets their old texts.
    const auto newResults = results.Whole() ? WithResultsTitleAt(results.text, lesson_, title) : std::nullopt;
    const bool saved = newResults ? SaveBothStored(m, {listPath, newList, list.text},
                                                   {*content::ResultsPath(book_), *newResults, results.text})
                                  : SaveStored(m, listPath, newList);
    if (!saved) return false;
    ui::Guarded([&] { m.course.TreeView1.NodeAt(node_).SetText(title); });
    // Every panel's title, not the full text's alone, and only while the lesson is the one
    // shown: the learner sees the new name in each mode, and never another lesson's.
    if (m.NodeIndex == node_) m.content.SetLessonTitles();
    return true;
}

// The lists and folders under the new title, or, when one cannot move, every one back.
bool CourseEditForm::RenameBook(const std::string& newBook) {
    // Windows can refuse to rename a folder while a file in it is open, so the voice is closed
    // before any move.
    ui::Guarded([&] { m.audio.VoiceClose(); });
    m.content.LoadPickNode();
    std::vector<Rename> moves;
    // Queues only what exists, so a book without a sound folder simply has one move fewer. The
    // target lies in the source's own parent folder.
    auto add = [&](const std::string& from, const std::string& to) {
        const auto source = m.programFolder.Resolve(from);
        std::error_code ec;
        if (!source.empty() && std::filesystem::exists(source, ec))
            moves.push_back({source, source.parent_path() / to});
    };
    add("\\Book\\" + book_, newBook);
    add("\\Sound\\" + book_, newBook);
    add(*content::BookListPath(book_), newBook + ".dat");
    add(*content::ResultsPath(book_), newBook + ".dat");
    for (size_t done = 0; done < moves.size(); ++done) {
        std::error_code ec;
        // A rename can silently replace an existing file, so the target is looked for again right
        // before each move, although Checked has already done so.
        if (std::filesystem::exists(moves[done].to, ec)) ec = std::make_error_code(std::errc::file_exists);
        else std::filesystem::rename(moves[done].from, moves[done].to, ec);
        // On a failure `done` is the index of the move that failed, and the loop undoes those
        // before it, newest first: if the third fails, `done` is 2 and moves 1 and 0 go back. The
        // loop leaves `done` wrapped past zero, so the function must return afterwards.
        if (!ec) continue;
        while (done-- > 0) std::filesystem::rename(moves[done].to, moves[done].from, ec);
        Env().Desktop().MsgBox(kRenameFailed, ui::mb::Information, kTipTitle);
        return false;
    }
    return true;
}

// Expects the files to have moved already. book_ still holds the old title here, and the calls at
// the end need it beside the new one.
void CourseEditForm::NameBook(const std::string& newBook) {
    content::Content& c = m.content;
    m.CurrentBook = newBook;
    struct Book {
        std::string& title;
        int node, next;
    };
    // A book's lessons lie strictly between its own node and the next book's. The third has no
    // next book, so its range is closed at 101 past its node, which leaves room for 100 nodes.
    const Book books[] = {{c.NewBook1, c.PickNode1, c.PickNode2},
                          {c.NewBook2, c.PickNode2, c.PickNode3},
                          {c.NewBook3, c.PickNode3, c.PickNode3 + 101}};
    for (int k = 0; k < 3; ++k) {
        const Book& b = books[k];
        if (node_ <= b.node || node_ >= b.next) continue;
        b.title = newBook;
        // `title` is a reference into the content object, so the line above renames the book
        // there; this one stores the same title in slot 6, 7 or 8 for k of 0, 1 or 2.
        app::settings::Slot(m, kFirstTitleSlot + k) = newBook;
        ui::Guarded([&] { m.course.TreeView1.NodeAt(b.node).SetText(newBook); });
    }
    // The picked book may be another one than the book renamed, and then it keeps its name.
    if (m.PickBook == book_) m.PickBook = newBook;
    InsideOf(m.editing).FollowRenamedBook(book_, newBook);
    ui::Guarded([&] { m.content.RenameNoteSources(book_, newBook); });
    ui::Guarded([&] { m.content.LoadData(); });
}

}  // namespace editing
