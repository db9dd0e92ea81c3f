// A note typed on a lesson that an outside party has since removed, or replaced: by another
// lesson's copy, by a link, or with another sentence where the note's was. The note lands on
// no other sentence and the file, or the link and what it leads to, stays as the outside left
// it; the lesson with the note is kept beside the file, and the learner is told what happened
// in a message of its own. Whether the box was left or the program closed with the note in it.
//
// When not even the document beside the lesson can be written (the folder read-only for
// real, or on a full disk), the learner is told why, with the note to copy, and the change is
// held and kept beside the file at the next write that can, or at the exit, which says so
// when it still cannot.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program_writes.h"
#include "base/atomic_file.h"
#include "base/write_failure.h"
#include "support/folder_faults.h"
#include "support/unread_files.h"

namespace app_test {
namespace lesson_gone_or_replaced_test {

using namespace program_writes;

constexpr const char* kTyped = "ournote";
constexpr const char* kKept = "\\Book\\英语口语8000句\\1.dat.我的改动.rtf";
constexpr const char* kOther = "\\Book\\英语口语8000句\\其他.dat";  // another lesson's copy, beside it
const std::string kNoted = "^Hi$hi$$$$$^!^#嗨1。#0.2#1#ournote##";

// Another lesson: other sentences, as many as lesson 1 has.
std::string OtherRecord(int i) {
    const std::string n = std::to_string(i);
    return "^Can$can$$$$$^ ^I$i$$$$$^ ^see$see$$$$$^ ^it$it$$$$$^?^#我能看看吗" + n + "？#" + n + ".5#" + n + ".9###";
}
std::string OtherLesson() { return content::JoinRecords({OtherRecord(1), OtherRecord(2), OtherRecord(3)}); }
const std::string kWhere =
    "^Where$where$$$$$^ ^is$be$$$$$^ ^the$the$$$$$^ ^station$station$$$$$^?^#车站在哪里？#5#7###";

struct Outside {
    const char* id;
    std::function<void(StartedOnWrites&)> change;
    const char* told;     // the whole message
    bool pageShowsFile;   // the page is read again from the file as the outside left it
    const char* leadsTo;  // the program path a link leads to, if any
};

const Outside kOutside[] = {
    {"Removed", [](StartedOnWrites& t) { fs::remove(t.Lesson()); },
     "文件“Book\\英语口语8000句\\1.dat”没有保存：它在程序之外被删除了，程序没有重新建立它。这次的改动没有写入。"
     "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。",
     false, nullptr},
    {"ReplacedByAnotherLessonsCopy",
     [](StartedOnWrites& t) {
         t.fx.WriteDocument(kOther, OtherLesson());
         fs::rename(t.fx.Path(kOther), t.Lesson());
     },
     "文件“Book\\英语口语8000句\\1.dat”在程序之外被换成了另一份内容，原来的句子一句也不在了，你的改动不能放到别的句子上，"
     "所以没有写进这个文件。页面现在显示的是文件里现在的内容。"
     "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。",
     true, nullptr},
    {"ReplacedByALinkToAnotherLesson",
     [](StartedOnWrites& t) {
         t.fx.WriteDocument(kOther, OtherLesson());
         fs::remove(t.Lesson());
         fs::create_symlink("其他.dat", t.Lesson());
     },
     "文件“Book\\英语口语8000句\\1.dat”没有保存：它在程序之外被换成了一个链接，为了不改动链接和它指向的文件，没有改写它。"
     "文件保持原样，这次的改动没有写入。"
     "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。",
     false, kOther},
    {"ReplacedByALinkToItsOwnCopy",
     [](StartedOnWrites& t) {
         fs::copy_file(t.Lesson(), t.fx.Path(kOther));
         fs::remove(t.Lesson());
         fs::create_symlink("其他.dat", t.Lesson());
     },
     "文件“Book\\英语口语8000句\\1.dat”没有保存：它在程序之外被换成了一个链接，为了不改动链接和它指向的文件，没有改写它。"
     "文件保持原样，这次的改动没有写入。"
     "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。",
     false, kOther},
    {"ItsSentenceReplacedWholly",
     [](StartedOnWrites& t) {
         t.fx.WriteDocument(kLesson, content::JoinRecords({kWhere, HiRecord(2, true), HiRecord(3, true)}));
     },
     "文件“Book\\英语口语8000句\\1.dat”在程序之外被改动过：你改动的那一句在文件里已被换成了另一句（英文和中文都不同了），"
     "你的改动不能放到别的句子上，所以没有写进这个文件。页面现在显示的是文件里现在的内容。"
     "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。",
     true, nullptr},
};

struct Row {
    std::size_t outside;
    bool exit;
};
void PrintTo(const Row& row, std::ostream* os) {
    *os << kOutside[row.outside].id << (row.exit ? ", at the exit" : ", the box left");
}

class NoteOnALessonGoneOrReplaced : public testing::TestWithParam<Row> {};

TEST_P(NoteOnALessonGoneOrReplaced, LandsOnNoOtherSentenceIsKeptBesideAndTold) {
    const Outside& outside = kOutside[GetParam().outside];
    const bool exit = GetParam().exit;
    StartedOnWrites t;
    ASSERT_TRUE(t.s.InLesson(kCourse, 1));
    ASSERT_TRUE(InTheLesson(t.s).made);
    outside.change(t);
    const std::string before = testing_support::StandingAt(t.Lesson()),
                      beforeLed = outside.leadsTo ? testing_support::StandingAt(t.fx.Path(outside.leadsTo)) : "";
    const std::size_t boxesBefore = t.Boxes();
    TypeFirstNote(t.s, exit, kTyped);

    const std::vector<std::string> told = t.ToldSince(boxesBefore);
    ASSERT_EQ(told.size(), 1u) << "told once, at the note's store";
    EXPECT_EQ(told[0], outside.told);
    EXPECT_EQ(testing_support::StandingAt(t.Lesson()), before) << "nothing is written over it";
    if (outside.leadsTo) {
        EXPECT_EQ(testing_support::StandingAt(t.fx.Path(outside.leadsTo)), beforeLed) << "nor where the link leads";
    }
    EXPECT_EQ(t.fx.ReadRecords(kKept), (std::vector<std::string>{kNoted, HiRecord(2, true), HiRecord(3, true)}))
        << "the lesson as the learner had it, with the note, beside the file";
    if (exit) return;
    if (outside.pageShowsFile) {
        EXPECT_EQ(t.s.m.lessonRecords.BasicLabel[1].Caption(), t.fx.ReadRecords(kLesson).at(0));
    } else {
        EXPECT_EQ(t.s.m.lessonRecords.BasicLabel[1].Caption(), kNoted) << "the page keeps the learner's lesson";
    }
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (std::size_t o = 0; o < std::size(kOutside); ++o)
        for (const bool exit : {false, true}) rows.push_back({o, exit});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EachOutsideChange, NoteOnALessonGoneOrReplaced, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) {
                             return std::string(kOutside[info.param.outside].id) +
                                    (info.param.exit ? "_AtTheExit" : "_BoxLeft");
                         });

// A note's sentence corrected outside (its English only) is still the note's: merged, no box.
TEST(NoteOnALessonGoneOrReplaced, ASentenceCorrectedOutsideStillTakesTheNote) {
    StartedOnWrites t;
    ASSERT_TRUE(t.s.InLesson(kCourse, 1));
    const std::string corrected = "^Hey$hey$$$$$^!^#嗨1。#0.2#1###";
    t.fx.WriteDocument(kLesson, content::JoinRecords({corrected, HiRecord(2, true), HiRecord(3, true)}));
    const std::size_t boxesBefore = t.Boxes();
    TypeFirstNote(t.s, false, kTyped);
    EXPECT_EQ(t.Boxes(), boxesBefore);
    EXPECT_EQ(t.fx.ReadRecords(kLesson).at(0), "^Hey$hey$$$$$^!^#嗨1。#0.2#1#ournote##");
    EXPECT_FALSE(fs::exists(t.fx.Path(kKept)));
}

// ---- kept nowhere -------------------------------------------------------------------

struct WhyNot {
    const char* id;
    std::function<void(StartedOnWrites&)> change;
    const char* reason;  // what the message says of the lesson file
};
const WhyNot kWhyNot[] = {
    {"SentenceRemoved",
     [](StartedOnWrites& t) {
         t.fx.WriteDocument(kLesson, content::JoinRecords({HiRecord(2, true), HiRecord(3, true)}));
     },
     "它在程序之外被修改过，为了不丢失那些修改，没有改写它。文件保持原样，这次的改动没有写入。"},
    {"LessonRemoved", [](StartedOnWrites& t) { fs::remove(t.Lesson()); },
     "它在程序之外被删除了，程序没有重新建立它。这次的改动没有写入。"},
};

struct Fault {
    const char* id;
    std::function<std::unique_ptr<testing_support::FolderFault>(const fs::path&, std::string*)> start;
};
const Fault kFaults[] = {
    {"ReadOnlyFolder", testing_support::MakeFolderReadOnly},
    {"FullDisk", testing_support::FillFolderDisk},
};

// What the learner does after the message.
enum class Then { ExitStillFaulty, MendThenExit, MendThenNoteOnAnotherLesson };
const char* ThenName(Then then) {
    switch (then) {
        case Then::ExitStillFaulty: return "ExitWhileItLasts";
        case Then::MendThenExit: return "MendedThenExit";
        case Then::MendThenNoteOnAnotherLesson: return "MendedThenANoteOnAnotherLesson";
    }
    return "";
}

struct NowhereRow {
    std::size_t whyNot, fault;
    Then then;
};
void PrintTo(const NowhereRow& row, std::ostream* os) {
    *os << kWhyNot[row.whyNot].id << ", " << kFaults[row.fault].id << ", " << ThenName(row.then);
}

class NoteKeptNowhere : public testing::TestWithParam<NowhereRow> {};

TEST_P(NoteKeptNowhere, IsShownToCopyHeldAndKeptOnceItCanBe) {
    const WhyNot& whyNot = kWhyNot[GetParam().whyNot];
    const Then then = GetParam().then;
    StartedOnWrites t;
    ASSERT_TRUE(t.s.InLesson(kCourse, 1));
    ASSERT_TRUE(InTheLesson(t.s).made);
    whyNot.change(t);
    const std::string before = testing_support::StandingAt(t.Lesson());
    std::string why;
    auto fault = kFaults[GetParam().fault].start(t.Lesson().parent_path(), &why);
    if (!fault) GTEST_SKIP() << why;
    const std::string reason = base::WriteFailureReason(fault->Error());

    std::size_t boxesBefore = t.Boxes();
    TypeFirstNote(t.s, false, kTyped);
    std::vector<std::string> told = t.ToldSince(boxesBefore);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "文件“Book\\英语口语8000句\\1.dat”没有保存：" + std::string(whyNot.reason) +
                           "你的改动也没能另存到同一文件夹的“1.dat.我的改动.rtf”里：" + reason +
                           "。你的改动还留在程序里，程序下次保存时和退出时会再试着另存它；"
                           "在那之前请先把下面你改动的内容复制下来：\nHi!（嗨1。）注释：ournote");
    EXPECT_FALSE(fs::exists(t.fx.Path(kKept)));
    EXPECT_EQ(testing_support::StandingAt(t.Lesson()), before);
    EXPECT_EQ(t.s.m.lessonRecords.BasicLabel[1].Caption(), kNoted) << "the page keeps the learner's lesson";

