// What start-up prepares before the settings: pictures, the study and word data with their
// totals, the answer boxes, the recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "app/stored_file_bounds.h"
#include "audio/face.h"
#include "base/document.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictionary/face.h"
#include "dictionary/word_list_controls.h"
#include "fillin/fill_in_entry_controls.h"
#include "reading/sentence_note_controls.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"
#include "scores/study_counts.h"
#include "support/program_fixture.h"
#include "support/recordings.h"

namespace app_test {
namespace start_data_test {

using testing_support::ProgramFixture;

// Picture() is compared with the path of the file, so the six header bytes written here are enough
// to stand for an image. One file can serve several controls: Point.gif is expected in two
// elements of IconImage, and SenRead.gif in two separate arrays.
TEST(StartData, PicturesComeFromTheBitmapFolderAndAMissingOneLeavesItsIconEmpty) {
    ProgramFixture fx;
    fx.WriteBytes("\\Bitmap\\Point.gif", "GIF89a");
    fx.WriteBytes("\\Bitmap\\SenRead.gif", "GIF89a");
    app::MainForm& m = fx.Form();
    m.Load();
    EXPECT_EQ(m.IconImage[31].Picture(), fx.Path("\\Bitmap\\Point.gif").string());
    EXPECT_EQ(m.IconImage[14].Picture(), fx.Path("\\Bitmap\\Point.gif").string());
    EXPECT_EQ(m.lessonTexts.AllVoiceImage[0].Picture(), fx.Path("\\Bitmap\\SenRead.gif").string());
    EXPECT_EQ(m.lessonTexts.HornImage[0].Picture(), fx.Path("\\Bitmap\\SenRead.gif").string());
    EXPECT_EQ(m.wordList.WordAddImage[0].Picture(), "") << "no WordAdd.gif";
    // Either outcome passes: element 32 was not created, or it exists with an empty picture.
    // Exists is asked first so that the index is used only on an element that is there.
    EXPECT_FALSE(m.IconImage.Exists(32) && !m.IconImage[32].Picture().empty()) << "no Pen.gif";
}

// Each row puts the same text into both files, so the study data and the word data are held to the
// same rules. The normal form has a mark before the first entry and after each one, and a lone "*"
// for no entries: "123*456*" becomes "*123*456*" with total 2, while "**" shrinks to "*" with
// total 0.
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
        {"a text without marks is one entry", "garbage", "*garbage*", "1"},
        {"one empty entry", "**", "*", "0"},
        {"control bytes before the first mark", "\x01\x7f*a*b*", "*a*b*", "2"},
        {"a blank first line", "\r\n*123*456*", "*123*456*", "2"},
        {"no first mark", "123*456*", "*123*456*", "2"},
        {"no last mark", "*123*456", "*123*456*", "2"},
        {"a line end after the last mark", "*123*456*\r\n", "*123*456*", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        // A row without a value writes neither file. The row with "" still writes a document, one
        // whose text is empty, so the two cases reach start-up differently.
        if (c.file) {
            fx.WriteDocument("\\SETTING\\StudyData.dat", *c.file);
            fx.WriteDocument("\\SETTING\\WordData.dat", *c.file);
        }
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(m.scores.StudyDataText, c.text);
        EXPECT_EQ(m.statCounters.StatNewSenTotal.Caption(), c.total);
        EXPECT_EQ(m.scores.WordDataText, c.text);
        EXPECT_EQ(m.statCounters.StatNewWordsTotal.Caption(), c.total);
    }
}

// A data file just within its bound (16 MB) is read whole: its keys are counted and a key it
// holds at its end is not counted again.
TEST(StartData, StudyDataAtTheirBoundAreReadAndSearchedWhole) {
    // One text, sized by the study data's bound alone, goes into both files; with unequal bounds
    // it would no longer test the edge for the word data.
    static_assert(app::kStudyDataFileBound == app::kWordDataFileBound);
    // Each key adds eight digits and one mark, nine bytes, so a bound of 16 MB takes about 1.86
    // million keys.
    std::string text = "*";
    int keys = 0;
    // The document adds a header of a few dozen bytes to these digits.
    for (int i = 10000000; text.size() < app::kStudyDataFileBound - 1024; ++i, ++keys) text += std::to_string(i) + "*";
    // The bound applies to the bytes of the stored file, so the finished document is measured here
    // and not the bare text. If it were over, the checks below would be testing a refusal.
    ASSERT_LE(base::MakeRtf(text).size(), app::kStudyDataFileBound);
    // Keys count up from 10000000, so three keys would end at 10000002.
    const std::string last = std::to_string(10000000 + keys - 1);
    ProgramFixture fx;
    fx.WriteDocument("\\SETTING\\StudyData.dat", text);
    fx.WriteDocument("\\SETTING\\WordData.dat", text);
    // Start-up opens this recording; it is put in place so that the check for no messages concerns
    // the data files alone.
    testing_support::InstallRecording(fx, "\\Sound\\英语口语8000句\\1.mp3");
    app::MainForm& m = fx.Form();
    m.Load();
    EXPECT_TRUE(fx.env.services.boxes.empty()) << "nothing to tell";
    EXPECT_EQ(m.scores.StudyDataText.size(), text.size());
    EXPECT_EQ(m.statCounters.StatNewSenTotal.Caption(), std::to_string(keys));
    EXPECT_EQ(m.statCounters.StatNewWordsTotal.Caption(), std::to_string(keys));
    const std::string before = m.statCounters.StatNewWordsTotal.Caption();
    // Had the end of the text been cut off, this key would be taken for a new word and the total
    // would rise by one.
    m.dictionary.CurrentWord = last;
    m.scores.WordStudyAdd();
    EXPECT_EQ(m.statCounters.StatNewWordsTotal.Caption(), before) << "the last key is found";
    m.dictionary.CurrentWord = "word";
    m.scores.WordStudyAdd();
    EXPECT_EQ(m.statCounters.StatNewWordsTotal.Caption(), std::to_string(keys + 1));
    EXPECT_TRUE(m.scores.WordDataText.ends_with("*word*"));
}

// Texts of every shape a data file can take after hand edits and damage: marks missing,
// doubled or alone, blank lines, line ends, tabs, control bytes, byte order marks.
std::string RandomDataText(std::mt19937& random) {
    // The lone mark is listed three times to weight the draw: with "**", 4 of the 15 pieces bring
    // a mark, so texts with several entries come up often.
    static const char* const kPieces[] = {
        "*", "*",    "*",  "**", "12",   "3",           "word", "ice cream", "英语900句~1~2",
        " ", "\r\n", "\n", "\t", "\x01", "\xEF\xBB\xBF"};
    // A length of 0 is allowed and gives the empty text.
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::string text;
    for (int n = length(random); n > 0; --n) text += kPieces[piece(random)];
    return text;
}

// For any text: what the exit writes back holds every entry start-up read, in order, plus
// the sentence and the word studied in between, and is a list the next start reads back
// unchanged.
TEST(StartData, WhatTheExitWritesHoldsEveryEntryStartUpRead) {
    // The fixed seed gives the same texts on each run with the same standard library, so a failing
    // text shown by the trace can be met again.
    std::mt19937 random(36);
    std::vector<std::string> texts = {"\r\n*123*456*", "123*456*", "*123*456", "*123*456*\r\n", "*123*456* ", ""};
    for (int i = 0; i < 40; ++i) texts.push_back(RandomDataText(random));
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        ProgramFixture fx;
        fx.WriteDocument("\\SETTING\\StudyData.dat", text);
        fx.WriteDocument("\\SETTING\\WordData.dat", text);
        // The entries of the text as the document holds it (a control byte is no text).
        const std::string stored = fx.ReadDocument("\\SETTING\\StudyData.dat").value_or("");
        std::vector<std::string> expected;
        for (std::string_view entry : scores::DataEntries(stored)) expected.emplace_back(entry);
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(m.statCounters.StatNewSenTotal.Caption(), std::to_string(expected.size()));
        // Node 2 and sentence 1 make the study key "21", which is looked for below. They are set
        // after Load, which opens a lesson of its own.
        m.NodeIndex = 2;
        m.CurrentSentence = 1;
        m.scores.SenStudyAdd();
        m.dictionary.CurrentWord = "fresh";
        m.scores.WordStudyAdd();
        m.SetDat();
        for (const auto& [file, added] :
             {std::pair{"\\SETTING\\StudyData.dat", "21"}, {"\\SETTING\\WordData.dat", "fresh"}}) {
            SCOPED_TRACE(file);
            std::vector<std::string> want = expected;
            // An added key is expected once, at the end, and not again if the text already held
            // it.
            if (std::find(want.begin(), want.end(), added) == want.end()) want.emplace_back(added);
            // The substitute text makes a file that cannot be read fail the comparison, where an
            // empty string would look like a list without entries.
            const std::string written = fx.ReadDocument(file).value_or("<unreadable>");
            std::vector<std::string> got;
            for (std::string_view entry : scores::DataEntries(written)) got.emplace_back(entry);
            EXPECT_EQ(got, want);
            EXPECT_EQ(scores::WellFormedDataText(written), written) << "the next start reads it back the same";
        }
    }
}

