// Key words and key sentences on the full-text page, and the key-sentence filter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "reading/filter_index_map.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading.h"
#include "support/study_window.h"

namespace reading {
namespace key_marks_test {

using testing_support::StudyWindow;

// FromRecords takes the records that end in "@#" as key sentences and numbers them from 1 in
// lesson order. WholeIndex turns such a number into the record's place in the whole lesson, and
// FilteredIndex goes the other way.
TEST(FilterIndexMap, KeySentencesAreNamedByTheirPlaceNotTheirTimes) {
    // Records 3 and 4 are both untimed ("0#0"): only their place tells them apart.
    const std::vector<std::string_view> records = {"^A^#甲#1#2#####@#", "^B^#乙#2#3#####", "^C^#丙#0#0#####@#",
                                                   "^D^#丁#0#0#####@#", "^E^#戊#4#5#####"};
    const FilterIndexMap map = FilterIndexMap::FromRecords(records);
    EXPECT_EQ(map.Count(), 3);
    // Key sentences 1, 2 and 3 are records 1, 3 and 4. Numbers on either side of that range, here
    // 0 and 4, give 0, so 0 means no sentence.
    const int whole[] = {0, 1, 3, 4, 0};
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(map.WholeIndex(k), whole[k]) << k;
    // The inverse table: record 4 is key sentence 3. Records 2 and 5 lack "@#" and give 0, as do 0
    // and 6, which lie outside the lesson.
    const int filtered[] = {0, 1, 0, 2, 3, 0, 0};
    for (int i = 0; i <= 6; ++i) EXPECT_EQ(map.FilteredIndex(i), filtered[i]) << i;
}

// Record i of a lesson of "Say word i." sentences, untimed ("0#0") and a key sentence when asked.
std::string Record(int i, bool key, bool untimed = false) {
    std::string r = testing_support::SentenceRecord(i);
    if (untimed) {
        const std::string n = std::to_string(i);
        // Splits into the same six tokens as the other sentences, so label numbers worked out for
        // one hold for all; the two zero fields are the start and end.
        r = "^Say$say$$$$$^ ^word$word$$$$$^ ^" + n + "^.^#第" + n + "句。#0#0#####";
    }
    // The key mark goes after the record's last "#", so a marked and an unmarked record differ in
    // their tail alone.
    return key ? r + "@#" : r;
}

// Records are closed by "*" and the text also opens with one: two records a and b give "*a*b*".
std::string Lesson(const std::vector<std::string>& records) {
    std::string text = "*";
    for (const auto& r : records) text += r + "*";
    return text;
}

class KeyMarks : public testing::Test {
protected:
    static constexpr const char* kLessonFile = "\\Book\\英语口语8000句\\1.dat";
    // Ctrl held, a right click on word label n.
    void CtrlRightClick(int n) {
        // The click handler sees Ctrl through this flag, not through the shift argument. It is
        // cleared again so that a later plain click does not mark a word.
        w.m.modes.AllSetWord = true;
        w.m.fullTextWords.AllWordTextLabel.MouseUp(n, 2, 0, 0, 0);
        w.m.modes.AllSetWord = false;
    }
    // A file that can't be read gives an empty text, so a search in it fails the check instead of
    // throwing.
    std::string FileText() const { return w.fx.ReadDocument(kLessonFile).value_or(""); }
    StudyWindow w{3};
};

TEST_F(KeyMarks, CtrlRightClickMarksTheWordAndASecondOneGivesTheFileBackByteForByte) {
    app::MainForm& m = w.m;
    // Compared as raw bytes, so that a change of encoding or line ending would show too, not just
    // a change of the text.
    const auto before = w.fx.ReadBytes(kLessonFile);
    // A sentence takes seven labels on the page, so token t of sentence s is label (s - 1) * 7 +
    // t; here 1 * 7 + 3 = 10.
    const int word = 7 + 3;  // "word" of sentence 2
    const long plain = m.fullTextWords.AllWordTextLabel[0].ForeColor();

    m.fullTextWords.AllWordTextLabel.MouseUp(word, 2, 0, 0, 0);  // no Ctrl: nothing changes
    EXPECT_EQ(w.fx.ReadBytes(kLessonFile), before);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[word].ForeColor(), plain);

