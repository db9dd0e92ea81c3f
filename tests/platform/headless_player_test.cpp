// The headless media player and multimedia control over a virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/headless_services.h"
#include "platform/headless/task_queue.h"

namespace platform::headless {
namespace headless_player_test {

// Plays media on virtual time and checks positions, states and notices to the exact millisecond.
// Moving the clock alone changes what a position reads, while advancing the queue moves the same
// clock and also runs the tasks that fall due, which is how an end or an end mark takes effect. A
// test that waits for such an event must therefore advance the queue. A file's length has to be
// registered with the set's media before the file is opened.
class HeadlessPlayerTest : public ::testing::Test {
protected:
    base::ManualClock clock;
    TaskQueue queue{clock};
    // Made from the clock and the queue's scheduler, so it must stay declared after both.
    HeadlessSet set = MakeHeadlessServices(clock, queue.AsScheduler(), ::testing::TempDir() + "/hp");
    std::vector<PlayState> changes;

    // Registers the length in seconds and hooks the state callback, but leaves SetUrl to the test,
    // so that auto start can be turned off first and the Playing of an auto start is still
    // recorded. The callback captures the fixture, so the player must not outlive it; the tests
    // keep it in a local variable.
    std::unique_ptr<MediaPlayer> Player(const std::string& url, double length) {
        set.handles.media->SetLength(url, length);
        auto p = set.services.createMediaPlayer();
        p->PlayStateChange = [this](PlayState s) { changes.push_back(s); };
        return p;
    }
};

TEST_F(HeadlessPlayerTest, PositionMovesWithTheClockAtTheRate) {
    auto p = Player("lesson.mp3", 60);
    p->SetAutoStart(false);
    ASSERT_TRUE(p->SetUrl("lesson.mp3"));
    p->SetCurrentPosition(10.0);
    EXPECT_EQ(p->GetPlayState(), PlayState::Stopped);
    clock.Advance(500);
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 10.0) << "seeking must not start playback";
    p->Play();
    clock.Advance(1000);
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 11.0);
    // The new rate counts from here on only: 11.0 plus one second at half speed is 11.5. Applying
    // it to the whole play since 10.0 would give 11.0.
    p->SetRate(0.5);
    clock.Advance(1000);
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 11.5);
    p->Pause();
    clock.Advance(5000);
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 11.5);
    EXPECT_EQ(p->GetPlayState(), PlayState::Paused);
    // The rate outlives the pause: two more seconds at 0.5 add 1.0.
    p->Play();
    clock.Advance(2000);
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 12.5);
}

