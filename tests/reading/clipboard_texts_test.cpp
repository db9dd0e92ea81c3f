// The texts of the copy commands, exactly, and the commands on the clipboard.
#include <gtest/gtest.h>

#include "menus/form2.h"
#include "presenter/face.h"
#include "reading/clipboard_texts.h"
#include "reading/full_text_menu.h"
#include "reading/reading.h"
#include "reading/sentence_note_controls.h"
#include "support/study_window.h"

namespace reading {
namespace clipboard_texts_test {

// The number carries its own dot, so the copies put it straight before the text with nothing
// between: "1." and "Sit down." give "1.Sit down.".
const std::vector<SentenceTexts> kTwo = {{"1.", "Sit down.", "请坐。"}, {"2.", "Thank you.", "谢谢。"}};

TEST(ClipboardTexts, TheWholeLessonByChineseLinesAndNumbers) {
    struct Case {
        bool chinese, numbers;
        // A blank line follows every sentence, the last included; a number stands before the
        // English only, never before the Chinese line under it.
        const char* text;
    } cases[] = {
        {false, false, "Sit down.\r\n\r\nThank you.\r\n\r\n"},
        {false, true, "1.Sit down.\r\n\r\n2.Thank you.\r\n\r\n"},
        {true, false, "Sit down.\r\n请坐。\r\n\r\nThank you.\r\n谢谢。\r\n\r\n"},
        {true, true, "1.Sit down.\r\n请坐。\r\n\r\n2.Thank you.\r\n谢谢。\r\n\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(FullTextCopy(kTwo, c.chinese, c.numbers), c.text) << c.chinese << c.numbers;
    // A lesson with no sentences gives an empty text, without a stray line break, even with both
    // switches on.
    EXPECT_EQ(FullTextCopy({}, true, true), "");
}

TEST(ClipboardTexts, OneSentenceAndTheChineseOfTheLesson) {
    // Without the Chinese the sentence stands bare; with it both lines end in a break, and a note
    // follows with none after it.
    EXPECT_EQ(SentenceCopy("Sit down.", "请坐。", "", false), "Sit down.");
    EXPECT_EQ(SentenceCopy("Sit down.", "请坐。", "", true), "Sit down.\r\n请坐。\r\n");
    EXPECT_EQ(SentenceCopy("Sit down.", "请坐。", "polite", true), "Sit down.\r\n请坐。\r\npolite");
    EXPECT_EQ(ChineseCopy(kTwo, false), "请坐。\r\n\r\n谢谢。\r\n\r\n");
    EXPECT_EQ(ChineseCopy(kTwo, true), "1.请坐。\r\n\r\n2.谢谢。\r\n\r\n");
}

TEST(ClipboardCopy, TheCommandsPutTheLessonsTextsOnTheClipboard) {
    testing_support::StudyWindow w{2};
    app::MainForm& m = w.m;
    // A reference, so each check below reads what the latest command left.
    const std::string& clipboard = w.fx.env.services.clipboard;
    // The caption names what a click would do next: "隐藏" (hide) means the numbers are showing, so
    // the copies carry them.
    m.form2.fullText.ShowIndex.SetCaption("隐藏句子序号");
    m.reading.AllChineseCheck = "0";
    m.form2.fullText.bms.Click(0);
    EXPECT_EQ(clipboard, "1.Say word 1.\r\n\r\n2.Say word 2.\r\n\r\n");
    m.reading.CopyChinese();  // the Chinese whatever the Chinese lines
    EXPECT_EQ(clipboard, "1.第1句。\r\n\r\n2.第2句。\r\n\r\n");
    m.CurrentSentence = 2;
    // The single-sentence copy follows this switch; AllChineseCheck is still "0" here, yet the
    // Chinese is copied.
    m.presenter.SenChineseCheck = 1;
    m.sentenceNote.SenNoteText.SetText("");
    m.form2.Entry("CopySen").Click();
    EXPECT_EQ(clipboard, "Say word 2.\r\n第2句。\r\n");
}

}  // namespace clipboard_texts_test
}  // namespace reading
