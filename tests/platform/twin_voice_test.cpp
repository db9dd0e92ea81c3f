// The speech voices, written once and run on the headless stand-in and on espeak-ng.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "twins.h"

namespace platform::twins {
namespace twin_voice_test {

// How much sooner than its sound lasts a voice may report that it finished: the silent
// output's buffer, and the blocks it plays in.
constexpr std::int64_t kEndEarlyMs = 100;

// Has to last more than 500 ms, so that a test can pause inside it and tell an immediate return
// from a wait.
const std::string kSentence = "Good morning, how are you today?";
const std::string kChineseSentence = "你好，今天天气很好。";

// Gives each test a fresh English voice from its own twin. Tests start speech, let time pass
// through the twin and poll the voice's state; times are taken from the twin's NowMs and compared
// with SpokenMs, so the same limits serve both twins.
template <class Twin>
class VoiceTwin : public ::testing::Test {
protected:
    void SetUp() override {
        voice = twin.Get().createEnglishVoice();
        // A fatal failure here skips the test body, so the tests use the voice without checking it
        // for null.
        ASSERT_TRUE(voice) << "no speech engine";
    }
    bool Done() const { return voice->RunningState() == VoiceRunningState::Done; }
    bool Speaking() const { return voice->RunningState() == VoiceRunningState::Speaking; }
    // Runs the loop until the voice is done; false means the deadline passed, which is how a voice
    // stuck in Speaking shows up.
    bool WaitUntilDone() {
        return twin.RunUntil([&] { return Done(); }, platform::testing::kRealDeadlineMs);
    }

    // Declared before the voice, so the voice is destroyed first.
    Twin twin;
    std::unique_ptr<Voice> voice;
};
TYPED_TEST_SUITE(VoiceTwin, Both, TwinName);

TYPED_TEST(VoiceTwin, TheListHasAnEnglishThenAChineseVoiceAndEachVoiceStartsOnItsOwn) {
    Voice& v = *this->voice;
    const auto list = v.VoiceDescriptions();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list[0].find("English"), std::string::npos) << list[0];
    EXPECT_NE(list[1].find("Chinese"), std::string::npos) << list[1];
    EXPECT_EQ(v.SelectedVoice(), 0);
    auto chinese = this->twin.Get().createChineseVoice();
    ASSERT_TRUE(chinese);
    EXPECT_EQ(chinese->VoiceDescriptions(), list) << "both voices list every installed voice";
    EXPECT_EQ(chinese->SelectedVoice(), 1);