// 0.8 s ends at 800 ms, so the state is checked at 799 and again one millisecond later. The long
// advance afterwards would bring out a second Stopped if the end were reported twice.
TEST_F(HeadlessPlayerTest, PlayStateEventsComeInOrderAndTheEndStopsOnce) {
    auto p = Player("word.wav", 0.8);
    ASSERT_TRUE(p->SetUrl("word.wav"));  // auto start is on
    EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    queue.Advance(799);
    EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    queue.Advance(1);
    EXPECT_EQ(p->GetPlayState(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 0.8) << "the position stays at the end";
    queue.Advance(5000);
    EXPECT_EQ(changes, (std::vector<PlayState>{PlayState::Playing, PlayState::Stopped}));
}

// Two seconds of media at half speed take 4000 ms.
TEST_F(HeadlessPlayerTest, ASlowPlayEndsLaterAndAPauseCancelsTheEnd) {
    auto p = Player("a.mp3", 2.0);
    p->SetAutoStart(false);
    p->SetUrl("a.mp3");
    p->SetRate(0.5);
    p->Play();
    queue.Advance(3999);
    EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    queue.Advance(1);
    EXPECT_EQ(p->GetPlayState(), PlayState::Stopped);

    // Drops the events of the first play so that the list below covers the second alone. That play
    // would end after 4000 ms; the 10000 ms after the pause run well past this, and no Stopped may
    // appear.
    changes.clear();
    p->SetCurrentPosition(0);
    p->Play();
    queue.Advance(1000);
    p->Pause();
    queue.Advance(10000);
    EXPECT_EQ(changes, (std::vector<PlayState>{PlayState::Playing, PlayState::Paused}));
}

// From 1.0 to the mark is 1.5000004 s of media, at half speed 3000.0008 ms. Rounded to the nearest
// millisecond the stop falls at 3000; rounding up would make it 3001 and fail the check after the
// single-millisecond step.
TEST_F(HeadlessPlayerTest, AnEndMarkPausesOnTheNearestMillisecondAtTheRate) {
    auto p = Player("lesson.mp3", 60);
    p->SetAutoStart(false);
    ASSERT_TRUE(p->SetUrl("lesson.mp3"));
    p->SetCurrentPosition(1.0);
    p->SetEndMark(2.5000004);  // the virtual clock counts whole milliseconds
    p->SetRate(0.5);
    p->Play();
    queue.Advance(2999);
    EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    EXPECT_FALSE(p->EndMarkReached());
    queue.Advance(1);
    EXPECT_EQ(p->GetPlayState(), PlayState::Paused);
    EXPECT_TRUE(p->EndMarkReached());
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 2.5000004) << "the position is the mark itself";
    EXPECT_EQ(changes, (std::vector<PlayState>{PlayState::Stopped, PlayState::Playing, PlayState::Paused}));
    const auto& calls = set.handles.media->Players()[0]->Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "endmark=2.5000004"), calls.end());

    // A mark set behind a playing position stops the play at once, where it stands.
    p->SetEndMark(std::nullopt);
    EXPECT_FALSE(p->EndMarkReached());
    p->Play();
    queue.Advance(100);
    p->SetEndMark(1.0);
    // Runs what is due without moving time. The play had gone 100 ms at half speed from 2.5000004,
    // so it stands at 2.5500004 and must not jump back to the mark at 1.0.
    queue.RunDue();
    EXPECT_EQ(p->GetPlayState(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 2.5500004);
    // A rate change while playing moves the stop with it.
    p->SetEndMark(3.0);
    p->Play();
    queue.Advance(200);
    // After 200 ms at half speed the position is 2.6500004, which leaves 0.3499996 s to the mark.
    // At full speed that rounds to 350 ms, hence 349 and then 1; at the old rate the stop would
    // come about 700 ms from here.
    p->SetRate(1.0);
    queue.Advance(349);
    EXPECT_EQ(p->GetPlayState(), PlayState::Playing);
    queue.Advance(1);
    EXPECT_EQ(p->GetPlayState(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(p->CurrentPosition(), 3.0);
}

// Requests are logged even when they fail or do nothing, while the state and duration queries
// leave no entry. Creating a player can also give null, which the last check brings about through
// playersUnavailable.
TEST_F(HeadlessPlayerTest, AMissingFileDoesNotOpenAndPlayersLogWhatTheyWereAsked) {
    auto p = Player("there.mp3", 5);
    EXPECT_FALSE(p->SetUrl("missing.mp3"));
    EXPECT_EQ(p->Duration(), 0);
    p->Play();
    EXPECT_NE(p->GetPlayState(), PlayState::Playing);
    ASSERT_EQ(set.handles.media->Players().size(), 1u);
    auto* fake = set.handles.media->Players()[0];
    EXPECT_EQ(fake->Calls(), (std::vector<std::string>{"url=missing.mp3", "play"}));
    set.handles.media->playersUnavailable = true;
    EXPECT_EQ(set.services.createMediaPlayer(), nullptr);
}

// The stretch from 2500 to 4000 ends after 1500 ms. Command words are taken in either case, and
// the notify setting, made once, serves both ends that are counted.
TEST_F(HeadlessPlayerTest, MultimediaControlPlaysFromAndToInMillisecondsWithDone) {
    set.handles.media->SetLength("s.mp3", 10);
    auto mm = set.services.createMultimediaControl();
    int done = 0;
    mm->Done = [&](NotifyResult r) { done += r == NotifyResult::Successful; };
    mm->Notify = true;
    mm->FileName = "s.mp3";
    ASSERT_TRUE(mm->Command("Open"));
    EXPECT_EQ(mm->Length(), 10000);
    mm->SetFrom(2500);
    mm->SetTo(4000);
    ASSERT_TRUE(mm->Command("play"));
    EXPECT_EQ(mm->Position(), 2500);
    EXPECT_EQ(mm->Mode(), MultimediaMode::Playing);
    queue.Advance(1499);
    EXPECT_EQ(done, 0);
    queue.Advance(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mm->Position(), 4000);
    EXPECT_EQ(mm->Mode(), MultimediaMode::Stopped);

    // From applies to the next command only: this play continues where it stands.
    mm->SetFrom(0);
    // This stop uses up the From of 0, so the play after it goes on from 4000 and reaches 5000.
    // The earlier To of 4000 is used up as well and does not halt it.
    mm->Command("stop");
    mm->Command("play");
    queue.Advance(1000);
    EXPECT_EQ(mm->Position(), 5000);
    mm->Command("stop");
    queue.Advance(20000);
    EXPECT_EQ(done, 1) << "a stopped play gives no end notice";
    // Half of the 10 s are left, so the end comes after exactly 5000 ms.
    mm->Command("play");
    queue.Advance(5000);
    EXPECT_EQ(done, 2) << "the end of the media is noticed";
    EXPECT_FALSE(mm->Command("fly"));
    EXPECT_NE(mm->Error(), 0);
    mm->Command("close");
    EXPECT_EQ(mm->Mode(), MultimediaMode::NotOpen);
    mm->FileName = "nope.mp3";
    EXPECT_FALSE(mm->Command("open"));
}

TEST_F(HeadlessPlayerTest, MultimediaControlHaltsAtItsEndMarkWithoutANotice) {
    set.handles.media->SetLength("s.mp3", 10);
    auto mm = set.services.createMultimediaControl();
    int done = 0;
    mm->Done = [&](NotifyResult) { ++done; };
    mm->Notify = true;
    // A mark set before anything is open is dropped, not kept for the file opened later.
    mm->SetEndMark(3000);
    EXPECT_EQ(mm->EndMark(), std::nullopt) << "nothing is open";
    mm->FileName = "s.mp3";
    ASSERT_TRUE(mm->Command("open"));
    mm->SetFrom(2000);
    ASSERT_TRUE(mm->Command("play"));
    // The mark has to be set after the play command, since a play with a From clears it. It lies
    // 501 ms ahead; the 600 ms advance runs past it and the position still holds at 2501.
    mm->SetEndMark(2501);
    EXPECT_EQ(mm->EndMark(), std::optional<std::int64_t>(2501));
    queue.Advance(600);
    EXPECT_EQ(mm->Position(), 2501);
    EXPECT_TRUE(mm->EndMarkReached());
    EXPECT_EQ(mm->Mode(), MultimediaMode::Playing) << "until the watcher's stop command";
    EXPECT_EQ(done, 0) << "no end notice: the mark is no To point";
    mm->Command("stop");
    EXPECT_EQ(mm->Mode(), MultimediaMode::Stopped);
    EXPECT_EQ(mm->Position(), 2501);
    // A play from a From point clears the mark.
    mm->SetFrom(2000);
    mm->Command("play");
    EXPECT_EQ(mm->EndMark(), std::nullopt);
    EXPECT_FALSE(mm->EndMarkReached());
    // Passing 2501 and reaching 3000 shows that the old mark no longer halts the play.
    queue.Advance(1000);
    EXPECT_EQ(mm->Position(), 3000);
}

}  // namespace headless_player_test
}  // namespace platform::headless