    boxesBefore = t.Boxes();
    const std::string keptLater =
        "文件“Book\\英语口语8000句\\1.dat”先前没能保存的改动现在另存好了：你的改动没有丢失：整课连同你的改动另存在了"
        "同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。";
    switch (then) {
        case Then::ExitStillFaulty:
            t.s.m.ExitCommand_Click();
            told = t.ToldSince(boxesBefore);
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0], "程序就要退出了，但下面的改动仍然没能保存，退出后就没有了，请先把它们复制下来：\n"
                               "文件“Book\\英语口语8000句\\1.dat”（没能另存：" +
                                   reason + "）：\nHi!（嗨1。）注释：ournote");
            EXPECT_FALSE(fs::exists(t.fx.Path(kKept)));
            break;
        case Then::MendThenExit:
            fault->Mend();
            t.s.m.ExitCommand_Click();
            EXPECT_EQ(t.ToldSince(boxesBefore), std::vector<std::string>{keptLater});
            break;
        case Then::MendThenNoteOnAnotherLesson: {
            // Another lesson in the page: the change is held beyond it.
            ASSERT_TRUE(t.s.Open(kCustomBook, 1));
            fault->Mend();
            TypeFirstNote(t.s, false, "另一课");
            EXPECT_EQ(t.ToldSince(boxesBefore), std::vector<std::string>{keptLater});
            EXPECT_EQ(content::AnnoField(t.fx.ReadRecords(kCustomLesson).at(0)), "另一课");
            // Kept once: the exit has nothing left to keep or tell.
            boxesBefore = t.Boxes();
            t.s.m.ExitCommand_Click();
            EXPECT_EQ(t.Boxes(), boxesBefore);
            break;
        }
    }
    if (then == Then::ExitStillFaulty) return;
    EXPECT_EQ(t.fx.ReadRecords(kKept), (std::vector<std::string>{kNoted, HiRecord(2, true), HiRecord(3, true)}));
    EXPECT_FALSE(fs::exists(t.fx.Path("\\Book\\英语口语8000句\\1.dat.我的改动-2.rtf")));
    EXPECT_EQ(testing_support::StandingAt(t.Lesson()), before);
}

std::vector<NowhereRow> NowhereRows() {
    std::vector<NowhereRow> rows;
    for (std::size_t w = 0; w < std::size(kWhyNot); ++w)
        for (std::size_t f = 0; f < std::size(kFaults); ++f)
            for (const Then then : {Then::ExitStillFaulty, Then::MendThenExit, Then::MendThenNoteOnAnotherLesson})
                rows.push_back({w, f, then});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EachCauseEachFault, NoteKeptNowhere, testing::ValuesIn(NowhereRows()),
                         [](const testing::TestParamInfo<NowhereRow>& info) {
                             return std::string(kWhyNot[info.param.whyNot].id) + "_" + kFaults[info.param.fault].id +
                                    "_" + ThenName(info.param.then);
                         });

}  // namespace lesson_gone_or_replaced_test
}  // namespace app_test
