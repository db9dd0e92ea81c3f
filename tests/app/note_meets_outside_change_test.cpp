// A note typed into a sentence whose record somebody else changed on disk meanwhile (its
// English, Chinese, timing or note), on a course's lesson and on a custom book's: the file
// afterwards holds both changes, the page shows the other party's, later notes are taken,
// and the exit drops nothing. A change the record cannot take both of is kept beside the
// lesson and the learner is told where.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_writes.h"

namespace app_test {
namespace note_meets_outside_change_test {

using namespace program_writes;

// Field `k` (1-based) of a record set to `value`.
std::string WithField(const std::string& record, int k, const std::string& value) {
    std::vector<std::string> fields{""};
    for (const char c : record) {
        if (c == '#') fields.emplace_back();
        else fields.back() += c;
    }
    fields.at(std::size_t(k - 1)) = value;
    std::string out;
    for (std::size_t f = 0; f < fields.size(); ++f) out += (f ? "#" : "") + fields[f];
    return out;
}

struct OutsideField {
    const char* id;
    int field;
    const char* value;
};
const OutsideField kOutside[] = {
    {"English", 1, "^Who$who$$$$$^!^"},
    {"Chinese", 2, "改过的中文"},
    {"Timing", 3, "0.35"},
    {"Note", 5, "他的注释"},
};

struct LessonKind {
    const char* id;
    const char* path;
    bool custom;
};
const LessonKind kLessons[] = {{"Course", kLesson, false}, {"CustomBook", kCustomLesson, true}};

constexpr const char* kTyped = "新注释";

// The first record of the lesson file as the outside leaves it.
std::string ChangeOutside(ProgramFixture& fx, const LessonKind& lesson, const OutsideField& outside) {
    std::vector<std::string> records = fx.ReadRecords(lesson.path);
    records.at(0) = WithField(records[0], outside.field, outside.value);
    fx.WriteDocument(lesson.path, content::JoinRecords(records));
    return records[0];
}

bool OpenLesson(Session& s, const LessonKind& lesson) {
    if (lesson.custom) return InTheCustomLesson(s).made && s.InLesson(kCustomBook, 1);
    return s.Open(kCourse, 1);
}

struct Row {
    std::size_t lesson, outside;
    bool exit;  // the note left in its box at the exit, not stored by leaving the box
};
void PrintTo(const Row& row, std::ostream* os) {
    *os << kLessons[row.lesson].id << ", " << kOutside[row.outside].id << (row.exit ? ", at the exit" : "");
}

class NoteMeetsOutsideChange : public testing::TestWithParam<Row> {};

TEST_P(NoteMeetsOutsideChange, BothStandAndThePageShowsTheFile) {
    const LessonKind& lesson = kLessons[GetParam().lesson];
    const OutsideField& outside = kOutside[GetParam().outside];
    StartedOnWrites started;
    ProgramFixture& fx = started.fx;
    Session& s = started.s;
    ASSERT_TRUE(OpenLesson(s, lesson));

    const std::string theirs = ChangeOutside(fx, lesson, outside);
    const std::size_t boxesBefore = fx.env.services.boxes.size();
    TypeNote(s, 1, kTyped);
    if (GetParam().exit) s.m.ExitCommand_Click();
    else s.m.course.TreeView1.SetFocus();

    const std::string note = outside.field == 5 ? std::string(outside.value) + " / " + kTyped : kTyped;
    const std::vector<std::string> records = fx.ReadRecords(lesson.path);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0], WithField(theirs, 5, note)) << "the record holds the other's change and the note";
    EXPECT_EQ(fx.env.services.boxes.size(), boxesBefore) << fx.env.services.boxes.back().prompt;
    if (GetParam().exit) return;

    EXPECT_EQ(s.m.lessonRecords.BasicLabel[1].Caption(), records[0]) << "the page shows the record as written";
    EXPECT_EQ(s.m.sentenceNote.SenNoteText.Text(), note);
    // The next note of the lesson goes in beside the merged one.
    TypeNote(s, 2, "第二条");
    s.m.course.TreeView1.SetFocus();
    const std::vector<std::string> later = fx.ReadRecords(lesson.path);
    ASSERT_GE(later.size(), 2u);
    EXPECT_EQ(later[0], records[0]);
    EXPECT_EQ(content::AnnoField(later[1]), "第二条");
    EXPECT_EQ(fx.env.services.boxes.size(), boxesBefore);
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (std::size_t l = 0; l < std::size(kLessons); ++l)
        for (std::size_t o = 0; o < std::size(kOutside); ++o)
            for (const bool exit : {false, true}) rows.push_back({l, o, exit});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EachLessonEachField, NoteMeetsOutsideChange, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) {
                             return std::string(kLessons[info.param.lesson].id) + "_" +
                                    kOutside[info.param.outside].id + (info.param.exit ? "_AtTheExit" : "_BoxLeft");
                         });

// The sentence removed outside while its note was typed: the note has no record left to go
// into. The file stays as the outside left it, the page shows it, and the learner's lesson is
// kept beside it under a name that no file holds yet.
class NoteOfARemovedSentence : public testing::TestWithParam<bool> {};

TEST_P(NoteOfARemovedSentence, IsKeptBesideTheLessonAndTold) {
    const bool exit = GetParam();
    StartedOnWrites started;
    ProgramFixture& fx = started.fx;
    Session& s = started.s;
    ASSERT_TRUE(s.Open(kCourse, 1));
    // Somebody's document already has the first name.
    fx.WriteBytes("\\Book\\英语口语8000句\\1.dat.我的改动.rtf", "别人的");

    const std::string left = content::JoinRecords({HiRecord(2, true), HiRecord(3, true)});
    fx.WriteDocument(kLesson, left);
    const std::size_t boxesBefore = fx.env.services.boxes.size();
    TypeNote(s, 1, kTyped);
    if (exit) s.m.ExitCommand_Click();
    else s.m.course.TreeView1.SetFocus();

    EXPECT_EQ(fx.ReadDocument(kLesson), left);
    EXPECT_EQ(fx.ReadBytes("\\Book\\英语口语8000句\\1.dat.我的改动.rtf"), "别人的");
    const auto kept = fx.ReadRecords("\\Book\\英语口语8000句\\1.dat.我的改动-2.rtf");
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(content::AnnoField(kept[0]), kTyped);
    ASSERT_EQ(fx.env.services.boxes.size(), boxesBefore + 1);
    EXPECT_EQ(
        fx.env.services.boxes.back().prompt,
        "文件“Book\\英语口语8000句\\1.dat”在程序之外被修改过，你这次的改动和那些修改改在了同一句上，"
        "无法合在一起，所以没有写进这个文件。页面现在显示的是文件里现在的内容。你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动-2.rtf”里，"
        "可以打开它查看，再在页面上把需要的改动重新做一次。");
    EXPECT_EQ(s.m.AllSenCount, 2);
    EXPECT_EQ(s.m.lessonRecords.BasicLabel[1].Caption(), HiRecord(2, true));
    if (exit) return;
    // Read again, the lesson takes the next note without a word.
    TypeNote(s, 1, "再写");
    s.m.course.TreeView1.SetFocus();
    EXPECT_EQ(content::AnnoField(fx.ReadRecords(kLesson).at(0)), "再写");
    EXPECT_EQ(fx.env.services.boxes.size(), boxesBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(BoxLeftOrExit, NoteOfARemovedSentence, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AtTheExit" : "BoxLeft");
                         });

}  // namespace note_meets_outside_change_test
}  // namespace app_test
