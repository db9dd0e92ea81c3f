// Word ends on both engines, the folders opened for new recordings, and the hand-offs
// between the players and the electronic voices.
#include <fstream>

#include "app/controls/audio_timers.h"
#include "app/controls/loader_timers.h"
#include "app/controls/spoken_text.h"
#include "audio/audio.h"
#include "audio/voice_windows.h"
#include "audio_fixture.h"
#include "dictionary/word_panel_controls.h"
#include "reading/face.h"

namespace audio::loop_tests {
namespace voice_handover_test {

class Handover : public AudioFixture {};

TEST_F(Handover, StoppingAWordCountsAsItsEndInWordInSentenceStudy) {
    OpenSentence(1, 2);
    m().ModeIndex = modes::ModeVoice;
    const fs::path dir = m().programFolder.Root() / "Word" / "g";
    fs::create_directories(dir);
    std::ofstream(dir / "go.wav") << "RIFF";
    handles().media->SetLength((dir / "go.wav").string(), 5);
    m().wordPanel.WordEnglishTextLabel.SetCaption("go");
    m().audio.ReadWord();
    env_.Advance(10);
    EXPECT_FALSE(m().loaderTimers.RecordWordTimer().Enabled());
    m().audio.WordSoundStop();
    EXPECT_TRUE(m().loaderTimers.RecordWordTimer().Enabled());
}

TEST_F(Handover, BackupWordEndStartsTheWordRepeat) {
    OpenSentence(1, 2, /*backup=*/true);
    m().ModeIndex = modes::ModeVoice;
    const fs::path dir = m().programFolder.Root() / "Word" / "g";
    fs::create_directories(dir);
    std::ofstream(dir / "go.wav") << "RIFF";
    handles().media->SetLength((dir / "go.wav").string(), 0.3);
    m().wordPanel.WordEnglishTextLabel.SetCaption("go");
    m().audio.ReadWord();
    env_.Advance(10);
    EXPECT_FALSE(m().loaderTimers.RecordWordTimer().Enabled());
    env_.Advance(400);
    EXPECT_TRUE(m().loaderTimers.RecordWordTimer().Enabled());
}

TEST_F(Handover, FoldersForNewRecordingsOpenInTheFileBrowser) {
    m().wordPanel.WordEnglishTextLabel.SetCaption("Apple");
    m().audio.WordSoundDir();
    m().PickBook = "[自建]课本1";
    m().audio.SenSoundDir();
    ASSERT_EQ(handles().shell->opened.size(), 2u);
    EXPECT_EQ(fs::path(handles().shell->opened[0]), m().programFolder.Root() / "Word" / "A");
    EXPECT_EQ(fs::path(handles().shell->opened[1]), m().programFolder.Root() / "Sound" / "[自建]课本1");
    // Names that would leave their folder open nothing.
    m().wordPanel.WordEnglishTextLabel.SetCaption("../..");
    m().audio.WordSoundDir();
    m().PickBook = "..";
    m().audio.SenSoundDir();
    EXPECT_EQ(handles().shell->opened.size(), 2u);
}

// The learner is told to copy a recording into the folder shown: it has to be there, also
// for a book that has never had one.
TEST_F(Handover, TheFolderForALessonRecordingIsMadeBeforeItOpens) {
    const fs::path sounds = m().programFolder.Root() / "Sound";
    fs::remove_all(sounds / "[自建]课本2");
    m().PickBook = "[自建]课本2";
    m().audio.SenSoundDir();
    ASSERT_EQ(handles().shell->opened.size(), 1u);
    EXPECT_EQ(fs::path(handles().shell->opened[0]), sounds / "[自建]课本2");
    EXPECT_TRUE(fs::is_directory(sounds / "[自建]课本2"));
    // The book folder already there is opened as it is spelt.
    fs::create_directories(sounds / "Book3");
    m().PickBook = "book3";
    m().audio.SenSoundDir();
    ASSERT_EQ(handles().shell->opened.size(), 2u);
    EXPECT_EQ(fs::path(handles().shell->opened[1]), sounds / "Book3");
    EXPECT_FALSE(fs::exists(sounds / "book3"));
}

TEST_F(Handover, NewUntimedSentenceCutsTheReadingInProgress) {
    OpenSentence(0, 0, false, "Hello there.#你好。#0#0####");
    m().CurrentBook = "[自建]课本2";
    m().spokenText.SenEnglishTextLabel.SetCaption("Hello there.");
    m().ModeIndex = modes::ModeSen;
    m().audio.VoicePlay();
    const platform::Voice* first = m().audio.Form7.voice.get();
    ASSERT_NE(first, nullptr);
    m().audio.TsRead = 1;  // still speaking
    m().audio.VoicePlay();
    EXPECT_NE(m().audio.Form7.voice.get(), nullptr);
    ASSERT_EQ(handles().voices->spoken.size(), 2u);  // read again from the beginning
    EXPECT_EQ(handles().voices->spoken[1].text, "Hello there.");
}

TEST_F(Handover, AnyPlayCancelsTheHandBackOfAChineseReading) {
    OpenSentence(1, 2);
    m().audio.TM14 = "1";
    m().audio.Form16.Load();
    m().audio.Form16.Timer1.SetInterval(100);
    m().audio.Form16.Timer1.SetEnabled(true);
    m().audio.Form16.Timer4.SetInterval(100);
    m().audio.Form16.Timer4.SetEnabled(true);
    m().audio.VoicePlay();
    EXPECT_FALSE(m().audio.Form16.Timer1.Enabled());
    EXPECT_FALSE(m().audio.Form16.Timer4.Enabled());
}

TEST_F(Handover, PauseLeavesTheWatcherAndTheWordPlayerAlone) {
    OpenSentence(1, 5);
    m().reading.SenPlayCommand_Click();
    m().audio.VoicePause();
    EXPECT_TRUE(m().audioTimers.ReadTimer.Enabled());
    env_.Advance(1000);  // paused: the watcher finds nothing to do
    EXPECT_EQ(m().CurrentReadCount, 0);
    m().audio.VoicePlay();  // continue without seeking
    env_.Advance(4100);
    EXPECT_EQ(m().CurrentReadCount, 1);
}

}  // namespace voice_handover_test
}  // namespace audio::loop_tests