    CtrlRightClick(word);
    // The mark fills the field after the second "$" and the other separators stay. Searching on to
    // "^ ^2^" proves that the word of sentence 2 was hit, since the three sentences share "word".
    EXPECT_NE(FileText().find("^word$word$◆$$$$^ ^2^"), std::string::npos) << FileText();
    // "word$word$" is 10 bytes long, so the first mark in the record must follow it directly. If
    // neither text were found the check would still fail, because npos + 10 wraps round to 9.
    EXPECT_EQ(m.lessonRecords.BasicLabel[2].Caption().find("◆"),
              m.lessonRecords.BasicLabel[2].Caption().find("word$word$") + 10);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[word].ForeColor(), m.WordColor);
    EXPECT_EQ(m.wordRows.SenWordLabel[3].ForeColor(), m.WordColor);

    CtrlRightClick(word);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[word].ForeColor(), plain);
    EXPECT_EQ(m.wordRows.SenWordLabel[3].ForeColor(), m.wordRows.SenWordLabel[0].ForeColor());
    // The second click takes the mark out of the file again and leaves no other trace of the edit.
    EXPECT_EQ(w.fx.ReadBytes(kLessonFile), before);
}

TEST_F(KeyMarks, ALessonWithoutKeySentencesRefusesTheFilter) {
    app::MainForm& m = w.m;
    m.content.KeySenOnly = 1;  // as start-up finds it saved
    // Counted before the click, so that boxes shown earlier don't matter.
    const size_t boxes = w.fx.env.services.boxes.size();
    m.form2.fullText.PointSen.Click();
    // An ASSERT, because back() on an empty list below would be undefined.
    ASSERT_EQ(w.fx.env.services.boxes.size(), boxes + 1);
    EXPECT_EQ(
        w.fx.env.services.boxes.back().prompt,
        "当前课文中没有重点句，请用鼠标右键点击需设为重点句的句子，点击箭头图标并选择“将当前句设为重点句”（快捷键：Crtl+鼠标点击句子）。");
    EXPECT_EQ(w.fx.env.services.boxes.back().title, "提示");
    EXPECT_EQ(m.form2.fullText.PointSen.Caption(), "只显示重点句");
    // The refusal also clears the saved flag; otherwise it would claim a filter while all three
    // sentences are shown.
    EXPECT_EQ(m.content.KeySenOnly, 0);
    EXPECT_EQ(m.AllSenCount, 3);
}

