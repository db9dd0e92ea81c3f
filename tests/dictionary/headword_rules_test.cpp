/*
 * These tests check how an inflected English word is led back to a dictionary headword.
 * StemCandidates turns a word into an ordered list of possible stems, FindStem looks for them in a
 * dictionary, and the editing functions try the word itself before the stems. Two orders exist,
 * one for the word panel and one for the editing dialogs, and the same word can end at different
 * headwords in them. The first test pins the lists, the later ones the headword that comes out.
 */
#include "dictionary/headword_rules.h"

#include <gtest/gtest.h>

#include "editing/head_word_finder.h"

namespace dictionary {
namespace headword_rules_test {

using Candidates = std::vector<std::string>;

// For "-ed" the stems are the word less two letters, less one, less three with "y" added, and less
// three: "hoped" gives "hop", "hope", "hoy", "ho". The dialogs swap the first two. Rows with other
// endings are alike in both orders. Letters are counted as characters, not bytes, as "咖啡s" shows,
// and endings in capitals match no rule.
TEST(HeadwordRules, CandidatesInBothOrders) {
    struct Case {
        const char* word;
        Candidates panel;
        Candidates dialogs;
    } cases[] = {
        {"running", {"runn", "runne", "run"}, {"runn", "runne", "run"}},
        {"happier", {"happi", "happie", "happy", "happ"}, {"happi", "happie", "happy", "happ"}},
        {"largest", {"larg", "large", "lary"}, {"larg", "large", "lary"}},
        {"cities", {"citie", "citi", "city"}, {"citie", "citi", "city"}},
        {"hoped", {"hop", "hope", "hoy", "ho"}, {"hope", "hop", "hoy", "ho"}},
        {"fed", {"f", "fe", "y", ""}, {"fe", "f", "y", ""}},
        {"ed", {"", "e"}, {"e", ""}},
        {"ing", {"", "e"}, {"", "e"}},
        {"s", {""}, {""}},
        {"is", {"i", ""}, {"i", ""}},
        {"est", {"", "e"}, {"", "e"}},
        {"er", {"", "e"}, {"", "e"}},
        {"RUNNING", {}, {}},
        {"LOOKED", {}, {}},
        {"went", {}, {}},
        {"", {}, {}},
        {"咖啡s", {"咖啡", "咖", "y"}, {"咖啡", "咖", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(StemCandidates(c.word, StemOrder::WordPanel), c.panel);
        EXPECT_EQ(StemCandidates(c.word, StemOrder::EditingDialogs), c.dialogs);
    }
}

// Built once and shared by the tests, which only read it. It holds pairs such as "hop" and "hope"
// or "us" and "use", so that the order of the candidates decides the result.
const DictionaryText& Words() {
    static const DictionaryText words{
        "$run[]跑$make[]做$happy[]快乐$large[]大$city[]城市$try[]试$stop[]停$hop[]跳$hope[]希望"
        "$big[]大$box[]盒子$like[]喜欢$work[]工作$study[]学习$use[]用$us[]我们$go[]去$bed[]床"
        "$book[]书$Monday[]星期一$Look[]看$"};
    return words;
}

// Word panel: the rules alone (the panel looks the word itself up before), falling
// back to the word. Dialogs: direct lookup, rules, fallback.
std::string PanelHeadWord(std::string_view w) {
    // The result takes the spelling of the entry, not of the stem: "mondays" gives "Monday".
    // Without a hit the word comes back as it was.
    auto hit = FindStem(Words(), w, StemOrder::WordPanel);
    return hit ? SplitEntry(Words().EntryText(hit->entry)).headWord : std::string(w);
}

// "used" shows the two orders: the panel tries "us" first and stops there, the dialogs try "use"
// first. "hoping" gives "hop" in both, since the order for "-ing" is the same. "biggest" yields
// "bigg", "bigge" and "bigy", none of them an entry, so it stays as it is.
TEST(HeadwordRules, RegularAndIrregularFormsInBothOrders) {
    struct Case {
        const char* word;
        const char* panel;
        const char* dialogs;
    } cases[] = {
        {"running", "run", "run"},
        {"making", "make", "make"},
        {"happier", "happy", "happy"},
        {"bigger", "big", "big"},
        {"largest", "large", "large"},
        {"happiest", "happy", "happy"},
        {"cities", "city", "city"},
        {"boxes", "box", "box"},
        {"books", "book", "book"},
        {"tried", "try", "try"},
        {"liked", "like", "like"},
        {"worked", "work", "work"},
        {"studied", "study", "study"},
        {"stopped", "stop", "stop"},
        {"hoped", "hop", "hope"},
        {"hoping", "hop", "hop"},
        {"used", "us", "use"},
        {"went", "went", "went"},  // no ending rule reaches an irregular form
        {"biggest", "biggest", "biggest"},
        {"RUNNING", "RUNNING", "RUNNING"},
        {"Running", "run", "run"},
        {"mondays", "Monday", "Monday"},  // the dictionary's spelling
        {"looked", "Look", "Look"},
        {"xyzing", "xyzing", "xyzing"},
        {"bed", "bed", "bed"},  // the dialogs find it directly; the panel's rules do not
        {"s", "s", "s"},
        {"ing", "ing", "ing"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(PanelHeadWord(c.word), c.panel);
        EXPECT_EQ(editing::FindHeadWord(c.word, Words()), c.dialogs);
    }
}

// Stems may shrink to one letter or to nothing. "fed" tries "fe", "f" and then "y"; "s" leaves the
// empty stem, which matches an entry with an empty headword and so returns "" instead of "s".
// "Went" is found directly, before any rule.
TEST(HeadwordRules, ShortWordsReachTheOneLetterAndEmptyStems) {
    DictionaryText withY{"$y[]字母y$"};
    EXPECT_EQ(editing::FindHeadWord("fed", withY), "y");
    DictionaryText withEmpty{"$[]空$"};
    EXPECT_EQ(editing::FindHeadWord("s", withEmpty), "");
    EXPECT_EQ(editing::FindHeadWord("ing", DictionaryText{"$E[]字母e$"}), "E");
    DictionaryText went{"$go[]去$went[]去（过去式）$"};
    EXPECT_EQ(editing::FindHeadWord("Went", went), "went");
}

// This lookup applies no ending rules: "looks" finds nothing, though its stem "look" would match
// the entry "Look".
TEST(HeadwordRules, LookHeadWordGivesTheEntrySpellingOrNothing) {
    EXPECT_EQ(editing::LookHeadWord("LOOK", Words()), "Look");
    EXPECT_EQ(editing::LookHeadWord("looks", Words()), std::nullopt);
}

}  // namespace headword_rules_test
}  // namespace dictionary
