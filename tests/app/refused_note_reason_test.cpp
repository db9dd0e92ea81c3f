// A note typed on a lesson that an outside party has since cut in half or replaced by a
// link: the note is not written, the file is left as it stands (and what a link leads to),
// and the learner's message says which of the two happened, not that the lesson was changed
// in a way that met the note. The note is not lost, whether the box was left or the program
// closed with it: the lesson with the note is kept in a document beside the lesson, as a
// note that meets a change on the same sentence is, and the message names that document.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/program_writes.h"
#include "base/atomic_file.h"
#include "support/unread_files.h"

namespace app_test {
namespace refused_note_reason_test {

using namespace program_writes;

constexpr const char* kTyped = "新注释";
constexpr const char* kKept = "\\Book\\英语口语8000句\\1.dat.我的改动.rtf";
constexpr const char* kElsewhere = "\\Book\\别处\\1.dat";  // where a link put in the lesson's place leads

TEST(RefusedNoteReason, EachDamageOfTheLessonIsToldForWhatItIs) {
    struct Case {
        const char* what;
        std::function<void(ProgramFixture& fx, const fs::path& lesson)> damage;
        const char* reason;
        const char* told;     // the whole message
        const char* leadsTo;  // the program path a link leads to, if any
    };
    const Case cases[] = {
        {"cut in half by an editor",
         [](ProgramFixture&, const fs::path& lesson) {
             const std::string bytes = base::ReadWholeFile(lesson).value_or("");
             fs::resize_file(lesson, bytes.size() / 2);
         },
         "现在已不能完整读出（可能被截断或损坏）",
         "文件“Book\\英语口语8000句\\1.dat”没有保存：它在程序之外被改动过，现在已不能完整读出（可能被截断或损坏），"
         "改写它会丢失读不出的内容，所以没有改写它。文件保持原样，这次的改动没有写入。"
         "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。",
         nullptr},
        {"replaced by a link to a copy cut in half",
         [](ProgramFixture&, const fs::path& lesson) {
             const std::string bytes = base::ReadWholeFile(lesson).value_or("");
             fs::remove(lesson);
             ASSERT_TRUE(
                 base::AtomicWriteFile(lesson.parent_path() / "1-moved.dat", bytes.substr(0, bytes.size() / 2)));
             fs::create_symlink("1-moved.dat", lesson);
         },
         "被换成了一个链接",
         "文件“Book\\英语口语8000句\\1.dat”没有保存：它在程序之外被换成了一个链接，为了不改动链接和它指向的文件，"
         "没有改写它。文件保持原样，这次的改动没有写入。"
         "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。",
         "\\Book\\英语口语8000句\\1-moved.dat"},
        {"replaced by a link to a copy cut in half in another folder",
         [](ProgramFixture& fx, const fs::path& lesson) {
             const std::string bytes = base::ReadWholeFile(lesson).value_or("");
             fs::remove(lesson);
             fs::create_directories(fx.Path(kElsewhere).parent_path());
             ASSERT_TRUE(base::AtomicWriteFile(fx.Path(kElsewhere), bytes.substr(0, bytes.size() / 2)));
             fs::create_symlink(fx.Path(kElsewhere), lesson);
         },
         "被换成了一个链接",
         "文件“Book\\英语口语8000句\\1.dat”没有保存：它在程序之外被换成了一个链接，为了不改动链接和它指向的文件，"
         "没有改写它。文件保持原样，这次的改动没有写入。"
         "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。",
         kElsewhere},
        {"replaced by a folder",
         [](ProgramFixture&, const fs::path& lesson) {
             fs::remove(lesson);
             fs::create_directory(lesson);
         },
         "那里现在是一个同名的文件夹",
         "文件“Book\\英语口语8000句\\1.dat”没有保存：那里现在是一个同名的文件夹，不是文件。文件夹保持原样，"
         "这次的改动没有写入。"
         "你的改动没有丢失：整课连同你的改动另存在了同一文件夹的“1.dat.我的改动.rtf”里，可以打开它查看。",
         nullptr},
    };
    for (const Case& c : cases)
        for (const bool exit : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (exit ? ", the note left in its box at the exit" : ", the box left"));
            ProgramFixture fx;
            Prepare(fx, kNote);
            Session s(fx);
            s.m.Load();
            s.m.Show();
            s.fx.env.Advance(kStartUpTimersMs);
            ASSERT_TRUE(s.InLesson(kCourse, 1));
            ASSERT_TRUE(InTheLesson(s).made);
            const fs::path lesson = fx.Path(kLesson);
            c.damage(fx, lesson);
            const std::string before = testing_support::StandingAt(lesson),
                              beforeLed = c.leadsTo ? testing_support::StandingAt(fx.Path(c.leadsTo)) : "";
            const std::size_t boxesBefore = fx.env.services.boxes.size();
            TypeFirstNote(s, exit, kTyped);
            std::vector<std::string> told;
            for (std::size_t k = boxesBefore; k < fx.env.services.boxes.size(); ++k)
                told.push_back(fx.env.services.boxes[k].prompt);
            ASSERT_EQ(told.size(), 1u) << "told once, at the note's store";
            EXPECT_NE(told[0].find("文件“Book\\英语口语8000句\\1.dat”没有保存："), std::string::npos) << told[0];
            EXPECT_NE(told[0].find(c.reason), std::string::npos) << told[0];
            EXPECT_EQ(told[0].find("修改过"), std::string::npos) << told[0];
            EXPECT_NE(told[0].find("这次的改动没有写入"), std::string::npos) << told[0];
            EXPECT_EQ(told[0], c.told);
            EXPECT_EQ(testing_support::StandingAt(lesson), before) << "nothing is written over it";
            if (c.leadsTo) {
                EXPECT_EQ(testing_support::StandingAt(fx.Path(c.leadsTo)), beforeLed) << "nor where the link leads";
            }
            // The lesson as the learner had it, with the note, in the document beside it.
            const std::string note = "^Hi$hi$$$$$^!^#嗨1。#0.2#1#新注释##";
            EXPECT_EQ(fx.ReadRecords(kKept), (std::vector<std::string>{note, HiRecord(2, true), HiRecord(3, true)}));
        }
}

}  // namespace refused_note_reason_test
}  // namespace app_test
