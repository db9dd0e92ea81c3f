// The right-button look-up on a row's English text box: the word under the pointer looked
// up and read, with Ctrl marked as key word; no character, no letter or no matching label
// only makes the row current.
#include <gtest/gtest.h>

#include "app/controls/lesson_texts.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "practice/practice.h"
#include "practice/translation_key_sink_controls.h"
#include "practice_window.h"
#include "presenter/face.h"

namespace practice_test {
namespace word_lookup_test {

const std::string kLessonText = Lesson(
    {Record({"Say", " ", "hello", "."}, "说你好。", 0.2, 1),
     Record({"Can", " ", "you", " ", "see", " ", "it", "?"}, "你能看见吗？", 1.2, 2),
     Record({"\"", "Hello", ",", "\"", " ", "he", " ", "said", "."}, "他说。", 2.2, 3), Record({}, "空行。", 3.2, 4)});

struct WordLookUp : PracticeTest {
    WordLookUp() : PracticeTest(kLessonText, modes::ModeText) {}

    // A right-button release on the middle of character `index` of row i's text.
    void RightClickAt(int row, int index, int shift = 0) {
        const ui::TextBox& box = m.lessonTexts.Text2[row];
        const double em = box.Font().Size * 20;
        d.MouseUp(m.lessonTexts.Text2[row], ui::button::Right, shift, (index + 0.5) * em / 2, em * 0.6);
    }
    std::string SavedLesson() const {
        return p.w.fx.ReadDocument("\\Book\\" + std::string(StudyWindow::kCourse) + "\\1.dat").value_or("");
    }
};

TEST_F(WordLookUp, TheLetterUnderThePointerNamesTheWordLookedUp) {
    ASSERT_EQ(m.lessonTexts.Text2[2].Text(), "Can you see it?");
    RightClickAt(2, 8);  // the "s" of "see"
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(m.practice.InstrWordIndex, 5);
    EXPECT_EQ(m.dictionary.CurrentWord, "see");
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), "see");
    EXPECT_TRUE(m.wordPanel.WordPicture.Visible());
    EXPECT_TRUE(m.translationKeySink.Combo1.HasFocus());
    EXPECT_EQ(SavedLesson(), kLessonText) << "without Ctrl no key-word mark";
    struct Case {
        int index;
        const char* word;
    } cases[] = {{0, "Can"}, {3, "Can"}, {4, "you"}, {14, "it"}};
    for (const Case& c : cases) {
        RightClickAt(2, c.index);
        EXPECT_EQ(m.dictionary.CurrentWord, c.word) << c.index;
    }
    RightClickAt(3, 1);  // the first letter after an opening quote
    EXPECT_EQ(m.dictionary.CurrentWord, "Hello");
}

TEST_F(WordLookUp, WithCtrlTheWordIsMarkedAsKeyWordAndTheLessonSaved) {
    m.modes.SenSetWord = true;  // Ctrl held
    RightClickAt(2, 8);
    EXPECT_EQ(m.dictionary.CurrentWord, "see");
    EXPECT_NE(SavedLesson().find("^see$see$◆$$$$^"), std::string::npos) << SavedLesson();
    RightClickAt(2, 8);
    EXPECT_EQ(SavedLesson().find("◆"), std::string::npos) << "a second Ctrl-click unmarks it";
}

// Nothing under the pointer to look up: the row is current and nothing else happens.
TEST_F(WordLookUp, NoCharacterNoLetterOrNoLabelLooksNothingUp) {
    m.modes.SenSetWord = true;
    const ui::TextBox& box = m.lessonTexts.Text2[3];
    struct Case {
        const char* what;
        double x, y;
    } cases[] = {
        {"the opening quote", 0.25 * box.Font().Size * 20, 20},
        {"right of the box", box.Width() + 300, 20},
        {"above the box", 20, -40},
    };
    for (const Case& c : cases) {
        d.MouseUp(m.lessonTexts.Text2[3], ui::button::Right, 0, c.x, c.y);
        EXPECT_EQ(m.CurrentSentence, 3) << c.what;
        // Only the row's own practice word, chosen as it became current, not a looked-up one.
        EXPECT_EQ(m.dictionary.CurrentWord, "Hello") << c.what;
        EXPECT_FALSE(m.wordPanel.WordPicture.Visible()) << c.what;
        EXPECT_TRUE(m.translationKeySink.Combo1.HasFocus()) << c.what;
    }
    EXPECT_EQ(SavedLesson().find("◆"), std::string::npos) << "no lesson rewrite";
    // An empty English row: no practice word, nothing looked up, no crash.
    m.dictionary.CurrentWord = "before";
    d.MouseUp(m.lessonTexts.Text2[4], ui::button::Right, 0, 10, 10);
    EXPECT_EQ(m.CurrentSentence, 4);
    EXPECT_EQ(m.dictionary.CurrentWord, "before");
}

}  // namespace word_lookup_test
}  // namespace practice_test
