// Word-in-sentence study on the real engines: the first key word spoken by espeak-ng, the
// second played from its own recording and each sentence from the lesson's recording on
// libmpv with null output, on the steady clock. Each step of the word cycle waits for a
// real end: the voice's, the word player's, the sentence's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/controls/loader_timers.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "audio/real_engine_fixture.h"
#include "audio/voice_windows.h"
#include "base/document.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictionary/face.h"
#include "fillin/fill_in.h"
#include "fillin/fill_in_elements.h"
#include "fillin/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "platform/media_fixture.h"
#include "presenter/face.h"
#include "video/video_form.h"

namespace fillin {
namespace word_cycle_real_test {

namespace fs = std::filesystem;
constexpr const char* kCourse = "英语口语8000句";
constexpr std::int64_t kDeadlineMs = platform::testing::kRealDeadlineMs;
constexpr double kFirstStart = 0.5, kFirstEnd = 1.7, kSecondStart = 2.0, kSecondEnd = 3.2;

// "I went home." with key word "went" (headword "go"), then "Tom and Ann." with key words
// "Tom" and "Ann"; "tom" has a recording of its own, "go" has none.
struct RealWordStudy {
    platform::testing::ScratchFolder folder{"tavrilo-fillin-real"};
    std::optional<audio::real_engine::RealWindow> window;

    // False when espeak-ng, lame or libmpv is missing.
    bool Open() {
        const fs::path root = folder.Path();
        const fs::path mp3 = root / "Sound" / kCourse / "1.mp3";
        fs::create_directories(mp3.parent_path());
        fs::create_directories(root / "Word" / "t");
        if (!platform::testing::MakeSpokenRecording(platform::testing::kLongText, root / "lesson.wav", mp3) ||
            !platform::testing::MakeSpokenRecording("Tom", root / "Word" / "t" / "tom.wav", ""))
            return false;
        fs::create_directories(root / "Book" / kCourse);
        fs::create_directories(root / "SETTING" / "BookList");
        base::WriteDocumentText(root / "SETTING" / "BookList" / (std::string(kCourse) + ".dat"), "^第一课^");
        base::WriteDocumentText(root / "SETTING" / "lib.dll", "$go[gəʊ]去$tom[tɒm]汤姆$ann[æn]安$home[həʊm]家");
        base::WriteDocumentText(root / "Book" / kCourse / "1.dat",
                                "*^I$i$$$$$^ ^went$go$◆$$$$^ ^home$home$$$$$^.^#我回家了。#0.5#1.7####"
                                "*^Tom$tom$◆$$$$^ ^and$and$$$$$^ ^Ann$ann$◆$$$$^.^#汤姆和安。#2#3.2####*");
        window.emplace(root);
        app::MainForm& m = *window->m;
        m.engine.Option4.SetValue(true);
        m.audio.videoForm.Load();
        if (m.audio.WmpEnable != 1) return false;
        m.dictionary.LoadWordData();
        m.content.FillCourseTree();
        m.NodeIndex = 2;
        m.content.GetNodeLesson();
        m.content.LoadData();
        return m.AllSenCount == 2 && !m.audio.BackupEngine();
    }
    app::MainForm& m() { return *window->m; }
    bool RunUntil(const std::function<bool()>& done) { return window->RunUntil(done, kDeadlineMs); }
    // The lesson's recording playing inside [start, end] of a sentence (a little slack for
    // the engine's step).
    bool PlayingWithin(double start, double end) {
        const platform::MediaPlayer* p = m().audio.LessonMediaPlayer();
        if (!p || p->GetPlayState() != platform::PlayState::Playing) return false;
        const double at = p->CurrentPosition();
        return at >= start - 0.05 && at <= end + 0.1;
    }
};

TEST(WordStudyReal, TheCycleGoesOnAtEachRealEndOfTheWordsAndTheSentences) {
    RealWordStudy t;
    if (!t.Open()) GTEST_SKIP() << "espeak-ng, lame or libmpv is not available";
    app::MainForm& m = t.m();
    // Each word read twice, 200 ms apart; each sentence once, then on in automatic mode.
    m.fillin.WordReadCount = 2;
    m.loaderTimers.RecordWordTimer().SetInterval(200);
    m.modes.RecordReadCount = 1;
    m.fillin.WordAutoMode = true;
    m.form2.fillin.WordLate.SetChecked(false);
    m.form2.content.AutoNextLesson.SetChecked(false);
    m.audio.TM14 = "0";
    m.modes.TabImage_Click(modes::ModeVoice);
    m.CurrentSentence = 1;
    m.presenter.ShowCurrentSen();
    m.presenter.ChosenWordIndex = 0;
    m.fillin.GetWord();
    ASSERT_EQ(m.fillInElements.RecordCurrentWordLabel().Caption(), "go");

    // "go" has no recording: the English voice speaks it, and its end reads it again.
    ASSERT_TRUE(t.RunUntil([&] { return m.audio.PlayStateNum == 1; })) << "the first reading never ended";
    ASSERT_TRUE(m.audio.Form7.voice) << "spoken by the English voice";
    EXPECT_TRUE(m.audio.WordMediaPlayer()->Url().empty()) << "not by the word player";
    EXPECT_FALSE(t.PlayingWithin(kFirstStart, kFirstEnd)) << "the sentence waits for the second reading";
    ASSERT_TRUE(t.RunUntil([&] { return t.PlayingWithin(kFirstStart, kFirstEnd); }))
        << "the second reading's end never started the sentence";
    EXPECT_EQ(m.audio.PlayStateNum, 0);
    EXPECT_EQ(m.CurrentSentence, 1);

    // The sentence's end on the player moves the cycle on to the next key word.
    ASSERT_TRUE(t.RunUntil([&] { return m.fillInElements.RecordCurrentWordLabel().Caption() == "tom"; }))
        << "the sentence's end never moved on";
    EXPECT_EQ(m.CurrentSentence, 2);

    // "tom" plays from its recording on the word player; its ends step the cycle alike.
    ASSERT_TRUE(t.RunUntil([&] { return m.audio.PlayStateNum == 1; })) << "the word player's end was not seen";
    EXPECT_TRUE(m.audio.WordMediaPlayer()->Url().ends_with("tom.wav"));
    ASSERT_TRUE(t.RunUntil([&] { return t.PlayingWithin(kSecondStart, kSecondEnd); }))
        << "the second sentence never played";
    ASSERT_TRUE(t.RunUntil([&] { return m.fillInElements.RecordCurrentWordLabel().Caption() == "ann"; }));
    EXPECT_EQ(m.CurrentSentence, 2) << "Ann stands in the same sentence";
    m.audio.VoicePause();
    t.window->RunUntil(nullptr, 200);
}

}  // namespace word_cycle_real_test
}  // namespace fillin
