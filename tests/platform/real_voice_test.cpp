// espeak-ng voices: synthesis into a buffer, and asynchronous speaking with silent output.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

#include "media_fixture.h"
#include "platform/real/espeak_engine.h"
#include "platform/real/espeak_voice.h"
#include "real_loop.h"

namespace platform::real {
namespace real_voice_test {

// Checks the speech engine by measuring the samples it returns, and the voice object by timing its
// state against a steady clock. Loudness is taken as root mean square and length as sample count
// over sample rate, so the expectations are bounds and comparisons, not stored audio. The voice
// tests create their own EspeakVoice, and use the engine to learn how long a text lasts so that
// their limits follow the text.
double Rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    // Added up as double: one square can reach 32768 * 32768 = 2^30, so an int total would
    // overflow at the second such sample.
    for (auto v : s) sum += double(v) * v;
    // An empty buffer counts as silence; dividing by its size would give NaN, and the samples 300
    // and -300 give 300.
    return s.empty() ? 0 : std::sqrt(sum / s.size());
}

// The cast comes before the division to keep the fraction: 11025 samples at 22050 per second are
// 0.5, not 0.
double Seconds(const std::vector<std::int16_t>& s) { return double(s.size()) / EspeakEngine::Instance().SampleRate(); }

// Polls the condition in the calling thread and returns false once the deadline has passed. The
// condition is tested before the clock, so one that already holds succeeds even with no time left.
bool WaitFor(const std::function<bool()>& cond, std::int64_t ms = platform::testing::kRealDeadlineMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// How long `text` takes to say in `voice` at the normal rate.
std::chrono::milliseconds SpokenLength(const std::string& text, const std::string& voice) {
    // Synthesizes the whole text at rate 0 just to count its samples, so a voice set to another
    // rate cannot be compared with the result.
    const auto samples = EspeakEngine::Instance().Synthesize(text, voice, 0, 100);
    // Multiplies before dividing: 33075 samples at 22050 per second give 1500 ms, while the other
    // order would cut it to 1000.
    return std::chrono::milliseconds(samples.size() * 1000 / EspeakEngine::Instance().SampleRate());
}

TEST(EspeakEngineTest, SpeaksEnglishAndChineseIntoAudibleBuffers) {
    auto& engine = EspeakEngine::Instance();
    ASSERT_TRUE(engine.Ok());
    // Fatal, because the next two lines index both entries.
    ASSERT_EQ(engine.Voices().size(), 2u);
    EXPECT_NE(engine.Voices()[0].description.find("English"), std::string::npos);
    EXPECT_NE(engine.Voices()[1].description.find("Chinese"), std::string::npos);
    const auto english = engine.Synthesize("Good morning, how are you today?", "en", 0, 100);
    const auto chinese = engine.Synthesize("你好，今天天气很好。", "cmn", 0, 100);
    EXPECT_GT(Seconds(english), 1.0);
    EXPECT_GT(Seconds(chinese), 1.0);
    EXPECT_GT(Rms(english), 500);
    EXPECT_GT(Rms(chinese), 500);
}

TEST(EspeakEngineTest, RateAndVolumeChangeTheSound) {
    auto& engine = EspeakEngine::Instance();
    const std::string text = "The quick brown fox jumps over the lazy dog.";
    const auto slow = engine.Synthesize(text, "en", -10, 100);
    const auto fast = engine.Synthesize(text, "en", 10, 100);
    const auto quiet = engine.Synthesize(text, "en", 0, 20);
    const auto loud = engine.Synthesize(text, "en", 0, 100);
    // Both bounds are loose on purpose: they prove that rate and volume take effect without fixing
    // the engine's exact scale.
    EXPECT_GT(Seconds(slow), 2 * Seconds(fast));
    EXPECT_LT(Rms(quiet), Rms(loud) / 2);
}

TEST(EspeakEngineTest, MarkupInTheTextIsNotObeyed) {
    // Read as markup, these would add a three-second pause and speak phoneme codes.
    auto& engine = EspeakEngine::Instance();
    const auto plain = engine.Synthesize("<break time=\"10s\"/> hi", "en", 0, 100);
    EXPECT_LT(Seconds(plain), 6.0);
    const auto brackets = engine.Synthesize("[[h@l'oU]]", "en", 0, 100);
    const auto phonemes = engine.Synthesize("hello", "en", 0, 100);
    // If the bracketed codes were obeyed they would be spoken as the word itself, so a different
    // length shows they were read as text.
    EXPECT_NE(brackets.size(), phonemes.size());
}

TEST(EspeakVoiceTest, SpeaksAsynchronouslyPausesAndFinishes) {
    // Declared before the voice, so it is destroyed after it and the folder outlasts its user.
    platform::testing::ScratchFolder folder("tavrilo-voice-test");
    auto voice = EspeakVoice::Create(0, MpvOptions{true}, folder.Path());
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->RunningState(), VoiceRunningState::Done);
    // One past the top of the range: a refused value returns false, and the rate stays usable for
    // the next call.
    EXPECT_FALSE(voice->SetRate(11));
    EXPECT_TRUE(voice->SetRate(5));
    EXPECT_EQ(voice->Rate(), 5);
    EXPECT_FALSE(voice->SelectVoice(2));
    EXPECT_FALSE(voice->SetVolume(101));

    // Back to the normal rate, the one SpokenLength measures at.
    EXPECT_TRUE(voice->SetRate(0));
    const std::string text = "Hello there, this is a test.";
    // Measured before the clock starts, since this synthesis takes time that must not count
    // against Speak.
    const auto length = SpokenLength(text, "en");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(voice->Speak(text));
    EXPECT_LT(std::chrono::steady_clock::now() - start, length / 2) << "Speak must not wait";
    EXPECT_EQ(voice->RunningState(), VoiceRunningState::Speaking);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // somewhere in the text
    voice->Pause();
    // Paused for longer than the whole text lasts, it has still not finished.
    std::this_thread::sleep_for(length + std::chrono::milliseconds(500));
    EXPECT_EQ(voice->RunningState(), VoiceRunningState::Speaking) << "a paused voice has not finished";
    voice->Resume();
    ASSERT_TRUE(WaitFor([&] { return voice->RunningState() == VoiceRunningState::Done; }));

    // Two texts follow each other; Chinese through the same voice object.
    ASSERT_TRUE(voice->SelectVoice(1));
    voice->Speak("你好");
    voice->Speak("谢谢");
    // The second text was queued behind the first, so the voice is done only after both.
    EXPECT_EQ(voice->RunningState(), VoiceRunningState::Speaking);
    ASSERT_TRUE(WaitFor([&] { return voice->RunningState() == VoiceRunningState::Done; }));
}

TEST(EspeakVoiceTest, DestroyingASpeakingVoiceStopsAtOnce) {
    platform::testing::ScratchFolder folder("tavrilo-voice-test2");
    auto voice = EspeakVoice::Create(1, MpvOptions{true}, folder.Path());
    ASSERT_TRUE(voice);
    // The index given to Create is the selected voice, here the Chinese one.
    EXPECT_EQ(voice->SelectedVoice(), 1);
    voice->Speak(platform::testing::kLongText);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // somewhere in the text
    const auto start = std::chrono::steady_clock::now();
    voice.reset();
    // "At once" next to the ten seconds the text lasts; the engine's own stop takes a while
    // on a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, SpokenLength(platform::testing::kLongText, "cmn") / 4);
}

}  // namespace real_voice_test
}  // namespace platform::real
