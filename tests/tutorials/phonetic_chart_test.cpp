// The phonetic chart on the headless main window: the marker, and each cell's recording
// through the word player of the engine in force at the click.
#include <gtest/gtest.h>

#include "app/controls/loader_timers.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "platform/headless/headless_media_player.h"
#include "tutorials/phonetic_cells.h"
#include "tutorials/phonetic_chart.h"
#include "tutorials_fixture.h"
#include "video/video_form.h"

namespace tutorials::testing {
namespace phonetic_chart_test {

struct PhoneticChart : TutorialsFixture {
    Form19& chart = m.tutorials.Form19;

    void SetUp() override {
        if (!m.audio.videoForm.IsLoaded()) m.audio.videoForm.Load();
        UseBackupEngine(false);
    }
    void UseBackupEngine(bool backup) {
        m.engine.Option3.SetValue(backup);
        m.engine.Option4.SetValue(!backup);
    }
    std::string Recording(const char* name) const {
        return fx.Path(std::string("\\SETTING\\Sound\\pron\\") + name + ".mp3").string();
    }
};

TEST_F(PhoneticChart, OpensWithItsCellsAndTheMarkerHidden) {
    chart.Show(false, &m);
    EXPECT_TRUE(chart.Visible());
    EXPECT_EQ(chart.Owner(), &m);
    EXPECT_EQ(chart.Label1[111].Caption(), "音标教程");
    EXPECT_EQ(chart.Width(), 8160);
    EXPECT_EQ(chart.Height(), 7185);
    EXPECT_FALSE(chart.Shape1.Visible());
    for (int i = 1; i <= kPhoneticCellCount; ++i) {
        const PhoneticCell& c = PhoneticCells()[size_t(i - 1)];
        EXPECT_EQ(chart.Image1[i].Left(), c.left) << i;
        EXPECT_EQ(chart.Image1[i].Top(), c.top) << i;
        EXPECT_EQ(chart.Image1[i].Width(), c.width) << i;
    }
    EXPECT_TRUE(chart.Picture().empty()) << "no chart picture in this folder: an empty background";
}

// Any button shows the marker on the pressed cell's corner; any release hides it.
TEST_F(PhoneticChart, TheMarkerFramesThePressedCellForAnyButton) {
    chart.Show(false, &m);
    for (const int button : {ui::button::Left, ui::button::Right, ui::button::Middle}) {
        for (const int cell : {1, 26, 48}) {
            d.MouseDown(chart.Image1[cell], button);
            EXPECT_TRUE(chart.Shape1.Visible()) << button << " " << cell;
            EXPECT_EQ(chart.Shape1.Left(), chart.Image1[cell].Left());
            EXPECT_EQ(chart.Shape1.Top(), chart.Image1[cell].Top());
            EXPECT_EQ(chart.Shape1.Width(), kMarkerWidth) << "its size never changes";
            d.MouseUp(chart.Image1[cell], button);
            EXPECT_FALSE(chart.Shape1.Visible()) << button << " " << cell;
        }
    }
}

// The engine is read at every click, so a switch while the chart is open counts at once.
TEST_F(PhoneticChart, ACellPlaysItsRecordingOnTheEngineInForce) {
    for (const char* sound : {"n", "e-sound", "^-sound"}) {
        fx.WriteBytes(std::string("\\SETTING\\Sound\\pron\\") + sound + ".mp3", "ID3");
        fx.platform.handles.media->SetLength(Recording(sound), 0.6);
    }
    chart.Show(false, &m);
    platform::MediaPlayer* word = m.audio.WordMediaPlayer();
    ASSERT_NE(word, nullptr);

    d.Click(chart.Image1[26]);
    EXPECT_EQ(word->Url(), Recording("n"));
    EXPECT_EQ(word->GetPlayState(), platform::PlayState::Playing);

    UseBackupEngine(true);
    d.Click(chart.Image1[26]);
    EXPECT_EQ(m.audio.MMControl3->FileName, Recording("n"));
    EXPECT_EQ(m.audio.MMControl3->Mode(), platform::MultimediaMode::Playing);

    UseBackupEngine(false);
    d.Click(chart.Image1[35]);
    EXPECT_EQ(word->Url(), Recording("e-sound"));
    d.Click(chart.Image1[37]);
    EXPECT_EQ(word->Url(), Recording("e-sound")) << "cells 35 and 37 share one recording";
    d.Click(chart.Image1[38]);
    EXPECT_EQ(word->Url(), Recording("^-sound"));
    // "p" has no recording: the player is handed its path and stays silent; no message.
    d.Click(chart.Image1[1]);
    EXPECT_EQ(word->GetPlayState() == platform::PlayState::Playing, false);
    EXPECT_TRUE(Boxes().empty()) << "a missing recording is silence, with no message";
}

// A chart sound is a word sound: its end counts the word in word-in-sentence study.
TEST_F(PhoneticChart, TheEndOfAChartSoundRunsTheWordPlayersEnd) {
    fx.WriteBytes("\\SETTING\\Sound\\pron\\p.mp3", "ID3");
    fx.platform.handles.media->SetLength(Recording("p"), 0.5);
    m.ModeIndex = 6;
    chart.Show(false, &m);
    d.Click(chart.Image1[1]);
    EXPECT_FALSE(m.loaderTimers.RecordWordTimer().Enabled());
    fx.env.Advance(600);
    EXPECT_EQ(m.audio.WordMediaPlayer()->GetPlayState(), platform::PlayState::Stopped);
    EXPECT_TRUE(m.loaderTimers.RecordWordTimer().Enabled());
}

TEST_F(PhoneticChart, ShowingItAgainDoesNotLoadItAgainAndTheCloseButtonUnloads) {
    chart.Show(false, &m);
    chart.Move(100, 200);
    chart.Show(false, &m);
    EXPECT_EQ(chart.Left(), 100) << "not centred again: not loaded again";
    d.Click(chart.ExitCommand);
    EXPECT_FALSE(chart.IsLoaded());
    chart.Show(false, &m);
    EXPECT_NE(chart.Left(), 100);
}

// At 120 dpi every place and size shrinks by 0.8 and the marker still lands on the cell.
TEST_F(PhoneticChart, ScalesAt120DpiWithTheMarkerOnThePressedCell) {
    fx.env.services.dpi = 120;
    fx.WriteBytes("\\Bitmap\\yb.jpg", "not a picture");
    chart.Show(false, &m);
    EXPECT_FLOAT_EQ(chart.Width(), 6528);
    EXPECT_FLOAT_EQ(chart.Image1[41].Left(), 2256);
    EXPECT_FLOAT_EQ(chart.Image1[41].Width(), 468) << "a cell without a picture keeps its scaled size";
    EXPECT_FLOAT_EQ(chart.Shape1.Width(), 456);
    d.MouseDown(chart.Image1[41], ui::button::Right);
    EXPECT_EQ(chart.Shape1.Left(), chart.Image1[41].Left());
    EXPECT_EQ(chart.Shape1.Top(), chart.Image1[41].Top());
    EXPECT_FALSE(chart.Picture().empty());
}

}  // namespace phonetic_chart_test
}  // namespace tutorials::testing
