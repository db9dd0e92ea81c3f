// Command strings with positions as large as a command can write (found by the
// command_strings fuzz target): they count as the farthest position, never wrap.
#include <gtest/gtest.h>

#include <string>

#include "media_fixture.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/task_queue.h"
#include "platform/range_player.h"

namespace platform::headless {
namespace command_strings_test {

constexpr const char* kLargestNumber = "9223372036854775807";

class CommandPositionTest : public ::testing::Test {
protected:
    platform::testing::ScratchFolder folder{"tavrilo-command-position-test"};
    base::ManualClock clock;
    TaskQueue queue{clock};
    int scheduled = 0;  // how often a device asked to be called back
    HeadlessSet set = MakeHeadlessServices(
        clock,
        [this](std::int64_t due, Task task) {
            ++scheduled;
            queue.AsScheduler()(due, std::move(task));
        },
        folder.Path() / "scratch");
    CommandStrings& mci = *set.services.commandStrings;

    std::string Send(const std::string& command) {
        const CommandReply reply = mci.Send(command);
        EXPECT_TRUE(reply.Ok()) << command << ": " << reply.text;
        return reply.text;
    }
};

TEST_F(CommandPositionTest, ARecordingPlaysFromABytePositionEvenPastEveryCount) {
    Send("open new type waveaudio alias capture");
    Send("set capture bitspersample 16 samplespersec 11025 channels 1");
    Send("record capture");
    queue.Advance(2000);
    Send("stop capture");
    Send("set capture time format bytes");
    const std::string length = Send("status capture length");
    ASSERT_EQ(length, "44100");
    auto positionAfterPlayFrom = [&](const std::string& from) {
        Send("play capture from " + from);
        const std::string position = Send("status capture position");
        Send("stop capture");
        return position;
    };
    EXPECT_EQ(positionAfterPlayFrom("22050"), "22050") << "one second in";
    // Past the end plays as a play from the end does, however far past it is.
    const std::string atTheEnd = positionAfterPlayFrom(length);
    for (const std::string far : {"1000000", "18446744073731602", kLargestNumber}) {
        SCOPED_TRACE(far);  // the second one times 1000 wraps around to one second in
        EXPECT_EQ(positionAfterPlayFrom(far), atTheEnd);
    }
}

TEST_F(CommandPositionTest, AStretchEndingPastEveryCountPlaysToTheEndWatchedCalmly) {
    set.handles.media->SetLength("song.mp3", 10);
    Send("open song.mp3 alias song");
    scheduled = 0;
    Send(std::string("play song from 0 to ") + kLargestNumber);
    queue.Advance(9000);
    EXPECT_EQ(Send("status song mode"), "playing");
    queue.Advance(1000);
    EXPECT_EQ(Send("status song mode"), "stopped");
    EXPECT_EQ(Send("status song position"), "10000");
    EXPECT_LE(scheduled, 5) << "the stretch's end is looked at every 10 s, not every ms";
}

}  // namespace command_strings_test
}  // namespace platform::headless
