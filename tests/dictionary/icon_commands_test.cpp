// Releases of the mouse over the main window's icons.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/loader_timers.h"
#include "audio/face.h"
#include "content/lesson_record.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "platform/media_player.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "support/study_window.h"

namespace dictionary {
namespace icon_commands_test {

using M = app::MainControls;
using testing_support::StudyWindow;

// A lesson whose first token is the phrase "get rid of", shown with its word panel open. The
// reference to the form needs the window before it, so the two stay in this order.
struct IconReleases : ::testing::Test {
    StudyWindow w{1};
    app::MainForm& m = w.m;
    void SetUp() override {
        // The file has to be there before LoadWordData reads it. The phrase and its three parts
        // each have an entry.
        w.fx.WriteDocument("\\SETTING\\lib.dll", "$get rid of[]摆脱$get[get]v. 得到$rid[rid]v. 使摆脱$of[ov]prep. 的$");
        m.dictionary.LoadWordData();
        w.OpenLessonText("*^Get rid of$get rid of$$$$$^ ^it$it$$$$$^.^#摆脱它#0.2#1#####*");
        w.StopPlayback();
        for (const char* part : {"get", "rid", "of"}) {
            // A word's sound lies in a folder named by its first letter: "get" is \Word\g\get.wav.
            // The four bytes are no real recording, so the length is given to the test's media
            // player by hand.
            const std::string file = std::string("\\Word\\") + part[0] + "\\" + part + ".wav";
            w.fx.WriteBytes(file, "RIFF");
            w.fx.platform.handles.media->SetLength(w.fx.Path(file).string(), 1);
        }
        // The order matters: the sentence is shown first, then the practice word and the looked-up
        // phrase are set, and the panel's pictures are arranged from that phrase last.
        m.CurrentSentence = 1;
        m.presenter.ShowCurrentSen();
        m.fillin.CurrentWriteIndex = 1;
        m.dictionary.CurrentWord = "get rid of";
        m.dictionary.FindCurrentWord();
        m.dictionary.WordPictureSet();
        m.wordPanel.WordPicture.SetVisible(true);
    }
    // Raises the release alone, without a press before it, so the command is shown to depend on
    // the release.
    void Release(int index) { m.IconImage[index].RaiseMouseUp(1, 0, 0, 0); }
    // There may be no word player yet; that reads as an empty address.
    std::string WordPlayerUrl() const {
        const platform::MediaPlayer* p = m.audio.WordMediaPlayer();
        return p ? p->Url() : "";
    }
};

// A press moves the speaker 15 units right and down, and the release has to take exactly that
// back. The release point of 9000 shows that the command does not ask whether the mouse is still
// over the icon.
TEST_F(IconReleases, APhraseSpeakerPlaysItsPartAndComesBackWhereverItIsReleased) {
    for (int k = 0; k < 3; ++k) {
        ui::Image& speaker = m.IconImage[dictionary::DictionaryElements::kWordSoundIcons[k]];
        const double left = speaker.Left(), top = speaker.Top();
        speaker.RaiseMouseDown(1, 0, 10, 10);
        EXPECT_DOUBLE_EQ(speaker.Left(), left + 15);
        EXPECT_DOUBLE_EQ(speaker.Top(), top + 15);
        speaker.RaiseMouseUp(1, 0, 9000, 9000);  // released far outside the icon
        EXPECT_DOUBLE_EQ(speaker.Left(), left);
        EXPECT_DOUBLE_EQ(speaker.Top(), top);
        // The file to be played follows from the label's caption, so speaker k must go with phrase
        // label k: the caption "rid" leads to \Word\r\rid.wav.
        const std::string part = m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[k]].Caption();
        EXPECT_EQ(WordPlayerUrl(), w.fx.Path("\\Word\\" + part.substr(0, 1) + "\\" + part + ".wav").string()) << k;
    }
}

TEST_F(IconReleases, APartWhoseNameCouldLeaveTheWordFolderIsNotPlayed) {
    // Playing the first part gives the player an address to compare with. The second label then
    // gets a name with "..", which would lead out of the word folder, and its release must leave
    // that address as it was.
    Release(dictionary::DictionaryElements::kWordSoundIcons[0]);
    const std::string played = WordPlayerUrl();
    m.Label1[dictionary::DictionaryElements::kPhraseWordLabels[1]].SetCaption("../../SETTING/x");
    Release(dictionary::DictionaryElements::kWordSoundIcons[1]);
    EXPECT_EQ(WordPlayerUrl(), played);
}

TEST_F(IconReleases, TheDictationIconsClearTheirAnswers) {
    // Text, count and tick are all set beforehand, so the checks after the release show that it
    // resets the three together.
    m.wordDictation.WriteWordText.SetText("wor");
    m.dictation.WordRightCount = 2;
    m.dictationElements.WriteWordTickPicture().SetVisible(true);
    Release(dictation::DictationElements::kWriteWordTickIcon);
    EXPECT_EQ(m.wordDictation.WriteWordText.Text(), "");
    EXPECT_EQ(m.dictation.WordRightCount, 0);
    EXPECT_FALSE(m.dictationElements.WriteWordTickPicture().Visible());

    // Reverse dictation's clear icon acts only while the word-correct banner shows.
    m.resultsAndReverseInput.BackText.SetText("it");
    // With the banner hidden, the release must leave both the typed text and the marker; with the
    // banner shown, the same release clears both.
    m.dictationElements.BackTargetMarker().SetVisible(true);
    m.dictationElements.BackWordRightTip().SetVisible(false);
    Release(dictation::DictationElements::kBackClearIcon);
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "it");
    EXPECT_TRUE(m.dictationElements.BackTargetMarker().Visible());
    m.dictationElements.BackWordRightTip().SetVisible(true);
    Release(dictation::DictationElements::kBackClearIcon);
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "");
    EXPECT_FALSE(m.dictationElements.BackTargetMarker().Visible());
}