TEST_F(KeyMarks, TheFilterShowsKeySentencesAndEditsReachTheirOwnWholeLessonRecord) {
    app::MainForm& m = w.m;
    // Sentences 3 and 4 share their start and end ("0#0").
    w.OpenLessonText(
        Lesson({Record(1, false), Record(2, true), Record(3, true, true), Record(4, true, true), Record(5, false)}));
    m.form2.fullText.PointSen.Click();
    EXPECT_EQ(m.form2.fullText.PointSen.Caption(), "显示全文");
    // While the filter is on, the commands that set key sentences are hidden or disabled; they
    // come back with the full text below.
    EXPECT_FALSE(m.form2.content.SetKeySen.Visible());
    EXPECT_FALSE(m.form2.fullText.SetSenColor.Visible());
    EXPECT_FALSE(m.form2.content.WordSetSen.Enabled());
    EXPECT_EQ(m.content.KeySenOnly, 1);
    // Two counts live side by side: this one keeps the whole lesson's 5 while AllSenCount drops to
    // the 3 shown.
    EXPECT_EQ(m.content.KeySenAllCount, 5);
    ASSERT_EQ(m.AllSenCount, 3);
    EXPECT_EQ(m.lessonTexts.EnglishTextLabel[3].Caption(), "Say word 4.");

    // "word" of filtered sentence 3, that is record 4.
    CtrlRightClick(2 * 7 + 3);
    const std::string file = FileText();
    // Writing the filtered text back would leave three records; the edit must go into the whole
    // lesson.
    EXPECT_EQ(content::CountSentences(file), 5);
    const auto records = content::SplitRecords(file);
    // SplitRecords counts from 0, so records[3] is record 4.
    EXPECT_EQ(records[3], "^Say$say$$$$$^ ^word$word$◆$$$$^ ^4^.^#第4句。#0#0#####@#");
    // Record 3 has the same times, so a lookup by time could have marked it instead.
    EXPECT_EQ(records[2], Record(3, true, true));

    m.form2.fullText.PointSen.Click();
    EXPECT_EQ(m.form2.fullText.PointSen.Caption(), "只显示重点句");
    EXPECT_TRUE(m.form2.content.SetKeySen.Visible());
    EXPECT_TRUE(m.form2.content.WordSetSen.Enabled());
    EXPECT_EQ(m.content.KeySenOnly, 0);
    ASSERT_EQ(m.AllSenCount, 5);
    // With the full text back, the marked sentence has moved from place 3 to place 4.
    EXPECT_NE(m.lessonRecords.BasicLabel[4].Caption().find("◆"), std::string::npos);
    EXPECT_EQ(m.lessonRecords.BasicLabel[3].Caption().find("◆"), std::string::npos);
}

TEST_F(KeyMarks, TheColourDialogsRecolourTheMarksAndCancelChangesNothing) {
    app::MainForm& m = w.m;
    w.OpenLessonText(Lesson({Record(1, true), "^Say$say$◆$$$$^ ^word$word$$$$$^.^#说。#1#2#####"}));
    // Answers queued for the colour dialog, one for each time it is opened; nullopt stands for
    // Cancel.
    auto& colors = w.fx.env.services.colorAnswers;
    const long plain = m.fullTextWords.AllWordTextLabel[0].ForeColor();
    const long keyColor = m.WordColor;
    ASSERT_EQ(m.fullTextWords.AllWordTextLabel[8].ForeColor(), keyColor);  // "Say" of sentence 2
    ASSERT_NE(m.fullTextWords.AllWordTextLabel[1].BackStyle(), 0);         // sentence 1 is a key sentence

    colors.push_back(std::nullopt);
    reading::InsideOf(m.reading).KeyWordColor_Click();
    colors.push_back(std::nullopt);
    reading::InsideOf(m.reading).SetSenColor_Click();
    EXPECT_EQ(m.WordColor, keyColor);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[8].ForeColor(), keyColor);

    colors.push_back(ui::color::Black);
    reading::InsideOf(m.reading).KeyWordColor_Click();
    // Black picked for key words is stored as RGB(1, 1, 1), while the sentence colour below keeps
    // pure black.
    EXPECT_EQ(m.WordColor, ui::RGB(1, 1, 1));
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[8].ForeColor(), ui::RGB(1, 1, 1));
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[10].ForeColor(), plain);

    colors.push_back(ui::color::Black);
    reading::InsideOf(m.reading).SetSenColor_Click();
    EXPECT_EQ(m.content.SenColor, ui::color::Black);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[1].BackColor(), ui::color::Black);
    // The colour also reaches label 0, but its back style of 0 is transparent, so nothing shows
    // there.
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[0].BackColor(), ui::color::Black);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[0].BackStyle(), 0);
    // Label 8 belongs to sentence 2, which has no "@#".
    EXPECT_NE(m.fullTextWords.AllWordTextLabel[8].BackColor(), ui::color::Black);
}

}  // namespace key_marks_test
}  // namespace reading
