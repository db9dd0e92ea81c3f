// A lesson save that the disk fails part way: the lesson file stays byte for byte and
// the learner is told, for each fault of the disk.
#include <gtest/gtest.h>

#include "app/controls/lesson_records.h"
#include "base/write_failure.h"
#include "content/face.h"
#include "support/disk_faults.h"
#include "support/program_fixture.h"

namespace content {
namespace lesson_save_faults_test {

using testing_support::ProgramFixture;

constexpr std::string_view kLessonPath = "\\Book\\英语口语8000句\\1.dat";

TEST(SaveDataFaults, TheFileStaysAsItWasAndTheLearnerIsTold) {
    for (const auto& kind : testing_support::DiskFaultKinds()) {
        SCOPED_TRACE(kind.name);
        ProgramFixture fx;
        app::MainForm& m = fx.FormWithTree();
        fx.OpenNode(2);
        const std::string oldBytes = *fx.ReadBytes(kLessonPath);
        const std::string oldText = m.LessonText;
        const auto folder = fx.Path(kLessonPath).parent_path();
        const size_t entries = testing_support::EntryCount(folder);
        m.lessonRecords.BasicLabel[1].SetCaption("^Hi$hi$$$$$^#嗨#0#0#####");
        bool saved;
        {
            const auto fault = kind.start(folder);
            saved = m.content.SaveData();
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(fx.ReadBytes(kLessonPath), oldBytes);
        EXPECT_EQ(testing_support::EntryCount(folder), entries) << "a temporary file was left";
        EXPECT_EQ(m.LessonText, oldText);
        ASSERT_EQ(fx.env.services.boxes.size(), 1u);
        EXPECT_EQ(fx.env.services.boxes[0].title, "提示");
        EXPECT_EQ(fx.env.services.boxes[0].prompt, base::UnsavedFileNotice(kLessonPath, kind.error));
        EXPECT_NE(fx.env.services.boxes[0].prompt.find("Book\\英语口语8000句\\1.dat"), std::string::npos);

        // The disk mended, the same edit is saved.
        ASSERT_TRUE(m.content.SaveData());
        EXPECT_NE(fx.ReadDocument(kLessonPath)->find("#嗨#"), std::string::npos);
        EXPECT_EQ(fx.env.services.boxes.size(), 1u);
    }
}

}  // namespace lesson_save_faults_test
}  // namespace content
