// A custom book renamed in the course edit dialog while other dialogs stand open on it:
// each follows the book to its new title, so that what it adds or changes lands there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings_slots.h"
#include "editing/add_sentence_form.h"
#include "editing/bulk_import_form.h"
#include "editing/course_edit_form.h"
#include "editing/editing.h"
#include "editing/menu_entries.h"
#include "editing/phrase_form.h"
#include "editing/split_form.h"
#include "editing/voice_timing_form.h"
#include "editing_fixture.h"
#include "menus/form2.h"

namespace editing::testing {
namespace book_rename_test {

// Checks that editing dialogs opened before a book is renamed write to the book's files under its
// new title. The fixture opens lesson 2, a test opens the dialog it is about, and the rename then
// goes through the course edit dialog. Only after that does the test press the dialog's buttons
// and read the lesson file back from disk. The order matters: a dialog opened after the rename
// would pick up the new title anyway and prove nothing.
constexpr const char* kRenamedBook = "[自建]English";
constexpr const char* kOtherBook = "[自建]课本2";

std::string RenamedLesson(int k) { return std::string("\\Book\\") + kRenamedBook + "\\" + std::to_string(k) + ".dat"; }

// Two records, so one added sentence lands at index 2 and makes the file three records long; the
// counts below build on this.
const std::vector<std::string> kLesson = {Rec("One", "一#0.5#1.5#######"), Rec("Two", "二#2#3#######")};

struct BookRename : EditingFixture {
    AddSentenceForm& add = m.editing.Form8();
    void SetUp() override { OpenCustom(2, kLesson); }
    // "课程编辑" on the lesson open: the book takes its new name, the lesson a new title.
    void RenameTheBook() {
        // The rename uses the real dialog, and the book name is typed without its "[自建]" mark,
        // which the check on CurrentBook expects back in front.
        m.form2.editing.ytg[10].RaiseClick();
        CourseEditForm& edit = m.editing.Form14();
        edit.Text1.SetText("Day two");
        edit.Text2.SetText("English");
        edit.Command1.RaiseClick();
        ASSERT_EQ(m.CurrentBook, kRenamedBook);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on after the failure is recorded.
        ASSERT_FALSE(std::filesystem::exists(fx.Path(CustomLesson(2))));
    }
    void Add(const std::string& english) {
        add.Text2.SetText(english);
        add.Text3.SetText("中文");
        add.Command1.RaiseClick();
    }
};

// The lesson the dialog shows: the one open, or another it was set to.
struct AddDialogOnLesson : BookRename, ::testing::WithParamInterface<int> {};

TEST_P(AddDialogOnLesson, AddsIntoThatLessonOfTheRenamedBook) {
    const int listed = GetParam();
    m.form2.editing.ytg[6].RaiseClick();
    // List positions start at 0: lesson 2 is entry 1, lesson 5 entry 4.
    add.Combo1.SetListIndex(listed - 1);
    RenameTheBook();
    EXPECT_EQ(add.Combo2.Text(), kRenamedBook);
    EXPECT_EQ(add.Combo2.List(0), kRenamedBook);
    EXPECT_EQ(add.Combo1.ListIndex(), listed - 1);
    // Entry 1 is lesson 2, the one retitled, whichever lesson the dialog shows.
    EXPECT_EQ(add.Combo1.List(1), "Day two");
    // Counted after the rename, so only a message raised by the adding itself fails the test.
    const size_t boxes = fx.env.services.boxes.size();
    Add("Hello");
    EXPECT_EQ(fx.env.services.boxes.size(), boxes) << LastBox();
    const auto file = Records(RenamedLesson(listed));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.back(), "^Hello$Hello$$$$$^#中文#0#0#######");
    EXPECT_EQ(m.CurrentBook, kRenamedBook);
    EXPECT_EQ(m.LessonIndex, listed) << "the lesson added to opens";
}

// 2 is the lesson SetUp opens; 5 is one the dialog is switched to, and adding there must also move
// the open lesson from 2 to 5.
INSTANTIATE_TEST_SUITE_P(OpenOrOther, AddDialogOnLesson, ::testing::Values(2, 5));

// The dialog on another book stays there; its list of books names the renamed one anew.
TEST_F(BookRename, TheAddSentenceDialogOnAnotherBookStaysOnIt) {
    const std::string otherLesson = std::string("\\Book\\") + kOtherBook + "\\1.dat";
    fx.WriteDocument(otherLesson, "*");
    m.form2.editing.ytg[6].RaiseClick();
    add.Combo2.SetListIndex(1);
    ASSERT_EQ(add.Combo2.Text(), kOtherBook);
    RenameTheBook();
    EXPECT_EQ(add.Combo2.Text(), kOtherBook);
    EXPECT_EQ(add.Combo2.List(0), kRenamedBook);
    Add("Hello");
    EXPECT_EQ(Records(otherLesson), std::vector<std::string>{"^Hello$Hello$$$$$^#中文#0#0#######"});
    EXPECT_EQ(Records(RenamedLesson(2)), kLesson);
}

TEST_F(BookRename, TheBulkImportAddsIntoTheRenamedBook) {
    app::settings::Slot(m, 5) = "0";  // English line first
    m.form2.editing.ytg[6].RaiseClick();
    add.Command2.RaiseClick();
    BulkImportForm& bulk = m.editing.Form10();
    RenameTheBook();
    bulk.Text1.SetText("Hello\r\n你好\r\n");
    bulk.Command1.RaiseClick();
    EXPECT_EQ(LastBox(), "批量添加句子完成！");
    const auto file = Records(RenamedLesson(2));
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[2], "^Hello$Hello$$$$$^#你好#0#0#######");
}