TEST_F(IconReleases, TheKeySentenceIconOnlyTells) {
    // The lesson file is read before and after, because the icon reports the mark on the sentence
    // and must not change it.
    const auto before = w.fx.ReadBytes("\\Book\\英语口语8000句\\1.dat");
    // Messages from opening the lesson are dropped, so the count below belongs to this release.
    w.fx.env.services.boxes.clear();
    Release(presenter::PresenterElements::kKeySenIcon);
    ASSERT_EQ(w.fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(w.fx.env.services.boxes.back().prompt, "当前句为重点句");
    EXPECT_EQ(w.fx.env.services.boxes.back().title, "提示");
    EXPECT_EQ(w.fx.ReadBytes("\\Book\\英语口语8000句\\1.dat"), before);
}

TEST_F(IconReleases, TheMoreIconOpensTheWordMenuAndTheSpeakerReadsTheWord) {
    w.fx.env.services.popups.clear();
    Release(dictionary::DictionaryElements::kWordMoreIcon);
    ASSERT_EQ(w.fx.env.services.popups.size(), 1u);
    EXPECT_NE(w.fx.env.services.popups.back().menu.find("WordMenu"), std::string::npos);

    w.fx.WriteBytes("\\Bitmap\\Read_0.gif", "GIF89a");
    // A placeholder picture and a stopped timer are set first, so that the normal picture and the
    // running timer afterwards can only come from the release. The word is read through the timer,
    // which is why the test looks at it and not at a player.
    m.IconImage[fillin::FillInElements::kRecordReadIcon].SetPicture("pressed");
    m.loaderTimers.WordSoundTimer().SetEnabled(false);
    Release(fillin::FillInElements::kRecordReadIcon);
    EXPECT_EQ(m.IconImage[fillin::FillInElements::kRecordReadIcon].Picture(),
              w.fx.Path("\\Bitmap\\Read_0.gif").string());
    EXPECT_TRUE(m.loaderTimers.WordSoundTimer().Enabled());
}

}  // namespace icon_commands_test
}  // namespace dictionary
