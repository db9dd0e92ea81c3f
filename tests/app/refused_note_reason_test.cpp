// A note typed on a lesson that an outside party has since cut in half or replaced by a
// link: the note is not written, the file is left as it stands, and the learner's message
// says which of the two happened, not that the lesson was changed in a way that met the note.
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

TEST(RefusedNoteReason, EachDamageOfTheLessonIsToldForWhatItIs) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& lesson)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"cut in half by an editor",
         [](const fs::path& lesson) {
             const std::string bytes = base::ReadWholeFile(lesson).value_or("");
             fs::resize_file(lesson, bytes.size() / 2);
         },
         "现在已不能完整读出（可能被截断或损坏）"},
        {"replaced by a link to a copy cut in half",
         [](const fs::path& lesson) {
             const std::string bytes = base::ReadWholeFile(lesson).value_or("");
             fs::remove(lesson);
             ASSERT_TRUE(
                 base::AtomicWriteFile(lesson.parent_path() / "1-moved.dat", bytes.substr(0, bytes.size() / 2)));
             fs::create_symlink("1-moved.dat", lesson);
         },
         "被换成了一个链接"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        Prepare(fx, kNote);
        Session s(fx);
        s.m.Load();
        s.m.Show();
        s.fx.env.Advance(kStartUpTimersMs);
        ASSERT_TRUE(s.InLesson(kCourse, 1));
        const fs::path lesson = fx.Path(kLesson);
        c.damage(lesson);
        const std::string before = testing_support::StandingAt(lesson),
                          beforeMoved = testing_support::StandingAt(lesson.parent_path() / "1-moved.dat");
        const std::size_t boxesBefore = fx.env.services.boxes.size();
        ASSERT_TRUE(kNote.run(s).made);
        std::vector<std::string> told;
        for (std::size_t k = boxesBefore; k < fx.env.services.boxes.size(); ++k)
            told.push_back(fx.env.services.boxes[k].prompt);
        ASSERT_EQ(told.size(), 1u) << "told once, at the note's store";
        EXPECT_NE(told[0].find("文件“Book\\英语口语8000句\\1.dat”没有保存："), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(c.reason), std::string::npos) << told[0];
        EXPECT_EQ(told[0].find("修改过"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("这次的改动没有写入"), std::string::npos) << told[0];
        EXPECT_EQ(testing_support::StandingAt(lesson), before) << "nothing is written over it";
        EXPECT_EQ(testing_support::StandingAt(lesson.parent_path() / "1-moved.dat"), beforeMoved)
            << "nor where a link leads";
    }
}

}  // namespace refused_note_reason_test
}  // namespace app_test
