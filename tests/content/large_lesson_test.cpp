// A lesson is loaded whole or not at all: a long lesson loads with every sentence, and
// one the window cannot hold is refused before anything changes.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/lesson_size.h"
#include "reading/full_text_word_controls.h"
#include "support/program_fixture.h"

namespace content {
namespace large_lesson_test {

using testing_support::ProgramFixture;

constexpr std::string_view kLoadedPath = "\\Book\\英语口语8000句\\1.dat";
constexpr std::string_view kLargePath = "\\Book\\英语900句\\1.dat";  // node 6, "第一课"

// A sentence of `words` word tokens and the blanks between them.
std::string RecordOf(int words, int i) {
    std::string english = "^";
    for (int k = 0; k < words; ++k) english += (k ? " ^w" : "w") + std::to_string(k) + "$w$$$$$^";
    return english + "#句" + std::to_string(i) + "#" + std::to_string(i) + "#" + std::to_string(i + 1) + "###";
}

std::string LessonOf(int sentences, int words) {
    std::string text = "*";
    for (int i = 1; i <= sentences; ++i) text += RecordOf(words, i) + "*";
    return text;
}

TEST(LargeLesson, TwoThousandSentencesLoadWhole) {
    ProgramFixture fx;
    fx.WriteDocument(kLargePath, LessonOf(2000, 10));  // 19 tokens and an end label each: 40,000 labels
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(6);
    EXPECT_EQ(m.NodeIndex, 6);
    EXPECT_EQ(m.AllSenCount, 2000);
    EXPECT_EQ(m.course.SenCountLabel.Caption(), "2000");
    EXPECT_EQ(m.AllWordCount, 2000 * 20);
    EXPECT_EQ(m.lessonRecords.BasicLabel[2000].Caption(), RecordOf(10, 2000));
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[40000].Caption(), RecordTail(RecordOf(10, 2000)));
    EXPECT_TRUE(fx.env.services.boxes.empty());
}

TEST(LargeLesson, ALessonTheWindowCannotHoldIsRefusedAndThePreviousOneStays) {
    const struct {
        const char* what;
        std::string text;  // the lesson's file, or "" for one that cannot be read
    } cases[] = {
        {"a sentence longer than a panel holds", LessonOf(2, kMaxSentenceTokens / 2 + 1)},
        {"more word labels than a lesson may need", LessonOf(kMaxLessonWordLabels / 40 + 1, 20)},
        {"a file of more than 4 MB", "*" + std::string(5 * 1024 * 1024, 'x') + "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture fx;
        fx.WriteDocument(kLargePath, c.text);
        const std::string largeFile = *fx.ReadBytes(kLargePath);
        app::MainForm& m = fx.FormWithTree();
        fx.OpenNode(2);
        m.CurrentSentence = 2;
        const std::string record2 = m.lessonRecords.BasicLabel[2].Caption();
        const int words = m.AllWordCount;
        const int labelsMade = m.fullTextWords.AllWordTextLabel.UBound();

        fx.OpenNode(6);
        ASSERT_EQ(fx.env.services.boxes.size(), 1u);
        EXPECT_EQ(fx.env.services.boxes[0].title, "提示");
        const std::string& said = fx.env.services.boxes[0].prompt;
        EXPECT_NE(said.find("“英语900句”第1课“第一课”"), std::string::npos) << said;
        // The previous lesson stays loaded, selected and current; nothing was made for the other.
        EXPECT_EQ(m.NodeIndex, 2);
        EXPECT_EQ(m.CurrentBook, "英语口语8000句");
        EXPECT_EQ(m.LessonIndex, 1);
        EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(2));
        EXPECT_EQ(m.AllSenCount, 3);
        EXPECT_EQ(m.AllWordCount, words);
        EXPECT_EQ(m.fullTextWords.AllWordTextLabel.UBound(), labelsMade);
        EXPECT_EQ(m.lessonRecords.BasicLabel[2].Caption(), record2);
        EXPECT_EQ(m.CurrentSentence, 2);

        // A save writes the lesson still loaded into its own file, never the refused one.
        m.lessonRecords.BasicLabel[2].SetCaption("^Hi$hi$$$$$^#嗨#0#0#####");
        ASSERT_TRUE(m.content.SaveData());
        EXPECT_EQ(SplitRecords(*fx.ReadDocument(kLoadedPath))[1], "^Hi$hi$$$$$^#嗨#0#0#####");
        EXPECT_EQ(fx.ReadBytes(kLargePath), largeFile);
    }
}

}  // namespace large_lesson_test
}  // namespace content
