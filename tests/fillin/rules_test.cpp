// The pure rules of the practice word and of the hint order.
#include <gtest/gtest.h>

#include "fillin/hint_order.h"
#include "fillin/practice_word_rules.h"

namespace fillin {
namespace rules_test {

// Word facts: 'k' a key word, 'w' a word (starting with a letter), '-' a separator or
// number; the width is the number after it. Element 0 is the template "w" (width 1).
std::vector<WordLabelFacts> Words(std::initializer_list<std::pair<char, double>> words) {
    std::vector<WordLabelFacts> facts = {{false, true, 1}};
    for (auto [kind, width] : words) facts.push_back({kind == 'k', kind != '-', width});
    return facts;
}

TEST(PracticeWordChoice, ChosenThenFirstKeyThenFirstWidestThenWordOne) {
    const struct {
        const char* name;
        int chosen;
        std::vector<WordLabelFacts> words;
        int expected;
    } cases[] = {
        {"the chosen word wins over key words", 3, Words({{'k', 2}, {'w', 5}, {'w', 1}}), 3},
        {"the first key word", 0, Words({{'w', 9}, {'k', 2}, {'k', 4}}), 2},
        {"no key word: the widest", 0, Words({{'w', 2}, {'-', 1}, {'w', 6}, {'w', 3}}), 3},
        {"equal widest: the earlier", 0, Words({{'w', 4}, {'-', 1}, {'w', 4}}), 1},
        {"a number is never the widest", 0, Words({{'-', 9}, {'w', 2}}), 2},
        {"no word wider than the template: word 1", 0, Words({{'w', 1}, {'-', 1}, {'w', 1}}), 1},
        {"no word starting with a letter: word 1", 0, Words({{'-', 3}, {'-', 1}}), 1},
        {"a sentence without tokens: none", 0, Words({}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChoosePracticeWord(c.chosen, c.words), c.expected);
    }
}

TEST(KeyWordWalks, StopAtTheEndsWithoutAKeyWord) {
    const std::vector<bool> keys = {false, false, true, false, false, true, false};  // labels 1..6
    auto isKey = [&](int i) { return bool(keys[size_t(i)]); };
    EXPECT_EQ(NextKeyWordAfter(0, 6, isKey), 2);
    EXPECT_EQ(NextKeyWordAfter(2, 6, isKey), 5);
    EXPECT_EQ(NextKeyWordAfter(5, 6, isKey), std::nullopt);
    EXPECT_EQ(KeyWordBefore(5, isKey), 2);
    EXPECT_EQ(KeyWordBefore(2, isKey), std::nullopt);
}

TEST(HintOrder, OrderNumbersOfTheKindsInBothOrders) {
    EXPECT_EQ(CueOrderNumbers(CueOrderMeaningFirst), (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(CueOrderNumbers(CueOrderSoundFirst), (std::array<int, 5>{4, 2, 1, 3, 5}));
    EXPECT_EQ(CueOrderNumbers(3), std::nullopt);
}

TEST(HintOrder, TheNextStepIsTheFirstKindInTheOrderNotYetRevealed) {
    using R = std::array<bool, 5>;  // meaning, letters, reading, phonetic, word
    const struct {
        int mode;
        R revealed;
        std::optional<int> step;
    } cases[] = {
        {1, {false, false, false, false, false}, 1},
        {1, {true, false, true, false, false}, 2},
        {1, {true, true, true, true, false}, 5},
        {1, {true, true, true, true, true}, std::nullopt},
        {2, {false, false, false, false, false}, 1},  // the reading first
        {2, {false, false, true, false, false}, 2},   // then the letters
        {2, {false, true, true, false, false}, 3},    // a direct letter hint is skipped
        {2, {false, true, true, true, false}, 4},     // then the meaning
        {0, {false, false, false, false, false}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(NextCueStep(c.mode, c.revealed), c.step);
    }
}

}  // namespace rules_test
}  // namespace fillin