    // The nearest indexes outside the list of two; a refused one leaves the selection as it was.
    for (int outside : {-1, 2}) {
        EXPECT_FALSE(v.SelectVoice(outside)) << outside;
        EXPECT_EQ(v.SelectedVoice(), 0) << outside;
    }
    EXPECT_TRUE(v.SelectVoice(1));
    EXPECT_EQ(v.SelectedVoice(), 1);
}

TYPED_TEST(VoiceTwin, SpeakReturnsAtOnceAndTheVoiceSpeaksUntilTheTextIsSaid) {
    const std::int64_t length = this->twin.SpokenMs(kSentence, 0);
    ASSERT_GT(length, 500);
    EXPECT_TRUE(this->Done()) << "a new voice has nothing to say";
    // Taken after the length was measured, so that measuring does not count as time spent in
    // Speak.
    const std::int64_t asked = this->twin.NowMs();
    EXPECT_TRUE(this->voice->Speak(kSentence));
    EXPECT_LT(this->twin.NowMs() - asked, length / 2) << "Speak must not wait";
    EXPECT_TRUE(this->Speaking());
    ASSERT_TRUE(this->WaitUntilDone());
    // For a text of 2000 ms, done may be reported after 1900 ms at the earliest.
    EXPECT_GE(this->twin.NowMs() - asked, length - kEndEarlyMs) << "done only once the text is said";
}

TYPED_TEST(VoiceTwin, QueuedTextsFollowEachOtherEachInTheVoiceItWasQueuedIn) {
    const std::string first = "Thank you very much.";
    const std::int64_t both = this->twin.SpokenMs(first, 0) + this->twin.SpokenMs(kChineseSentence, 1);
    const std::int64_t asked = this->twin.NowMs();
    this->voice->Speak(first);
    // Changes the voice for later texts; the one already queued keeps the voice it was queued in.
    ASSERT_TRUE(this->voice->SelectVoice(1));
    this->voice->Speak(kChineseSentence);
    EXPECT_TRUE(this->Speaking());
    // The program polls the state: it must not see the voice done between the two.
    ASSERT_TRUE(this->WaitUntilDone());
    // Also catches a gap between the texts: a wait that ended after the first one would come out
    // too short.
    EXPECT_GE(this->twin.NowMs() - asked, both - kEndEarlyMs);
}

TYPED_TEST(VoiceTwin, APausedVoiceStillSpeaksUntilItIsResumedAndThenSaysTheRest) {
    Voice& v = *this->voice;
    const std::int64_t length = this->twin.SpokenMs(kSentence, 0);
    const std::int64_t asked = this->twin.NowMs();
    v.Speak(kSentence);
    this->twin.RunFor(200);  // somewhere in the text
    v.Pause();
    const std::int64_t pausedAt = this->twin.NowMs();
    // Guarantees that at least half of the text is left, so the check on the rest below means
    // something.
    ASSERT_LT(pausedAt - asked, length / 2) << "the machine was too slow to pause inside the text";
    // Paused for longer than the whole text lasts, it has still not finished.
    this->twin.RunFor(length + 500);
    EXPECT_TRUE(this->Speaking()) << "a paused voice counts as speaking";
    const std::int64_t resumed = this->twin.NowMs();
    v.Resume();
    ASSERT_TRUE(this->WaitUntilDone());
    // With a text of 2000 ms paused after 200, 1800 are left, so the voice may be done 1700 ms
    // after Resume at the earliest.
    EXPECT_GE(this->twin.NowMs() - resumed, length - (pausedAt - asked) - kEndEarlyMs) << "the rest is said";
}

TYPED_TEST(VoiceTwin, ATextQueuedWhilePausedWaitsForResume) {
    Voice& v = *this->voice;
    // Pausing comes before any text here: the pause is remembered and holds back what is queued
    // later.
    v.Pause();
    EXPECT_TRUE(this->Done()) << "a paused voice with nothing to say is done";
    v.Speak("Hello.");
    // Longer than the text needs, so a voice that ignored the pause would be done by now.
    this->twin.RunFor(this->twin.SpokenMs("Hello.", 0) + 500);
    EXPECT_TRUE(this->Speaking());
    v.Resume();
    EXPECT_TRUE(this->WaitUntilDone());
}

TYPED_TEST(VoiceTwin, RatesAndVolumesInsideTheirRangesAreTakenAndSpeakingGoesOnAtTheEnds) {
    Voice& v = *this->voice;
    struct Case {
        int value;
        bool taken;
    };
    // The ends of the range are taken and their neighbours refused. The refused ones follow 0, so
    // the rate must still read 0 after them.
    const Case rates[] = {{-10, true}, {10, true}, {0, true}, {-11, false}, {11, false}};
    for (const Case& c : rates) {
        const int before = v.Rate();
        EXPECT_EQ(v.SetRate(c.value), c.taken) << c.value;
        EXPECT_EQ(v.Rate(), c.taken ? c.value : before) << c.value;
    }
    const Case volumes[] = {{0, true}, {100, true}, {50, true}, {-1, false}, {101, false}};
    for (const Case& c : volumes) {
        const int before = v.Volume();
        EXPECT_EQ(v.SetVolume(c.value), c.taken) << c.value;
        EXPECT_EQ(v.Volume(), c.taken ? c.value : before) << c.value;
    }
    // Fastest and silent, then slowest and loudest: at volume 0 the voice must still pass through
    // Speaking and finish.
    for (const auto& [rate, volume] : {std::pair{10, 0}, std::pair{-10, 100}}) {
        ASSERT_TRUE(v.SetRate(rate));
        ASSERT_TRUE(v.SetVolume(volume));
        v.Speak("Yes.");
        EXPECT_TRUE(this->Speaking()) << rate;
        EXPECT_TRUE(this->WaitUntilDone()) << rate;
    }
}

TYPED_TEST(VoiceTwin, AnEmptyTextHasNothingToSay) {
    Voice& v = *this->voice;
    // Paused, a voice holds back all it has to say: there is nothing here to hold back.
    v.Pause();
    EXPECT_TRUE(v.Speak(""));
    // Still paused: if the empty text were held back like any other, this wait would run into its
    // deadline.
    ASSERT_TRUE(this->WaitUntilDone());
    v.Resume();
    const std::int64_t asked = this->twin.NowMs();
    v.Speak("");
    ASSERT_TRUE(this->WaitUntilDone());
    // Half a sentence is the limit, as the loop may need some turns before the voice reports done.
    EXPECT_LT(this->twin.NowMs() - asked, this->twin.SpokenMs(kSentence, 0) / 2);
}

TYPED_TEST(VoiceTwin, LettingASpeakingVoiceGoStopsItAndTheNextVoiceStartsAfresh) {
    const std::int64_t length = this->twin.SpokenMs(platform::testing::kLongText, 0);
    this->voice->Speak(platform::testing::kLongText);
    this->twin.RunFor(200);  // somewhere in the text
    // Timed on the steady clock and not on the twin's, so that the real time the destructor takes
    // is what counts.
    const auto start = std::chrono::steady_clock::now();
    this->voice.reset();
    // "At once" next to the seconds the text lasts; the engine's own stop takes a while on a
    // loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(length / 4));

    this->voice = this->twin.Get().createEnglishVoice();
    ASSERT_TRUE(this->voice);
    // A new voice starts with an empty queue, whatever the one before it was saying.
    EXPECT_TRUE(this->Done()) << "nothing of the interrupted text is left to say";
    this->voice->Speak("Hello.");
    EXPECT_TRUE(this->Speaking());
    EXPECT_TRUE(this->WaitUntilDone());
}

}  // namespace twin_voice_test
}  // namespace platform::twins
