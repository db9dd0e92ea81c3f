// The voice timing dialog on the real multimedia control: libmpv with null output playing
// an MP3 spoken by espeak-ng and encoded by lame, on the steady clock.
#include <gtest/gtest.h>

#include "app/controls/lesson_records.h"
#include "audio/real_engine_fixture.h"
#include "audio/voice_windows.h"
#include "base/document.h"
#include "base/number.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "editing/editing.h"
#include "editing/voice_timing_form.h"
#include "platform/real/espeak_engine.h"

namespace editing {
namespace voice_timing_real_test {

namespace fs = std::filesystem;
// Clicks the buttons of the timing dialog and the English voice form while real engines run, and
// checks times, button states and player mode. The dialog tests share RealTiming, whose Open
// writes a small book with a spoken MP3, picks its lesson and opens the dialog. Open has to return
// true before Position or the dialog pointer is used. Times in the text boxes are seconds, player
// positions are milliseconds. The voice test needs no book and builds its own window.
constexpr const char* kBook = "[自建]课本1";
constexpr std::int64_t kDeadlineMs = platform::testing::kRealDeadlineMs;

// Members are destroyed in reverse order, so the window goes before the folder it was opened on.
// The dialog pointer refers into the window and stays null until Open has built it.
struct RealTiming {
    platform::testing::ScratchFolder folder{"tavrilo-editing-real"};
    std::optional<audio::real_engine::RealWindow> window;
    VoiceTimingForm* dialog = nullptr;

    // False when espeak-ng, lame or libmpv is missing.
    bool Open() {
        const fs::path root = folder.Path();
        const fs::path mp3 = root / "Sound" / kBook / "1.mp3";
        fs::create_directories(mp3.parent_path());
        // The recording is made before the window, so a failure here leaves both the window and
        // the dialog unset.
        if (!platform::testing::MakeSpokenRecording(platform::testing::kLongText, root / "lesson.wav", mp3))
            return false;
        fs::create_directories(root / "SETTING" / "BookList");
        fs::create_directories(root / "Book" / kBook);
        std::string titles = "^";
        for (int k = 1; k <= 100; ++k) titles += "第" + std::to_string(k) + "课^";
        base::WriteDocumentText(root / "SETTING" / "BookList" / (std::string(kBook) + ".dat"), titles);
        base::WriteDocumentText(root / "Book" / kBook / "1.dat",
                                "*^One$one$$$$$^#一#0#0#######*^Two$two$$$$$^#二#0#0#######*");
        window.emplace(root);
        app::MainForm& m = *window->m;
        m.content.FillCourseTree();
        m.content.LoadPickNode();  // the other two custom books are not there: false, book 1 found all the same
        m.NodeIndex = m.content.PickNode1 + 1;
        m.content.GetNodeLesson();
        m.content.LoadData();
        m.editing.ytg_Click(8);
        dialog = &m.editing.Form9();
        // Without a player this is false at once; otherwise it waits until the player reports a
        // length, and a timeout also gives false.
        return dialog->MMControl1 && RunUntil([&] { return dialog->MMControl1->Length() > 0; });
    }
    bool RunUntil(const std::function<bool()>& done) { return window->RunUntil(done, kDeadlineMs); }
    std::int64_t Position() const { return dialog->MMControl1->Position(); }
};

TEST(VoiceTimingReal, OpenPlaysAndTheTimesComeFromThePlayer) {
    RealTiming t;
    if (!t.Open()) GTEST_SKIP() << "espeak-ng, lame or libmpv is not available";
    VoiceTimingForm& d = *t.dialog;
    EXPECT_FALSE(d.Command4.Enabled());
    d.Command3.RaiseClick();
    // Waiting for 600 ms leaves a margin of about 100 ms over the 0.5 s checked below.
    ASSERT_TRUE(t.RunUntil([&] { return t.Position() > 600; }));
    d.Command4.RaiseClick();
    const double start = base::Val(d.Text3.Text());
    EXPECT_GT(start, 0.5);
    // With a start of 0.62 this waits past 1420 ms, and the end must then exceed 1.32.
    ASSERT_TRUE(t.RunUntil([&] { return t.Position() > start * 1000 + 800; }));
    d.Command5.RaiseClick();
    const double end = base::Val(d.Text4.Text());
    EXPECT_GT(end, start + 0.7);
    EXPECT_NE(d.MMControl1->Mode(), platform::MultimediaMode::Playing);
    EXPECT_TRUE(d.Command6.Enabled());
    // The times must already be in sentence 1's record, as the same text the boxes show.
    const auto record = std::string(t.window->m->lessonRecords.BasicLabel[1].Caption());
    EXPECT_EQ(content::StartField(record), d.Text3.Text());
    EXPECT_EQ(content::EndField(record), d.Text4.Text());
}

TEST(VoiceTimingReal, ReadingTheSentenceStopsAtItsEndAndItsDoneEnablesTheButtons) {
    RealTiming t;
    if (!t.Open()) GTEST_SKIP() << "espeak-ng, lame or libmpv is not available";
    VoiceTimingForm& d = *t.dialog;
    // If Command5 were enabled already, the wait below would end at once and prove nothing.
    ASSERT_FALSE(d.Command5.Enabled());
    d.Text3.SetText("0.5");
    d.Text4.SetText("1.7");
    d.Command6.RaiseClick();
    ASSERT_TRUE(t.RunUntil([&] { return d.Command5.Enabled(); }));  // the player's Done
    EXPECT_TRUE(d.Command4.Enabled());
    EXPECT_TRUE(d.Slider1.Enabled());
    EXPECT_NE(d.MMControl1->Mode(), platform::MultimediaMode::Playing);
    EXPECT_NEAR(static_cast<double>(t.Position()), 1700, 50);
}

}  // namespace voice_timing_real_test
}  // namespace editing

namespace editing {
namespace voice_timing_real_test {

// "朗读" twice on the real espeak-ng voice: the second reading follows the first.
TEST(VoiceSettingsReal, TheSecondReadingIsQueuedBehindTheFirst) {
    platform::testing::ScratchFolder folder("tavrilo-editing-voice");
    audio::real_engine::RealWindow w(folder.Path());
    audio::EnglishVoiceForm& voice = w.m->audio.Form7;
    w.m->editing.ShowEnglishVoiceSettings();
    if (!voice.voice) GTEST_SKIP() << "espeak-ng is not available";
    const std::string text = "one two three";
    const auto once = platform::real::EspeakEngine::Instance().Synthesize(text, "en", voice.voice->Rate(), 100);
    // Samples divided by the rate give seconds: 33075 samples at 22050 Hz would be 1500 ms.
    const double onceMs =
        1000.0 * static_cast<double>(once.size()) / platform::real::EspeakEngine::Instance().SampleRate();
    voice.Text1.SetText(text);
    const auto started = std::chrono::steady_clock::now();
    voice.Command3.RaiseClick();
    voice.Command3.RaiseClick();
    ASSERT_TRUE(
        w.RunUntil([&] { return voice.voice->RunningState() == platform::VoiceRunningState::Done; }, kDeadlineMs * 2));
    const double tookMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // For a 1500 ms reading the limit is 2700 ms, which a single reading would not reach.
    EXPECT_GT(tookMs, 1.8 * onceMs);  // both readings, neither cut short
}

}  // namespace voice_timing_real_test
}  // namespace editing
