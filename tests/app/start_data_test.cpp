// What start-up prepares before the settings: pictures, the study and word data with their
// totals, the answer boxes, the recording device.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "audio/audio.h"
#include "scores/scores.h"
#include "support/program_fixture.h"

namespace app_test {
namespace {

using testing_support::ProgramFixture;

TEST(StartData, PicturesComeFromTheBitmapFolderAndAMissingOneLeavesItsIconEmpty) {
    ProgramFixture fx;
    fx.WriteBytes("\\Bitmap\\Point.gif", "GIF89a");
    fx.WriteBytes("\\Bitmap\\SenRead.gif", "GIF89a");
    app::MainForm& m = fx.Form();
    m.Load();
    EXPECT_EQ(m.IconImage[31].Picture(), fx.Path("\\Bitmap\\Point.gif").string());
    EXPECT_EQ(m.IconImage[14].Picture(), fx.Path("\\Bitmap\\Point.gif").string());
    EXPECT_EQ(m.AllVoiceImage[0].Picture(), fx.Path("\\Bitmap\\SenRead.gif").string());
    EXPECT_EQ(m.HornImage[0].Picture(), fx.Path("\\Bitmap\\SenRead.gif").string());
    EXPECT_EQ(m.WordAddImage[0].Picture(), "") << "no WordAdd.gif";
    EXPECT_FALSE(m.IconImage.Exists(32) && !m.IconImage[32].Picture().empty()) << "no Pen.gif";
}

TEST(StartData, StudyAndWordDataWithTheirTotals) {
    const struct {
        const char* what;
        std::optional<std::string> file;  // nothing: no file
        std::string text;
        const char* total;
    } cases[] = {
        {"two keys", "*英语口语8000句~1~2*英语900句~1~1*", "*英语口语8000句~1~2*英语900句~1~1*", "2"},
        {"the empty list", "*", "*", "0"},
        {"no file", std::nullopt, "*", "0"},
        {"an empty file", "", "*", "0"},
        {"a text without marks", "garbage", "*", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        if (c.file) {
            fx.WriteDocument("\\SETTING\\StudyData.dat", *c.file);
            fx.WriteDocument("\\SETTING\\WordData.dat", *c.file);
        }
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(m.scores.StudyDataText, c.text);
        EXPECT_EQ(m.StatNewSenTotal.Caption(), c.total);
        EXPECT_EQ(m.scores.WordDataText, c.text);
        EXPECT_EQ(m.StatNewWordsTotal.Caption(), c.total);
    }
}

TEST(StartData, AnswerBoxesHaveNoContextMenuAndTheRowBoxesOfALessonNeither) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Load();
    for (ui::TextBox* box : {&m.CurrentWordWriteText, &m.WriteWordText, &m.BackText, &m.WriteWholeWordText(),
                             &m.Text2[0], &m.WriteText})
        EXPECT_TRUE(box->ContextMenuSuppressed()) << box->Path();
    ASSERT_GT(m.AllSenCount, 0);
    for (int i = 1; i <= m.AllSenCount; ++i) EXPECT_TRUE(m.Text2[i].ContextMenuSuppressed()) << i;
    EXPECT_FALSE(m.SenNoteText.ContextMenuSuppressed()) << "other boxes keep theirs";
}

// The recording device is opened on the learner's recording without touching the file.
TEST(StartData, TheRecordingDeviceOpensWithoutCreatingOrChangingTheRecording) {
    {
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        m.Load();
        ASSERT_TRUE(m.audio.MMControl1);
        EXPECT_EQ(m.audio.MMControl1->DeviceType, "WaveAudio");
        EXPECT_EQ(m.audio.MMControl1->FileName, fx.Path("\\Recorder.wav").string());
        EXPECT_FALSE(std::filesystem::exists(fx.Path("\\Recorder.wav")));
    }
    {
        ProgramFixture fx;
        const std::string bytes = "RIFF not really a wave";
        fx.WriteBytes("\\Recorder.wav", bytes);
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(fx.ReadBytes("\\Recorder.wav"), bytes);
    }
}

}  // namespace
}  // namespace app_test