TEST(StartData, AnswerBoxesHaveNoContextMenuAndTheRowBoxesOfALessonNeither) {
    ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Load();
    // Text2[0] is checked here with the single boxes; the rows of the open lesson start at 1 and
    // are checked in the loop below.
    for (ui::TextBox* box :
         {&m.fillInEntry.CurrentWordWriteText, &m.wordDictation.WriteWordText, &m.resultsAndReverseInput.BackText,
          &m.dictationElements.WriteWholeWordText(), &m.lessonTexts.Text2[0], &m.spelling.WriteText})
        EXPECT_TRUE(box->ContextMenuSuppressed()) << box->Path();
    // With no lesson open the loop below would run zero times and pass without checking a row.
    ASSERT_GT(m.AllSenCount, 0);
    for (int i = 1; i <= m.AllSenCount; ++i) EXPECT_TRUE(m.lessonTexts.Text2[i].ContextMenuSuppressed()) << i;
    // The opposite case shows that the menu is suppressed box by box and not for the whole
    // program.
    EXPECT_FALSE(m.sentenceNote.SenNoteText.ContextMenuSuppressed()) << "other boxes keep theirs";
}

// The recording device is opened on the learner's recording without touching the file.
TEST(StartData, TheRecordingDeviceOpensWithoutCreatingOrChangingTheRecording) {
    {
        ProgramFixture fx;
        app::MainForm& m = fx.Form();
        m.Load();
        // An assertion, since the next lines dereference the control.
        ASSERT_TRUE(m.audio.MMControl1);
        EXPECT_EQ(m.audio.MMControl1->DeviceType, "WaveAudio");
        EXPECT_EQ(m.audio.MMControl1->FileName, fx.Path("\\Recorder.wav").string());
        EXPECT_FALSE(std::filesystem::exists(fx.Path("\\Recorder.wav")));
    }
    {
        ProgramFixture fx;
        // These bytes are no valid wave file, so a device that rewrote or repaired the recording
        // on opening would change them and fail the comparison.
        const std::string bytes = "RIFF not really a wave";
        fx.WriteBytes("\\Recorder.wav", bytes);
        app::MainForm& m = fx.Form();
        m.Load();
        EXPECT_EQ(fx.ReadBytes("\\Recorder.wav"), bytes);
    }
}

}  // namespace start_data_test
}  // namespace app_test
