// The three files the exit writes, saved in the background while the program runs: on the
// loop's next turn after a lesson change, and no later than a minute after any change; not
// rewritten while nothing changed; a file that cannot be saved told once for its reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/background_save.h"
#include "app/background_saving.h"
#include "app/main_form.h"
#include "app/startup_fixture.h"
#include "scores/face.h"
#include "support/program_fixture.h"
#include "support/recordings.h"

namespace app_test {
namespace background_save_test {

using app::BackgroundSave;
using testing_support::ProgramFixture;

constexpr const char* kStudyData = "\\SETTING\\StudyData.dat";
constexpr const char* kWordData = "\\SETTING\\WordData.dat";

// A change at any moment of the minute between two checks is on disk a minute after it.
TEST(BackgroundSave, AChangeIsOnDiskWithinAMinute) {
    for (const std::int64_t changeAt :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{30000}, BackgroundSave::kCheckMs - 1}) {
        SCOPED_TRACE(changeAt);
        BackgroundSaving s;
        s.After(changeAt);
        const std::string studied = "*英语口语8000句~1~" + std::to_string(changeAt + 7) + "*";
        s.m.scores.StudyDataText = studied;
        EXPECT_EQ(s.fx.ReadDocument(kStudyData).value_or("").find(studied), std::string::npos);
        s.After(BackgroundSave::kCheckMs);
        EXPECT_EQ(s.fx.ReadDocument(kStudyData).value_or("").find(studied), 0u);
        // The sentence studied is in the settings line written beside it.
        s.m.CurrentSentence = 3;
        s.After(BackgroundSave::kCheckMs);
        EXPECT_EQ(WrittenFields(s.fx)[1], "3");
        EXPECT_TRUE(s.fx.env.services.boxes.empty());
    }
}

TEST(BackgroundSave, ALessonChangeIsOnDiskOnTheNextTurnOfTheLoop) {
    BackgroundSaving s;
    ASSERT_EQ(WrittenFields(s.fx)[0], "2") << "start-up opens lesson 1 of the first course";
    s.fx.OpenNode(3);
    ASSERT_EQ(s.m.LessonIndex, 2);
    s.After(0);
    EXPECT_EQ(WrittenFields(s.fx)[0], "3");
}

// A file whose text the session did not change is not written again (the settings line
// and the study data change every minute: they hold the study clock).
TEST(BackgroundSave, AFileNotChangedIsNotWrittenAgain) {
    BackgroundSaving s;
    std::filesystem::remove(s.fx.Path(kWordData));
    s.After(3 * BackgroundSave::kCheckMs);
    EXPECT_FALSE(std::filesystem::exists(s.fx.Path(kWordData)));
    EXPECT_TRUE(std::filesystem::exists(s.fx.Path("\\SETTING\\SetFile.dat")));
}

// A file that cannot be saved is told once for its reason, not at every check; it is tried
// again at each check, and saved once it can be.
TEST(BackgroundSave, AFileThatCannotBeSavedIsToldOnceAndSavedLater) {
    BackgroundSaving s;
    const std::filesystem::path data = s.fx.Path(kStudyData);
    std::filesystem::remove(data);
    std::filesystem::create_directory(data);  // a folder where the file goes: no rename over it
    for (int minute = 1; minute <= 3; ++minute) {
        s.m.scores.StudyDataText = "*英语口语8000句~1~" + std::to_string(minute) + "*";
        s.After(BackgroundSave::kCheckMs);
        s.After(BackgroundSave::kOutcomeCheckMs);
    }
    ASSERT_EQ(s.fx.env.services.boxes.size(), 1u);
    EXPECT_NE(s.fx.env.services.boxes[0].prompt.find("StudyData.dat"), std::string::npos)
        << s.fx.env.services.boxes[0].prompt;
    EXPECT_EQ(s.fx.env.services.boxes[0].title, "提示");
    std::filesystem::remove(data);
    s.After(BackgroundSave::kCheckMs);
    EXPECT_EQ(s.fx.ReadDocument(kStudyData).value_or("").find("*英语口语8000句~1~3*"), 0u) << "tried again";
    EXPECT_EQ(s.fx.env.services.boxes.size(), 1u);
}

// The exit's own write comes after the background's, and the exit still tells its own.
TEST(BackgroundSave, TheExitWritesLastAndTellsItsOwn) {
    BackgroundSaving s;
    s.m.scores.StudyDataText = "*英语口语8000句~1~1*";
    s.fx.env.Advance(BackgroundSave::kCheckMs);  // handed to the writer, perhaps not yet written
    s.m.scores.StudyDataText = "*英语口语8000句~1~2*";
    s.m.ExitCommand_Click();
    const auto exited = s.fx.ReadDocument(kStudyData);
    EXPECT_EQ(exited.value_or("").find("*英语口语8000句~1~2*"), 0u);
    s.After(BackgroundSave::kCheckMs + BackgroundSave::kOutcomeCheckMs);
    EXPECT_EQ(s.fx.ReadDocument(kStudyData), exited) << "nothing after the exit";
    EXPECT_TRUE(s.fx.env.services.boxes.empty());
}

}  // namespace background_save_test
}  // namespace app_test
