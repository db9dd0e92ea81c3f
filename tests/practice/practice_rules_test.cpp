// The practice panels' pure rules: point-mode covers and cell responses, the look-up's
// word rule, the label match, the order of the choices and the accuracy.
#include <gtest/gtest.h>

#include "practice/practice_rules.h"

namespace practice {
namespace practice_rules_test {

TEST(PointModes, EachModeCoversItsCellsAndNoOtherValueCoversAny) {
    struct Case {
        int mode;
        bool english, chinese;
    } cases[] = {{1, false, true}, {2, true, false}, {3, true, true}};
    for (const Case& c : cases) {
        const auto covers = CoversOfPointMode(c.mode);
        ASSERT_TRUE(covers) << c.mode;
        EXPECT_EQ(covers->english, c.english) << c.mode;
        EXPECT_EQ(covers->chinese, c.chinese) << c.mode;
        EXPECT_FALSE(PointModeTip(c.mode).empty()) << c.mode;
    }
    for (int other : {0, 4, -1}) {
        EXPECT_FALSE(CoversOfPointMode(other)) << other;
        EXPECT_TRUE(PointModeTip(other).empty()) << other;
    }
    EXPECT_EQ(PointModeTip(1), "点击遮挡的中文可显示或隐藏，按重置恢复界面");
    EXPECT_EQ(PointModeTip(3), "点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏");
}

// Point mode x cell x action: sound, toggle, the row made current, played.
TEST(PointModes, CellResponsesByModeCellAndAction) {
    using C = RowCell;
    using A = RowAction;
    struct Case {
        int mode;
        RowCell cell;
        RowAction action;
        RowResponse expected;
    } cases[] = {
        {1, C::Chinese, A::Press, {true, false, false, false}},
        {1, C::Chinese, A::Release, {true, true, false, false}},
        {1, C::English, A::Press, {false, false, false, false}},
        {1, C::English, A::Release, {false, false, true, true}},
        {2, C::Chinese, A::Press, {false, false, false, false}},
        {2, C::Chinese, A::Release, {false, false, false, false}},
        {2, C::English, A::Press, {true, false, false, false}},
        {2, C::English, A::Release, {true, true, true, false}},
        {3, C::Chinese, A::Press, {true, false, false, false}},
        {3, C::Chinese, A::Release, {true, true, false, false}},
        {3, C::English, A::Press, {true, false, false, false}},
        {3, C::English, A::Release, {true, true, true, false}},
        // No point mode: a release on the English only makes the row current.
        {0, C::English, A::Release, {false, false, true, false}},
        {0, C::Chinese, A::Release, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        const RowResponse r = ResponseOf(c.mode, c.cell, c.action);
        const auto where = ::testing::Message() << "mode " << c.mode << (c.cell == C::English ? " English" : " Chinese")
                                                << (c.action == A::Press ? " press" : " release");
        EXPECT_EQ(r.sound, c.expected.sound) << where;
        EXPECT_EQ(r.toggle, c.expected.toggle) << where;
        EXPECT_EQ(r.makeCurrent, c.expected.makeCurrent) << where;
        EXPECT_EQ(r.play, c.expected.play) << where;
    }
}

TEST(LookupWord, TheLetterRule) {
    for (char16_t c : std::u16string(u"azAZmQ")) EXPECT_TRUE(IsLookupLetter(c)) << int(c);
    for (char16_t c : std::u16string(u"09'’-_ é中\"")) EXPECT_FALSE(IsLookupLetter(c)) << int(c);
}

// The box's 0-based index names the character looked at: a click on a word's first letter
// looks up that word, and the first word after an opening quote is reachable.
TEST(LookupWord, TheWordAroundTheReportedCharacter) {
    struct Case {
        const char* text;
        int index;
        const char* word;  // nullptr: no word
        int charPos, start, end;
    } cases[] = {
        {"I can see you", 6, "see", 7, 6, 10},  // the "s" of "see"
        {"I can see you", 7, "see", 8, 6, 10},  // its first "e"
        {"I can see you", 5, "can", 5, 2, 6},   // the space after "can": the letter left of it
        {"Can you see it?", 8, "see", 9, 8, 12},
        {"Can you see it?", 0, "Can", 1, 0, 4},        // the text's first letter
        {"Can you see it?", 14, "it", 14, 12, 15},     // the closing mark: the word before it
        {"Hi, you", 2, "Hi", 2, 0, 3},                 // a comma after a word
        {"\"Hello,\" he said.", 1, "Hello", 2, 1, 7},  // the first letter after an opening quote
        {"\"Hello,\" he said.", 0, nullptr, 0, 0, 0},  // the quote itself: nothing left of it
        {"don't", 4, "t", 5, 4, 6},                    // an apostrophe splits a word
        {"don't", 1, "don", 2, 0, 4},
        {"go 2010 now", 5, "go", 2, 0, 3},  // digits are no letters
        {"中文 ok", 1, nullptr, 0, 0, 0},
        {"中文 ok", 4, "ok", 5, 3, 6},  // counted in UTF-16 units
        {"end", 2, "end", 3, 0, 4},     // the text's last letter
    };
    for (const Case& c : cases) {
        const auto w = WordAtIndex(c.text, c.index);
        if (!c.word) {
            EXPECT_FALSE(w) << c.text << " @" << c.index;
            continue;
        }
        ASSERT_TRUE(w) << c.text << " @" << c.index;
        EXPECT_EQ(w->word, c.word) << c.text << " @" << c.index;
        EXPECT_EQ(w->charPos, c.charPos) << c.text << " @" << c.index;
        EXPECT_EQ(w->wordStart, c.start) << c.text << " @" << c.index;
        EXPECT_EQ(w->wordEnd, c.end) << c.text << " @" << c.index;
    }
}

TEST(LookupWord, NoCharacterReportedOrAnIndexPastTheTextFindsNoWord) {
    EXPECT_FALSE(WordAtIndex("see", -1));
    EXPECT_FALSE(WordAtIndex("see", 3));
    EXPECT_FALSE(WordAtIndex("see", 400));
    EXPECT_FALSE(WordAtIndex("", 0));
    EXPECT_FALSE(WordAtIndex("  ", 1));
}

TEST(LookupWord, TheMatchPrefersAnEqualCaptionThenTheFirstThatHoldsTheWord) {
    const std::vector<std::string> labels = {"I", " ", "look at", " ", "the", " ", "look", " ", "the", "."};
    EXPECT_EQ(MatchWordLabel(labels, "the"), 5) << "a word twice: its first label";
    EXPECT_EQ(MatchWordLabel(labels, "look"), 7) << "an equal caption before one that contains it";
    EXPECT_EQ(MatchWordLabel(labels, "at"), 3) << "a word inside a phrase token";
    EXPECT_EQ(MatchWordLabel(labels, "The"), 0) << "case-sensitive";
    EXPECT_EQ(MatchWordLabel(labels, "dog"), 0);
    EXPECT_EQ(MatchWordLabel(labels, ""), 0);
}

TEST(ChoiceOrder, ByLettersAscendingAndStableForEqualKeys) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SortedChoices({"Zoo", "apple", "and", "an", "a"}, ChoiceOrder::ByLetters),
              (V{"a", "an", "and", "apple", "Zoo"}));
    // Equal keys keep their order: "The" and "the" as they stood.
    EXPECT_EQ(SortedChoices({"The", "cat", "saw", "the", "dog"}, ChoiceOrder::ByLetters),
              (V{"cat", "dog", "saw", "The", "the"}));
    EXPECT_EQ(SortedChoices({"the", "cat", "The"}, ChoiceOrder::ByLetters), (V{"cat", "the", "The"}));
    EXPECT_EQ(SortedChoices({}, ChoiceOrder::ByLetters), V{});
}

TEST(ChoiceOrder, ByLengthAscendingAndStableForEqualLengths) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SortedChoices({"cat", "am", "I"}, ChoiceOrder::ByLength), (V{"I", "am", "cat"}));
    EXPECT_EQ(SortedChoices({"dog", "I", "cat", "saw", "an"}, ChoiceOrder::ByLength),
              (V{"I", "an", "dog", "cat", "saw"}));
}

TEST(OrderAccuracy, WholePercentRoundedDownNeverBelowZero) {
    struct Case {
        int blanks, wrong, percent;
    } cases[] = {{5, 0, 100}, {5, 4, 20}, {3, 1, 66}, {7, 1, 85}, {4, 9, 0}, {5, 2, 60}, {5, 5, 0}, {0, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(OrderAccuracy(c.blanks, c.wrong), c.percent) << c.blanks << "/" << c.wrong;
    EXPECT_EQ(OrderBannerText(60), "本句排序完成，正确率：60%");
}

}  // namespace practice_rules_test
}  // namespace practice
