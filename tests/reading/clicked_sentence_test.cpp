// Finding the sentence of a clicked full-text label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/clicked_sentence.h"

namespace reading {
namespace clicked_sentence_test {

ClickedSentence Find(const std::vector<std::string>& labels, int n) {
    return FindClickedSentence([&](int k) { return std::string_view(labels[k - 1]); }, static_cast<int>(labels.size()),
                               n);
}

TEST(ClickedSentence, TheEndLabelsAroundTheClickNameTheSentence) {
    const std::vector<std::string> page = {"Sit", " ", "down", ".", "#请坐。#0#1#####", "Go", ".", "#走。#1#2#####"};
    struct Case {
        int n, sentence, end, previous;
    } cases[] = {{1, 1, 5, 0}, {4, 1, 5, 0}, {6, 2, 8, 5}, {7, 2, 8, 5}};
    for (const Case& c : cases) {
        const ClickedSentence s = Find(page, c.n);
        EXPECT_EQ(s.sentence, c.sentence) << c.n;
        EXPECT_EQ(s.endLabel, c.end) << c.n;
        EXPECT_EQ(s.previousEnd, c.previous) << c.n;
    }
}

TEST(ClickedSentence, ARecordWithoutItsClosingHashStillCountsAsOneSentence) {
    // The first record's rest lost its last "#": counting captions that end with "#" would
    // name sentence 1 for a click in sentence 2.
    const std::vector<std::string> page = {"Sit", ".", "#请坐。#0#1", "Go", ".", "#走。#1#2#####",
                                           "Up",  ".", "#起。#2#3#"};
    EXPECT_EQ(Find(page, 4).sentence, 2);
    EXPECT_EQ(Find(page, 7).sentence, 3);
    EXPECT_EQ(Find(page, 7).previousEnd, 6);
}

}  // namespace clicked_sentence_test
}  // namespace reading

namespace reading {
namespace clicked_sentence_test {

TEST(ClickedSentence, ARightClickOnANonLetterMovesOneLabel) {
    // “Sit down,” he said. / ! (a sentence of a lone punctuation token)
    const std::vector<std::string> page = {"“", "Sit", " ", "down", ",", "”", "#坐。#0#1#", "!", "#！#1#2#"};
    auto lookUp = [&](int n) {
        return LookUpLabel([&](int k) { return std::string_view(page[k - 1]); }, static_cast<int>(page.size()), n);
    };
    struct Case {
        int n, label;
        const char* why;
    } cases[] = {
        {2, 2, "a word stays"},
        {1, 2, "the first label of the page opens its sentence: the next one"},
        {5, 4, "a comma after a word: the word before it"},
        {6, 5, "one step only, even onto another non-letter"},
        {8, 9, "a lone token opening its sentence reaches the end label"},
    };
    for (const Case& c : cases) EXPECT_EQ(lookUp(c.n), c.label) << c.why;
}

}  // namespace clicked_sentence_test
}  // namespace reading