// The windows answer while a long import runs; the book renamed then, every pair still goes
// into its lesson, once.
TEST_F(BookRename, ABookRenamedWhileAnImportRunsGetsEveryPair) {
    app::settings::Slot(m, 5) = "0";
    m.form2.editing.ytg[6].RaiseClick();
    add.Command2.RaiseClick();
    m.form2.editing.ytg[10].RaiseClick();
    CourseEditForm& edit = m.editing.Form14();
    edit.Text2.SetText("English");
    bool renamed = false;
    // The flag is set before the click, so the rename happens once even if the click itself lets
    // events run and re-enters this hook.
    fx.env.Loop().SetDoEventsHook([&] {
        if (renamed) return;
        renamed = true;
        edit.Command1.RaiseClick();
    });
    std::string pairs;
    for (int i = 1; i <= 50; ++i) pairs += "Line " + std::to_string(i) + "\r\n第" + std::to_string(i) + "行\r\n";
    BulkImportForm& bulk = m.editing.Form10();
    bulk.Text1.SetText(pairs);
    bulk.Command1.RaiseClick();
    // The hook captures locals of this test by reference and must not outlive them.
    fx.env.Loop().SetDoEventsHook(nullptr);
    ASSERT_TRUE(renamed);
    ASSERT_EQ(m.CurrentBook, kRenamedBook);
    EXPECT_EQ(LastBox(), "批量添加句子完成！");
    const auto file = Records(RenamedLesson(2));
    // 2 records at the start plus 50 pairs make 52, so index 51 holds pair 50.
    ASSERT_EQ(file.size(), 52u);
    EXPECT_EQ(file[51], "^Line$Line$$$$$^ 50^#第50行#0#0#######");
    // A late write to the old path would have brought the old file back.
    EXPECT_FALSE(std::filesystem::exists(fx.Path(CustomLesson(2))));
}

TEST_F(BookRename, TheVoiceTimingDialogSavesIntoTheRenamedBook) {
    m.form2.editing.ytg[8].RaiseClick();
    VoiceTimingForm& timing = m.editing.Form9();
    RenameTheBook();
    timing.Text3.SetText("0.25");
    timing.Text4.SetText("1.75");
    timing.Command7.RaiseClick();
    EXPECT_EQ(Records(RenamedLesson(2)).at(0), Rec("One", "一#0.25#1.75#######"));
    timing.ExitCommand.RaiseClick();
    EXPECT_EQ(Records(RenamedLesson(2)).at(0), Rec("One", "一#0.25#1.75#######")) << "closing saves the lesson";
}

TEST_F(BookRename, TheSplitDialogSplitsTheSentenceInTheRenamedBook) {
    m.form2.editing.SenEdit[1].RaiseClick();
    SplitForm& split = m.editing.Form12();
    RenameTheBook();
    split.Text7.SetText("O*ne");
    split.Text9.SetText("一*");
    split.Text10.SetText("1");
    split.Command3.RaiseClick();
    EXPECT_EQ(LastBox(), "句子修改完毕");
    // One of the two sentences becomes two, the "*" marking where each text is cut: 2 - 1 + 2 = 3.
    EXPECT_EQ(Records(RenamedLesson(2)).size(), 3u);
}

TEST_F(BookRename, ThePhraseDialogMarksThePhraseInTheRenamedBook) {
    m.editing.ShowAddPhrase();
    PhraseForm& phrase = m.editing.Form13();
    RenameTheBook();
    phrase.Text4.SetText("[One.]");
    phrase.Command3.RaiseClick();
    // Six Chinese characters of 3 UTF-8 bytes each make 18; whatever the message says after them
    // is not compared.
    EXPECT_EQ(LastBox().substr(0, 18), "词组添加完毕");
    EXPECT_NE(Records(RenamedLesson(2)).at(0), kLesson[0]);
}

}  // namespace book_rename_test
}  // namespace editing::testing
