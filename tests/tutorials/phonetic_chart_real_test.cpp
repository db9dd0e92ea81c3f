// The phonetic chart on the real word player: a click on a cell plays its recording through
// libmpv with null output, on the steady clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/engine_controls.h"
#include "audio/face.h"
#include "audio/real_engine_fixture.h"
#include "platform/media_fixture.h"
#include "tutorials/phonetic_chart.h"
#include "tutorials/tutorials.h"
#include "video/video_form.h"

namespace tutorials {
namespace phonetic_chart_real_test {

namespace fs = std::filesystem;

// Clicks cell 26 twice; the real player must start, reach the end by itself and start over. The
// recording is first made with espeak-ng and lame in a scratch program folder, then the window is
// built on that folder with Option4 set and the video form loaded. Time is real, so each player
// state is awaited up to a deadline, and the test skips itself where the tools or libmpv are
// absent.
TEST(PhoneticChartReal, ACellClickPlaysItsRecordingOnTheRealWordPlayer) {
    platform::testing::ScratchFolder folder("tavrilo-chart-real");
    const fs::path mp3 = folder.Path() / "SETTING" / "Sound" / "pron" / "n.mp3";
    fs::create_directories(mp3.parent_path());
    if (!platform::testing::MakeSpokenRecording("nine", folder.Path() / "n.wav", mp3))
        GTEST_SKIP() << "espeak-ng or lame is not available";
    audio::real_engine::RealWindow w(folder.Path());
    app::MainForm& m = *w.m;
    m.engine.Option4.SetValue(true);
    m.audio.videoForm.Load();
    if (m.audio.WmpEnable != 1 || !m.audio.WordMediaPlayer()) GTEST_SKIP() << "libmpv is not available";

    Form19& chart = m.tutorials.Form19;
    chart.Show(false, &m);
    chart.Image1.Click(26);
    platform::MediaPlayer& player = *m.audio.WordMediaPlayer();
    EXPECT_EQ(player.Url(), mp3.string());
    ASSERT_TRUE(w.RunUntil([&] { return player.GetPlayState() == platform::PlayState::Playing; },
                           platform::testing::kRealDeadlineMs))
        << "the recording never played";
    ASSERT_TRUE(w.RunUntil([&] { return player.GetPlayState() == platform::PlayState::Stopped; },
                           platform::testing::kRealDeadlineMs))
        << "the recording never ended";
    // The same cell again plays from the beginning.
    chart.Image1.Click(26);
    ASSERT_TRUE(w.RunUntil([&] { return player.GetPlayState() == platform::PlayState::Playing; },
                           platform::testing::kRealDeadlineMs));
    // The first run had reached its end, so a position under one second shows that the recording
    // was started over and not resumed where it stopped.
    EXPECT_LT(player.CurrentPosition(), 1.0);
    chart.Unload();
}

}  // namespace phonetic_chart_real_test
}  // namespace tutorials
