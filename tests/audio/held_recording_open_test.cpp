// The lesson's recording given to the player while file opens are held back, as while the
// program's first window is drawn: a sentence played meanwhile plays once the recording has
// opened, within its start and end; a recording that cannot be opened is told then.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "audio/audio.h"
#include "audio/engine_controls.h"
#include "platform/real/mpv_library.h"
#include "real_engine_fixture.h"
#include "video/video_form.h"

namespace audio::real_engine {
namespace held_recording_open_test {

// Opens are held back for the scope's length, and released at its end whatever happened.
struct HeldOpens {
    // Opens have to be held before the window exists, so this object is built ahead of it. Tests
    // release by hand partway through, which makes the destructor's release the second one for
    // that hold.
    HeldOpens() { platform::real::HoldEngineOpens(); }
    ~HeldOpens() { platform::real::ReleaseEngineOpens(); }
};

// Sets up a real window on the default engine with opens held, and a one-sentence lesson running
// from 1.0 s to 1.8 s. GTEST_SKIP returns from SetUp and the test body is not run, so a machine
// without the speech tools or libmpv reports a skip instead of a failure.
class HeldRecordingOpen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!platform::testing::MakeSpokenRecording(platform::testing::kLongText, folder.Path() / "lesson.wav", Mp3()))
            GTEST_SKIP() << "espeak-ng or lame not usable here";
        // The engine is chosen before the video form loads, and WmpEnable is read only after that
        // load.
        m.engine.Option4.SetValue(true);
        m.audio.videoForm.Load();
        if (m.audio.WmpEnable != 1) GTEST_SKIP() << "libmpv not usable here";
        // Fields are split by '#': text, translation, start, end. The 1 and 1.8 here must agree
        // with StretchStart and StretchEnd below.
        m.lessonRecords.BasicLabel.Load(1).SetCaption("This is a short recording.#这是一段录音。#1#1.8###");
        m.course.SenCountLabel.SetCaption("1");  // a lesson of one sentence
        m.CurrentSentence = 1;
        m.StretchStart = {1.0, PlayEngine::Default};
        m.StretchEnd = {1.8, PlayEngine::Default};
        m.ModeIndex = modes::ModeSen;
        // One reading per sentence, so CurrentReadCount reaching 1 marks the end of playback.
        m.modes.SenReadCount = 1;
        m.reading.PlayMode = 0;
        m.audio.TM14 = "0";
        m.audio.VoiceSet();
    }
    std::string Mp3() const { return (folder.Path() / "lesson.mp3").string(); }
    platform::real::MpvPlayer& Player() {
        // A reference cast throws std::bad_cast if the lesson player is of another type, so a
        // wrong engine fails loudly. The pointer itself must not be null.
        return dynamic_cast<platform::real::MpvPlayer&>(*m.audio.LessonMediaPlayer());
    }
    int BoxesNaming(const std::string& file) const {
        return int(std::count_if(w.desktop.boxes.begin(), w.desktop.boxes.end(),
                                 [&](const auto& b) { return b.prompt.find(file) != std::string::npos; }));
    }

    // Member order matters: the hold begins before the window is built, and on teardown the window
    // goes first, then the hold, then the folder with the recordings.
    platform::testing::ScratchFolder folder{"tavrilo-held-recording"};
    HeldOpens held;
    RealWindow w{folder.Path()};
    app::MainForm& m = *w.m;
};

TEST_F(HeldRecordingOpen, ASentencePlayedBeforeTheRecordingOpensPlaysOnceItHasWithinItsEnds) {
    m.GetCurrentPath = Mp3();
    m.audio.VoiceOpen();
    // A recording whose open is still pending already counts as open; only a failed open turns
    // this false, as the next test shows.
    EXPECT_TRUE(audio::InsideOf(m.audio).LessonRecordingOpen());
    ASSERT_TRUE(Player().OpenPending());
    m.audio.SenPlaySound();
    // The player reports Playing as soon as it is asked, although no sound can come until the
    // release.
    EXPECT_EQ(Player().GetPlayState(), platform::PlayState::Playing);

    platform::real::ReleaseEngineOpens();
    ASSERT_TRUE(w.RunUntil([&] { return m.CurrentReadCount >= 1; }, platform::testing::kRealDeadlineMs))
        << "the sentence was never played to its end";
    EXPECT_FALSE(Player().OpenPending());
    EXPECT_NEAR(Player().CurrentPosition(), 1.8, 0.05) << "it stopped at the sentence's end";
    // An engine that had stayed at the 1.0 s start would fail here, even if the reported position
    // were right.
    EXPECT_GT(Player().EnginePosition(), 1.5) << "it played from the sentence's start";
    EXPECT_TRUE(w.desktop.boxes.empty());
}

TEST_F(HeldRecordingOpen, ARecordingThatCannotBeOpenedIsToldWhenItsOpenFails) {
    const std::string broken = (folder.Path() / "broken.mp3").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // player is given the path.
    std::ofstream(broken) << "text, not sound\n";
    m.GetCurrentPath = broken;
    m.audio.VoiceOpen();
    m.audio.NoticeUnopenedRecording();
    EXPECT_EQ(BoxesNaming(broken), 0) << "nothing is known to be wrong before the open";

    platform::real::ReleaseEngineOpens();
    ASSERT_TRUE(w.RunUntil([&] { return !w.desktop.boxes.empty(); }, platform::testing::kRealDeadlineMs))
        << "the learner was never told";
    EXPECT_EQ(BoxesNaming(broken), 1);
    EXPECT_FALSE(audio::InsideOf(m.audio).LessonRecordingOpen());
    m.audio.NoticeUnopenedRecording();
    EXPECT_EQ(BoxesNaming(broken), 1) << "told once";
}

}  // namespace held_recording_open_test
}  // namespace audio::real_engine
