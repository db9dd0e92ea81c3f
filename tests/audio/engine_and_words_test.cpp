// Engine switch, lesson media set-up, volume dialog and word sounds on a headless window.
#include <fstream>

#include "app/controls/loader_timers.h"
#include "app/controls/spoken_text.h"
#include "app/dialog_frame.h"
#include "audio/ab_repeat_controls.h"
#include "audio/audio.h"
#include "audio/engine_chooser.h"
#include "audio/engine_controls.h"
#include "audio/menu_entries.h"
#include "audio/voice_windows.h"
#include "audio/volume_dialog.h"
#include "audio_fixture.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "reading/face.h"
#include "ui/headless/driver.h"
#include "video/floating_video_controls.h"
#include "video/floating_video_surface_controls.h"
#include "video/video_form.h"
#include "video/video_output_controls.h"

namespace audio::loop_tests {
namespace engine_and_words_test {

// Checks what a change of engine, course, volume, word or screen resolution does to the two sets
// of players and their dialogs. Each fixture builds on OpenSentence, which chooses the engine and
// opens the fake recording; the tests then act through the window's controls or handlers and read
// the result from the players, the voices and the message boxes. The unit of time runs through all
// of it: the default engine counts in seconds and the backup engine in milliseconds, so a switch
// has to convert the sentence and lesson times together with opening the recording.
class EngineSwitch : public AudioFixture {
protected:
    // The window comes up (its start-up runs) before a test sets the engine it starts on.
    void WindowUp() { m().Show(); }
    // Two records, each with English, Chinese, start and end between hash signs. The last record's
    // end closes the lesson: with 12.5, and play from 2.5, the span to play is 10 seconds.
    void LessonEndingAt(const std::string& endSeconds) {
        m().LessonText = "*A.#甲。#1#2#*B.#乙。#2.5#" + endSeconds + "###*";
    }
    // The learner opens the engine chooser and clicks one of its two buttons.
    void Choose(ui::OptionButton& engine) {
        // The chooser is made visible first because the driver's click stands for a learner's, who
        // can only click what is shown.
        m().engine.EnginePicture.SetVisible(true);
        ui::Driver(env_).Click(engine);
    }
    // Plays the current sentence once from its start, as the panels' play buttons do, and
    // follows the lesson player of the engine in force for a second.
    void PlaySentence() {
        // Emptied so that the first play and the first pause found afterwards belong to this play
        // and not to one that a switch started.
        events_.clear();
        const bool backup = m().audio.BackupEngine();
        // The handler hangs on one player object, so it is set again on the player that is there
        // after the switch.
        if (!backup) Watch();
        m().reading.SenPlayCommand_Click();
        if (backup) {
            // The first sample of PollBackup comes a millisecond after the click, when the
            // position has already moved. The start is therefore noted by hand, and the polling
            // adds only the changes after it.
            events_.push_back({env_.NowMs(), true, double(m().audio.MMControl2->Position())});
            PollBackup(1000);
        } else {
            env_.Advance(1000);
        }
    }
};

TEST_F(EngineSwitch, EitherSwitchPlaysTheSentenceInForceInTheNewEnginesUnit) {
    WindowUp();
    OpenSentence(6.5, 7.0);
    m().ModeIndex = modes::ModeSen;
    // One read for each click, so exactly one pause falls into the second that PlaySentence
    // follows.
    m().modes.SenReadCount = 1;

    Choose(m().engine.Option3);
    ASSERT_TRUE(m().audio.BackupEngine());
    EXPECT_EQ(m().StretchStart, (MediaTime{6500, PlayEngine::Backup}));
    EXPECT_EQ(m().StretchEnd, (MediaTime{7000, PlayEngine::Backup}));
    PlaySentence();
    ASSERT_EQ(Pauses().size(), 1u);
    EXPECT_NEAR(Plays()[0].position, 6500, 1);
    EXPECT_GT(Pauses()[0].position, 7000);
    // The mark lies at 7001, the first whole millisecond past the end, and the watcher's tick of
    // 10 ms may come after it, which gives 7011.
    EXPECT_LE(Pauses()[0].position, 7011);  // within a watcher tick

    Choose(m().engine.Option4);
    ASSERT_FALSE(m().audio.BackupEngine());
    EXPECT_EQ(m().StretchStart, (MediaTime{6.5, PlayEngine::Default}));
    EXPECT_EQ(m().StretchEnd, (MediaTime{7.0, PlayEngine::Default}));
    env_.Advance(1000);  // the switch went back to sentence 1 and played it: that play ends first
    PlaySentence();
    ASSERT_EQ(Pauses().size(), 1u);
    EXPECT_DOUBLE_EQ(Plays()[0].position, 6.5);
    EXPECT_GT(Pauses()[0].position, 7.0);
    // The small addend takes up the rounding of doubles; the bound itself is one watcher tick of
    // 0.010 s.
    EXPECT_LE(Pauses()[0].position, 7.0 + 0.010 + 1e-9);
}

// The learner's choice of the engine in force runs its switch again, as the choice of either
// engine does: the chooser closes, the recording is opened again in the same engine, and the
// times keep their unit (not a thousand times too large on the backup engine).
TEST_F(EngineSwitch, ChoosingTheEngineInForceRunsItsSwitchAgainAndClosesTheChooser) {
    WindowUp();
    OpenSentence(2.5, 4.0);
    LessonEndingAt("12.5");
    m().ModeIndex = modes::ModeSen;
    Choose(m().engine.Option3);
    EXPECT_EQ(m().audio.PlayEngine, 1);
    EXPECT_EQ(m().LessonPlayStart, (MediaTime{2500, PlayEngine::Backup}));
    EXPECT_EQ(m().LessonPlaySpan, (MediaTime{10000, PlayEngine::Backup}));
    // The backup engine has neither the player window nor a choice of speeds, so the switch
    // unloads the one and hides the other. Going back to the default engine below has to undo
    // both.
    EXPECT_FALSE(m().audio.videoForm.IsLoaded());
    EXPECT_FALSE(m().form2.audio.PlayRate.Visible());
    EXPECT_EQ(m().audio.MMControl2->FileName, kLesson);

    for (int again = 0; again < 2; ++again) {
        SCOPED_TRACE(again);
        // Emptied so that finding the lesson's name afterwards proves a new opening; otherwise the
        // name from the first switch would still be there.
        m().audio.MMControl2->FileName = "";
        Choose(m().engine.Option3);
        EXPECT_FALSE(m().engine.EnginePicture.Visible()) << "the chooser closes";
        EXPECT_EQ(m().audio.PlayEngine, 1);
        EXPECT_TRUE(m().engine.Option3.Value());
        EXPECT_EQ(m().audio.MMControl2->FileName, kLesson) << "the recording opened again";
        EXPECT_EQ(m().LessonPlayStart, (MediaTime{2500, PlayEngine::Backup}));
        EXPECT_EQ(m().LessonPlaySpan, (MediaTime{10000, PlayEngine::Backup}));
        EXPECT_EQ(m().StretchStart, (MediaTime{2500, PlayEngine::Backup}));
        EXPECT_EQ(m().CurrentSentence, 1);
        EXPECT_FALSE(m().audio.videoForm.IsLoaded());
        EXPECT_FALSE(m().form2.audio.PlayRate.Visible());
    }

    Choose(m().engine.Option4);
    EXPECT_EQ(m().audio.PlayEngine, 2);
    EXPECT_TRUE(m().audio.videoForm.IsLoaded());
    EXPECT_TRUE(m().form2.audio.PlayRate.Visible());
    ASSERT_NE(m().audio.LessonMediaPlayer(), nullptr);
    EXPECT_EQ(m().audio.LessonMediaPlayer()->Url(), kLesson);
    // Opening the recording must not start it: a play begins from the sentence's start, when the
    // window asks for it.
    EXPECT_FALSE(m().audio.LessonMediaPlayer()->AutoStart());
    EXPECT_EQ(m().LessonPlayStart, (MediaTime{2.5, PlayEngine::Default}));
    EXPECT_EQ(m().LessonPlaySpan, (MediaTime{10, PlayEngine::Default}));

    Choose(m().engine.Option4);
    EXPECT_FALSE(m().engine.EnginePicture.Visible()) << "the chooser closes";
    EXPECT_EQ(m().audio.PlayEngine, 2);
    EXPECT_TRUE(m().engine.Option4.Value());
    ASSERT_NE(m().audio.LessonMediaPlayer(), nullptr);
    EXPECT_EQ(m().audio.LessonMediaPlayer()->Url(), kLesson);
    EXPECT_TRUE(m().form2.audio.PlayRate.Visible());
    EXPECT_EQ(m().LessonPlayStart, (MediaTime{2.5, PlayEngine::Default}));
    EXPECT_EQ(m().LessonPlaySpan, (MediaTime{10, PlayEngine::Default}));
    EXPECT_EQ(m().StretchStart, (MediaTime{2.5, PlayEngine::Default}));
}

// The chooser opens where it stands when the window holds it whole, as the Parts have it; one
// left outside by a smaller window (the normal window after a maximised start) is placed again
// for the window it is in, at its middle as start-up places it, and whole in a window too narrow
// for that.
TEST_F(EngineSwitch, TheChooserOpensWholeInTheWindowItIsIn) {
    WindowUp();
    ui::PictureBox& chooser = m().engine.EnginePicture;
    // Takes the window and the chooser by reference, so each call measures them as they stand
    // after the latest move or resize. Touching an edge still counts as whole.
    const auto whole = [&] {
        return chooser.Left() >= 0 && chooser.Top() >= 0 && chooser.Left() + chooser.Width() <= m().ScaleWidth() &&
               chooser.Top() + chooser.Height() <= m().ScaleHeight();
    };
    chooser.Move(300, 450);
    audio::ShowEngineChooser(m());
    EXPECT_TRUE(chooser.Visible());
    EXPECT_EQ(chooser.Left(), 300) << "a chooser the window holds is not moved";
    EXPECT_EQ(chooser.Top(), 450);

    chooser.SetVisible(false);
    // Only 600 of the chooser's width is left inside, so the right part is cut off while its left
    // edge still lies in the window.
    chooser.Move(m().ScaleWidth() - 600, 450);  // its "×" beyond the window's edge
    audio::ShowEngineChooser(m());
    EXPECT_TRUE(whole());
    // The place is kept and PlaceEngineChooser is then run by itself. Equal values mean that
    // showing the chooser used the same placement as start-up, not merely some place that fits.
    const double left = chooser.Left(), top = chooser.Top();
    audio::PlaceEngineChooser(m());
    EXPECT_EQ(chooser.Left(), left) << "placed as start-up places it";
    EXPECT_EQ(chooser.Top(), top);

    chooser.SetVisible(false);
    // Makes the window only 300 wider and 200 higher than the chooser, and the next line puts the
    // chooser wholly outside at the lower right corner. Centring with a fixed offset could push it
    // over an edge here, so the place has to be kept within the window.
    m().Move(m().Left(), m().Top(), chooser.Width() + 300, chooser.Height() + 200);
    chooser.Move(m().ScaleWidth(), m().ScaleHeight());
    audio::ShowEngineChooser(m());
    EXPECT_TRUE(whole()) << chooser.Left() << "," << chooser.Top() << " in " << m().ScaleWidth() << "x"
                         << m().ScaleHeight();
}

TEST_F(EngineSwitch, TheDefaultEngineRefusedByAClickLeavesTheBackupEngineTicked) {
    // Set before the window comes up, so that no player window from start-up is there to make the
    // later switch succeed.
    handles().media->playersUnavailable = true;
    WindowUp();
    OpenSentence(1, 2, /*backup=*/true);
    // Start-up without players may have shown boxes of its own, so only the increase by one is
    // checked.
    const std::size_t boxesBefore = env_.services.boxes.size();
    Choose(m().engine.Option4);
    EXPECT_TRUE(m().engine.Option3.Value());
    EXPECT_FALSE(m().engine.Option4.Value());
    EXPECT_EQ(m().audio.PlayEngine, 1);
    EXPECT_EQ(env_.services.boxes.size(), boxesBefore + 1) << "the repair message";
}

TEST_F(EngineSwitch, DefaultEngineRefusedWhenThePlayerWindowCannotComeUp) {
    m().engine.Option3.SetValue(true);
    m().audio.PlayEngine = 1;
    handles().media->playersUnavailable = true;
    // The option is ticked by hand, as a click would have left it before the handler runs. The
    // refusal has to put both buttons back, or the chooser would show an engine that is not in
    // force.
    m().engine.Option4.SetValue(true);
    audio::InsideOf(m().audio).Option4_MouseUp(1, 0, 0, 0);
    EXPECT_TRUE(m().engine.Option3.Value());
    EXPECT_FALSE(m().engine.Option4.Value());
    EXPECT_EQ(m().audio.PlayEngine, 1);
    ASSERT_EQ(env_.services.boxes.size(), 1u);
    EXPECT_EQ(env_.services.boxes[0].title, "提示");
    EXPECT_EQ(env_.services.boxes[0].icon(), ui::mb::Information);
    EXPECT_EQ(env_.services.boxes[0].prompt,
              "您系统中的Windows Media Player发音引擎出现问题，默认发音引擎无法使用，您可以在点击“确定”后查看修复方法，"
              "完成修复后再点击“默认引擎”选项。");
    EXPECT_EQ(handles().shell->opened.size(), 1u);
    EXPECT_FALSE(m().form2.audio.PlayRate.Visible()) << "the backup engine in force has no speeds";
}

TEST_F(EngineSwitch, BackupSetUpClosesBothControlsAndWantsMilliseconds) {
    OpenSentence(2.5, 4.0, /*backup=*/true);
    EXPECT_EQ(m().audio.MMControl2->FileName, kLesson);
    EXPECT_TRUE(m().audio.MMControl2->Notify);
    EXPECT_TRUE(m().audio.MMControl3->Notify);
    EXPECT_EQ(m().audio.MMControl2->TimeFormat, 0);
    m().audio.VoiceSetPosition();
    m().audio.VoicePlay();
    env_.Advance(100);
    // Starting from 2500, a play of 100 ms has to stand near 2600, which also shows that positions
    // are counted in milliseconds.
    EXPECT_NEAR(double(m().audio.MMControl2->Position()), 2600, 1);
}

TEST_F(EngineSwitch, VideoCourseOnTheBackupEngineDrawsIntoTheRightWindow) {
    struct Case {
        int mode;
        bool floatingShown;
        const ui::Control* output;
    };
    const Case cases[] = {{modes::ModeSen, true, &m().floatingVideoSurface.Picture12},
                          {modes::ModeVideo, false, &m().videoOutputs.Picture9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each round begins on the default engine, so the second case makes a real switch too and
        // does not find the display window of the first still set.
        OpenSentence(1, 2);
        m().CurrentBook = "走遍美国";
        m().ModeIndex = c.mode;
        m().engine.Option3.SetValue(true);
        m().audio.ChangePlayMode();
        EXPECT_EQ(m().floatingVideo.Picture13.Visible(), c.floatingShown);
        // The picture box's native window, never the address of the control.
        const auto& windows = env_.services.nativeWindows;
        // An assertion and not an expectation, because the lookup with at on the next line would
        // throw for a control that has no native window.
        ASSERT_TRUE(windows.count(c.output));
        EXPECT_EQ(m().audio.MMControl2->DisplayWindow(), windows.at(c.output));
        EXPECT_NE(m().audio.MMControl2->DisplayWindow(), reinterpret_cast<std::intptr_t>(c.output));
    }
}

TEST_F(EngineSwitch, VoiceCloseReleasesTheLessonFileOnEitherEngine) {
    OpenSentence(1, 2);
    m().audio.VoiceClose();
    // The default player is let go by an empty address; for the backup engine below, the name is
    // emptied and the control has to be closed as well.
    EXPECT_TRUE(m().audio.LessonMediaPlayer()->Url().empty());
    OpenSentence(1, 2, /*backup=*/true);
    m().audio.VoiceClose();
    EXPECT_TRUE(m().audio.MMControl2->FileName.empty());
    EXPECT_EQ(m().audio.MMControl2->Mode(), platform::MultimediaMode::NotOpen);
}

class MediaSetUp : public AudioFixture {};

TEST_F(MediaSetUp, AutomaticAndManualVolumesByCourse) {
    struct Case {
        const char* course;
        int lesson;
        int sentence;
    };
    // The number in the last column is the expected sentence volume; the word volume stays at 70
    // for each row. Lessons 72 and 73 of one course sit on either side of a border, 30 below it
    // and 100 above.
    const Case cases[] = {{"英语口语8000句", 1, 50},
                          {"新概念第二册视频版", 1, 70},
                          {"365天口语大全", 72, 30},
                          {"365天口语大全", 73, 100}};
    OpenSentence(1, 2);
    for (const Case& c : cases) {
        m().audio.TM15 = "0";
        m().CurrentBook = c.course;
        m().LessonIndex = c.lesson;
        m().audio.VoiceSet();
        EXPECT_EQ(m().audio.LessonMediaPlayer()->Volume(), c.sentence) << c.course;
        EXPECT_EQ(m().audio.WordMediaPlayer()->Volume(), 70) << c.course;
    }
    // With TM15 at 1 the volumes come from TM16 for sentences and TM17 for words, both kept as
    // text, and the course no longer matters.
    m().audio.TM15 = "1";
    m().audio.TM16 = "35";
    m().audio.TM17 = "80";
    m().audio.VoiceSet();
    EXPECT_EQ(m().audio.LessonMediaPlayer()->Volume(), 35);
    EXPECT_EQ(m().audio.WordMediaPlayer()->Volume(), 80);
    // A notebook sentence from another course takes that course's volume.
    m().audio.TM15 = "0";
    // The course in force is still lesson 73 of the last row, which would give 100. The 50 can
    // therefore only come from the notebook's own course.
    m().NoteCurrentBook = "走遍美国";
    m().NoteLessonIndex = "3";
    m().audio.NoteVoiceSet();
    EXPECT_EQ(m().audio.LessonMediaPlayer()->Volume(), 50);
}

TEST_F(MediaSetUp, VolumeDialogSliderSwitchesToManualAndAutomaticComesBack) {
    OpenSentence(1, 2);
    m().CurrentBook = "英语口语8000句";
    m().audio.TM15 = "0";
    m().audio.VoiceSet();
    VolumeDialog& d = m().audio.Form17;
    m().audio.ShowVolumeDialog(&m());
    EXPECT_TRUE(d.Option1.Value());
    EXPECT_EQ(d.Slider1.Value(), 50);
    EXPECT_EQ(d.Slider2.Value(), 70);

    d.Slider1.SetValue(20);
    // The handler is called directly in place of a drag. It has to do three things at once: switch
    // to manual, store the value as text and pass it on to the player.
    d.Slider1_Scroll();
    EXPECT_EQ(m().audio.TM15, "1");
    EXPECT_EQ(m().audio.TM16, "20");
    EXPECT_TRUE(d.Option2.Value());
    EXPECT_EQ(m().audio.LessonMediaPlayer()->Volume(), 20);

    d.Option1.SetValue(true);
    d.Option1_MouseUp();
    EXPECT_EQ(m().audio.TM15, "0");
    // Going back to automatic brings the course's own 50 to the slider and to the player; the 20
    // set by hand no longer counts.
    EXPECT_EQ(d.Slider1.Value(), 50);
    EXPECT_EQ(m().audio.LessonMediaPlayer()->Volume(), 50);
}

TEST_F(MediaSetUp, VolumeDialogNotesTheSystemVolumeWhenChineseReadingIsOn) {
    OpenSentence(1, 2);
    m().audio.TM14 = "1";
    m().audio.ShowVolumeDialog(&m());
    ASSERT_EQ(env_.services.boxes.size(), 1u);
    EXPECT_EQ(env_.services.boxes[0].title, "提示");
}

class WordSounds : public AudioFixture {
protected:
    // Writes a file where the window looks for a word's recording and tells the fake media its
    // length under the same path. The content is no real sound, as only the file's presence and
    // the given half second matter.
    fs::path Recording(const std::string& folder, const std::string& name) {
        const fs::path dir = m().programFolder.Root() / "Word" / folder;
        fs::create_directories(dir);
        const fs::path p = dir / (name + ".wav");
        std::ofstream(p) << "RIFF";
        handles().media->SetLength(p.string(), 0.5);
        return p;
    }
    // ReadWord leaves the sound to a timer, so the clock runs for 10 ms before a test looks at the
    // players or the voices.
    void Say(const std::string& word) {
        m().wordPanel.WordEnglishTextLabel.SetCaption(word);
        m().audio.ReadWord();
        env_.Advance(10);
    }
};

TEST_F(WordSounds, RecordingPlaysOnTheWordPlayer) {
    OpenSentence(1, 2);
    const fs::path apple = Recording("A", "Apple");
    Say("Apple");
    EXPECT_FALSE(m().loaderTimers.WordSoundTimer().Enabled());
    EXPECT_EQ(m().audio.WordMediaPlayer()->Url(), apple.string());
    // The voice has to stay silent when a recording is there, or the word would be heard twice.
    EXPECT_TRUE(handles().voices->spoken.empty());
}

TEST_F(WordSounds, MissingOrUnsafeWordIsSpokenByTheEnglishVoice) {
    OpenSentence(1, 2);
    // The first word simply has no recording. The other two hold path parts that would lead out of
    // the word folder, so they must not become a file name; they are spoken as plain text and the
    // word player gets no address.
    for (const char* word : {"banana", "../SETTING/lib", ".."}) {
        handles().voices->spoken.clear();
        Say(word);
        ASSERT_EQ(handles().voices->spoken.size(), 1u) << word;
        EXPECT_EQ(handles().voices->spoken[0].text, word);
        EXPECT_TRUE(m().audio.WordMediaPlayer()->Url().empty()) << word;
    }
}

TEST_F(WordSounds, BackupEngineWordPlayer) {
    OpenSentence(1, 2, /*backup=*/true);
    const fs::path apple = Recording("a", "apple");
    Say("apple");
    EXPECT_EQ(m().audio.MMControl3->FileName, apple.string());
    EXPECT_EQ(m().audio.MMControl3->Mode(), platform::MultimediaMode::Playing);
}

TEST_F(WordSounds, EndOfWordStartsTheWordRepeatInWordInSentenceStudy) {
    OpenSentence(1, 2);
    Recording("A", "Apple");
    m().ModeIndex = modes::ModeVoice;
    Say("Apple");
    // Only 10 ms of the half second have passed, so the repeat timer must still be off. It may
    // start only once the recording has ended, which the 600 ms below make sure of.
    EXPECT_FALSE(m().loaderTimers.RecordWordTimer().Enabled());
    env_.Advance(600);  // the half-second recording ends
    EXPECT_TRUE(m().loaderTimers.RecordWordTimer().Enabled());
}

class CustomBookVoice : public AudioFixture {
protected:
    // Opens a sentence whose start and end are both 0, which means there is no recording to play.
    // It leaves PickReadSen and InputLoad as they are, so a test that depends on them sets them
    // after this call.
    void Untimed(int modeIndex) {
        OpenSentence(0, 0, false, "Hello there.#你好。#0#0####");
        m().CurrentBook = "[自建]课本1";
        m().spokenText.SenEnglishTextLabel.SetCaption("Hello there.");
        m().ModeIndex = modeIndex;
        m().modes.SenReadCount = 1;
        m().modes.RecordReadCount = 1;
    }
};

TEST_F(CustomBookVoice, SentenceWithoutRecordingIsSpokenNotPlayed) {
    Untimed(modes::ModeSen);
    m().audio.VoicePause();  // an earlier pause stopped the reading clock
    // Noted before the play, since a spoken sentence must leave the A-B button's colour as it was.
    const long colour = m().abRepeat.ABReadCommand.ForeColor();
    m().audio.SenPlaySound();
    ASSERT_EQ(handles().voices->spoken.size(), 1u);
    EXPECT_EQ(handles().voices->spoken[0].text, "Hello there.");
    EXPECT_NE(m().audio.LessonMediaPlayer()->GetPlayState(), platform::PlayState::Playing);
    EXPECT_FALSE(m().loaderTimers.SpokenClockTimer().Enabled());
    EXPECT_EQ(m().abRepeat.ABReadCommand.ForeColor(), colour);
    EXPECT_EQ(m().audio.Form7.Top(), -8888);
}

TEST_F(CustomBookVoice, SilentWhereTheModeOrTheDialogSaysSo) {
    struct Case {
        int mode;
        bool pick;
        int inputLoad;
    };
    // Each row is silent for a reason of its own: the word fill-in has its menu item unticked
    // although the sentence was asked for, word-in-sentence study was not asked, and sentence
    // study has InputLoad at 1.
    const Case cases[] = {{modes::ModeCurrentWord, true, 0}, {modes::ModeVoice, false, 0}, {modes::ModeSen, false, 1}};
    m().form2.fillin.ReadWordSen.SetChecked(false);  // "读词后朗读句子" unticked
    for (const Case& c : cases) {
        Untimed(c.mode);
        m().PickReadSen = c.pick;
        m().audio.InputLoad = c.inputLoad;
        m().reading.SenPlayCommand_Click();
        EXPECT_TRUE(handles().voices->spoken.empty()) << c.mode;
    }
    // Asked for after the word in word-in-sentence study, or in word fill-in with the item
    // ticked: spoken.
    m().form2.fillin.ReadWordSen.SetChecked(true);
    Untimed(modes::ModeCurrentWord);
    // The last row above left this at 1, which alone would keep the sentence silent.
    m().audio.InputLoad = 0;
    m().PickReadSen = true;
    m().reading.SenPlayCommand_Click();
    EXPECT_EQ(handles().voices->spoken.size(), 1u);
    Untimed(modes::ModeVoice);
    m().audio.InputLoad = 0;
    m().PickReadSen = true;
    m().reading.SenPlayCommand_Click();
    // The list is not cleared in between, so the second sentence makes two.
    EXPECT_EQ(handles().voices->spoken.size(), 2u);
}

}  // namespace engine_and_words_test
}  // namespace audio::loop_tests

namespace audio::loop_tests {
namespace engine_and_words_test {

class DialogScaling : public AudioFixture {};

TEST_F(DialogScaling, VolumeDialogFitsAScreenAbove96Dpi) {
    env_.services.dpi = 144;
    OpenSentence(1, 2);
    VolumeDialog& d = m().audio.Form17;
    // Read before the dialog is shown, because showing it scales the font along with the rest.
    const double font = d.Slider1.Font().Size;
    m().audio.ShowVolumeDialog(&m());
    // The frame's factor is single precision.
    EXPECT_NEAR(d.Width(), 5670 * 96.0 / 144, 0.01);
    EXPECT_NEAR(d.Slider1.Left(), 1125 * 96.0 / 144, 0.01);
    EXPECT_NEAR(d.Slider1.Width(), 4260 * 96.0 / 144, 0.01);
    EXPECT_NEAR(d.Slider1.Font().Size, font * 96.0 / 144, 0.001);
    EXPECT_TRUE(d.Visible());
}

TEST_F(DialogScaling, VolumeDialogClosedAndOpenedAgainKeepsItsPixels) {
    env_.services.dpi = 120;
    OpenSentence(1, 2);
    VolumeDialog& d = m().audio.Form17;
    m().audio.ShowVolumeDialog(&m());
    d.ExitCommand.RaiseClick();
    EXPECT_FALSE(d.Visible());
    m().audio.ShowVolumeDialog(&m());
    // At 120 dpi the factor is 0.8, so the width is 4536. Scaling once more at the second opening
    // would give about 3629, so the dialog has to be scaled only once. The float literal matches
    // the frame's single precision, which lets the comparison be exact.
    EXPECT_EQ(d.Width(), 5670 * 0.8f);
    EXPECT_EQ(d.Slider1.Left(), 1125 * 0.8f);
}

TEST_F(DialogScaling, NothingChangesAt96Dpi) {
    OpenSentence(1, 2);
    VolumeDialog& d = m().audio.Form17;
    m().audio.ShowVolumeDialog(&m());
    EXPECT_DOUBLE_EQ(d.Width(), 5670);
    EXPECT_DOUBLE_EQ(d.Slider1.Left(), 1125);
}

}  // namespace engine_and_words_test
}  // namespace audio::loop_tests
