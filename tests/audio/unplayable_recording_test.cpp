// Recordings that give nothing to play: a start past every recording, and a recording the
// lesson player cannot open. On the virtual clock, on both engines.
#include <algorithm>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "audio/ab_repeat_controls.h"
#include "audio/audio.h"
#include "audio/playback_rules.h"
#include "audio_fixture.h"
#include "modes/face.h"

namespace audio::loop_tests {
namespace unplayable_recording_test {

class UnplayableRecording : public AudioFixture {
protected:
    // Word dictation reading each new sentence `count` times, no Chinese voice.
    void WordDictation(double count) {
        m().ModeIndex = modes::ModeWriteWord;
        m().modes.WriteReadCount = count;
        m().audio.TM14 = "0";
    }
    double PlayerPositionMs(bool backup) {
        if (backup) return static_cast<double>(m().audio.MMControl2->Position());
        return m().audio.LessonMediaPlayer()->CurrentPosition() * 1000.0;
    }
    int BoxesNaming(const std::string& file) const {
        return static_cast<int>(std::count_if(
            env_.services.boxes.begin(), env_.services.boxes.end(),
            [&](const auto& b) { return b.prompt.find(file) != std::string::npos && b.title == "提示"; }));
    }
};

TEST_F(UnplayableRecording, AStartPastEveryRecordingEndsAtOnceAtTheRecordingsEnd) {
    // Seconds; the last two lie past what 64 bits hold in milliseconds.
    for (const double start : {9.2e15, 9.3e15, 99999999999999999999.0}) {
        for (const bool backup : {false, true}) {
            SCOPED_TRACE(testing::Message() << start << (backup ? ", backup engine" : ", default engine"));
            OpenSentence(start, start * 2, backup);
            WordDictation(1);
            m().audio.SenPlaySound();
            env_.Advance(100);
            EXPECT_EQ(m().CurrentReadCount, 1) << "the play ended and was counted";
            EXPECT_FALSE(m().audioTimers.ReadTimer.Enabled());
            EXPECT_DOUBLE_EQ(PlayerPositionMs(backup), 60'000) << "nothing of the recording was played";
        }
    }
}

TEST_F(UnplayableRecording, ARecordingThatCannotBeOpenedRunsNoClockAndNoWatcher) {
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup ? "backup engine" : "default engine");
        env_.services.boxes.clear();
        OpenSentence(1.0, 2.0, backup);
        m().GetCurrentPath = "missing.mp3";  // no such file
        m().audio.VoiceOpen();
        EXPECT_FALSE(audio::InsideOf(m().audio).LessonRecordingOpen());
        m().abRepeat.ABReadCommand.SetForeColor(kPausedColour);
        WordDictation(3);
        m().audio.SenPlaySound();
        EXPECT_NE(m().abRepeat.ABReadCommand.ForeColor(), kPlayingColour)
            << "A-B does not show a play that is not there";
        EXPECT_FALSE(m().loaderTimers.SpokenClockTimer().Enabled()) << "no reading time counted for silence";
        env_.Advance(20);
        EXPECT_FALSE(m().audioTimers.ReadTimer.Enabled()) << "the watcher stopped at its first look";
        env_.Advance(5000);
        EXPECT_EQ(m().CurrentReadCount, 0);
        EXPECT_FALSE(m().audioTimers.Timer4.Enabled());

        // One notice names the file, however often it is asked for.
        m().audio.NoticeUnopenedRecording();
        m().audio.NoticeUnopenedRecording();
        EXPECT_EQ(BoxesNaming("missing.mp3"), 1);
        EXPECT_EQ(env_.services.boxes.size(), 1u);

        // A recording that opens plays and counts as ever, and has nothing to tell.
        m().GetCurrentPath = kLesson;
        m().audio.VoiceOpen();
        m().audio.NoticeUnopenedRecording();
        EXPECT_EQ(env_.services.boxes.size(), 1u);
        m().audio.SenPlaySound();
        EXPECT_EQ(m().abRepeat.ABReadCommand.ForeColor(), kPlayingColour);
        EXPECT_TRUE(m().loaderTimers.SpokenClockTimer().Enabled());
        env_.Advance(10'000);
        EXPECT_EQ(m().CurrentReadCount, 3);

        // The broken one opened again after a good one is told again.
        m().GetCurrentPath = "missing.mp3";
        m().audio.VoiceOpen();
        m().audio.NoticeUnopenedRecording();
        EXPECT_EQ(BoxesNaming("missing.mp3"), 2);
    }
}

}  // namespace unplayable_recording_test
}  // namespace audio::loop_tests
