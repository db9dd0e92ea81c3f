/*
 * These tests check a dictionary held as one long text in which "$" opens an entry and the
 * phonetic stands in brackets between headword and meaning. The lookups compare Find, which
 * answers from an index, with FindLinear, the plain search that serves as the reference. Other
 * tests append entries and replace bytes, then look words up again, because an edit moves the
 * entries behind it and can add or remove marks. Positions count bytes from 1, so the Chinese and
 * phonetic letters in the samples take two or three positions each.
 */
#include "dictionary/dictionary_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace dictionary {
namespace dictionary_text_test {

// Chosen so that near misses exist: "the" is the start of "then" and the end of "bathe", "China"
// and "china" differ in case alone, one headword holds a space, and one entry has an empty
// phonetic.
const char* const kSmall = "$the[ðə]这，那$then[ðen]然后$bathe[beið]洗澡$China[tʃainə]中国$china[tʃainə]瓷器"
                           "$look after[luk a:ftə]照顾$well-known[]著名的$";

// A word that is not found gives the empty text, since EntryText of a default span is empty; the
// tables below use "" for that. The copy into a string keeps the result usable after a later edit
// of the dictionary.
std::string EntryAt(const DictionaryText& d, std::string_view word) { return std::string(d.EntryText(d.Find(word))); }

// A headword matches when it fills the whole stretch between "$" and "[", so "th", "he" and "look"
// miss although the text contains them. The empty word and a word with a bracket at its end miss
// too.
TEST(DictionaryLookup, FindsWholeHeadwordsIgnoringCaseFirstInTextOrder) {
    DictionaryText d{kSmall};
    struct Case {
        const char* word;
        const char* entry;  // "" = not found
    } cases[] = {
        {"the", "$the[ðə]这，那"},
        {"THE", "$the[ðə]这，那"},
        {"then", "$then[ðen]然后"},
        {"bathe", "$bathe[beið]洗澡"},
        {"china", "$China[tʃainə]中国"},  // the entry nearer the start wins
        {"CHINA", "$China[tʃainə]中国"},
        {"look after", "$look after[luk a:ftə]照顾"},
        {"Look After", "$look after[luk a:ftə]照顾"},
        {"well-known", "$well-known[]著名的"},
        {"look", ""},
        {"after", ""},
        {"th", ""},
        {"he", ""},
        {"", ""},
        {"the[", ""},
        {"这", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(EntryAt(d, c.word), c.entry);
        EXPECT_EQ(d.Find(c.word), d.FindLinear(c.word));
    }
}

// In this text "$" stands at bytes 1, 6 and 12. An entry's end is the position of the next "$",
// not of its own last byte, so "a" is 1 to 6 and "bb" starts at the same 6 where "a" ends. A miss
// equals the default span.
TEST(DictionaryLookup, ReportsPositionsOfTheEntryAndTheNextMark) {
    DictionaryText d{"$a[]x$bb[]y$"};
    EXPECT_EQ(d.Find("a"), (EntrySpan{1, 6}));
    EXPECT_EQ(d.Find("BB"), (EntrySpan{6, 12}));
    EXPECT_EQ(d.Find("c"), EntrySpan{});
    EXPECT_FALSE(d.Find("c").Found());
}

TEST(DictionaryLookup, FoundFormIsTheDictionarySpelling) {
    DictionaryText d{kSmall};
    EXPECT_EQ(d.FoundForm("CHINA"), "China");
    EXPECT_EQ(d.FoundForm("LOOK AFTER"), "look after");
    EXPECT_EQ(d.FoundForm("nothing"), std::nullopt);
}

// A key that itself holds "$" or "[" cannot be a single headword, yet the plain search can match
// it across entries: "a[1]x$b" is found at 1 because "$a[1]x$b[" stands there. Find has to give
// that same answer, which an index of headwords alone would not.
TEST(DictionaryLookup, KeysHoldingMarkersGetThePlainSearchAnswer) {
    DictionaryText d{"$a[1]x$b[2]y$c]d[3]z$"};
    for (const char* w : {"a[1]x$b", "a[1", "x$b", "c]d", "c]D", "[1]x$B", "$a"}) {
        SCOPED_TRACE(w);
        EXPECT_EQ(d.Find(w), d.FindLinear(w));
    }
    EXPECT_EQ(d.Find("a[1]x$b").start, 1u);
    // The third "$" is byte 13. A "]" ahead of the "[" is an ordinary headword letter, so "c]d" is
    // found there.
    EXPECT_EQ(d.Find("c]d").start, 13u);
}

// The split takes the first "[" and then the first "]" after it. Later brackets stay in the
// meaning, as in "v. 放置 [计] 集合 [数]". A missing bracket leaves the fields behind it empty and drops
// no text from the ones before.
TEST(DictionaryEntry, SplitsIntoHeadwordPhoneticAndMeaning) {
    struct Case {
        const char* entry;
        const char* head;
        const char* pron;
        const char* meaning;
    } cases[] = {
        {"$what[w8t]什么", "what", "w8t", "什么"},
        {"$word[]暂无解释", "word", "", "暂无解释"},
        {"$set[set]v. 放置 [计] 集合 [数]", "set", "set", "v. 放置 [计] 集合 [数]"},
        {"$odd[od]奇数]的", "odd", "od", "奇数]的"},
        {"$bare[be", "bare", "be", ""},  // no "]": no meaning
        {"$lonely", "lonely", "", ""},   // no "[": all headword
        {"$a]b[c]d", "a]b", "c", "d"},   // a "]" before "[" belongs to the headword
        {"$", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EntryFields f = SplitEntry(c.entry);
        EXPECT_EQ(f.headWord, c.head);
        EXPECT_EQ(f.phonetic, c.pron);
        EXPECT_EQ(f.meaning, c.meaning);
    }
}

// The "$" that ends the old text becomes the opening mark of the new entry, so the text grows by
// "zebra[]暂无解释$" without a second "$" in front. The old entries keep their positions.
TEST(DictionaryAppend, AddsOneFindableEntryAtTheEnd) {
    DictionaryText d{kSmall};
    ASSERT_FALSE(d.Contains("zebra"));
    ASSERT_TRUE(d.AppendEntry("zebra", "", kUnknownMeaning));
    EXPECT_EQ(d.Text(), std::string(kSmall) + "zebra[]暂无解释$");
    EXPECT_EQ(EntryAt(d, "Zebra"), "$zebra[]暂无解释");
    EXPECT_EQ(d.Find("zebra"), d.FindLinear("zebra"));
    EXPECT_EQ(EntryAt(d, "the"), "$the[ðə]这，那");
}

// Without a final "$" the new headword would run on from the last meaning and not be found, so the
// mark is put in first. A text of "$" alone already has its opening mark and gets no second one,
// and leading junk is kept.
TEST(DictionaryAppend, MendsAMissingFinalMarkFirst) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"$a[]x", "$a[]x$new[]暂无解释$"},
        {"", "$new[]暂无解释$"},
        {"junk", "junk$new[]暂无解释$"},
        {"$", "$new[]暂无解释$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        DictionaryText d{c.before};
        ASSERT_TRUE(d.AppendEntry("new", "", kUnknownMeaning));
        EXPECT_EQ(d.Text(), c.after);
        EXPECT_TRUE(d.Contains("new"));
        // This is the one case with an entry before the new one; it must still end at the mended
        // mark and not take in the new text.
        if (std::string_view(c.before) == "$a[]x") {
            EXPECT_EQ(EntryAt(d, "a"), "$a[]x");
        }
    }
}

// Each refused character would shift where a later reading splits the text. The word may hold no
// "$", bracket or line break and may not be empty; in these cases the phonetic is refused for "]"
// or "$" and the meaning for "$". A refusal leaves the text as it was.
TEST(DictionaryAppend, RefusesWhatWouldBreakTheGrammar) {
    DictionaryText d{kSmall};
    const std::string before = d.Text();
    for (const char* w : {"", "a$b", "a[b", "a]b", "line\nbreak", "cr\r", "$", "[", "]"}) {
        SCOPED_TRACE(w);
        EXPECT_FALSE(IsAppendableWord(w));
        EXPECT_FALSE(d.AppendEntry(w, "", kUnknownMeaning));
    }
    EXPECT_FALSE(d.AppendEntry("ok", "a]b", "m"));
    EXPECT_FALSE(d.AppendEntry("ok", "a$b", "m"));
    EXPECT_FALSE(d.AppendEntry("ok", "", "m$n"));
    EXPECT_EQ(d.Text(), before);
    EXPECT_TRUE(IsAppendableWord("well-known"));
    EXPECT_TRUE(IsAppendableWord("look after"));
}

TEST(DictionaryEdit, MeaningEditInPlaceKeepsEveryLookupRight) {
    DictionaryText d{kSmall};
    EntrySpan then = d.Find("then");
    EntryFields f = SplitEntry(d.EntryText(then));
    // Rewrite the meaning of "then", longer than before.
    std::size_t meaningAt = then.start + 1 + f.headWord.size() + 2 + f.phonetic.size();
    // The position adds up the bytes before the meaning: "$" is 1, "then" 4, the two brackets 2
    // and "ðen" 4. The entry starts at 20, so the meaning starts at 31. Six bytes give way to 20,
    // which moves the entries behind it by 14, and the lookups below must follow.
    d.Replace(meaningAt, f.meaning.size(), "adv. 那时，然后");
    EXPECT_EQ(EntryAt(d, "then"), "$then[ðen]adv. 那时，然后");
    EXPECT_EQ(EntryAt(d, "bathe"), "$bathe[beið]洗澡");
    EXPECT_EQ(EntryAt(d, "well-known"), "$well-known[]著名的");
    EXPECT_EQ(d.Find("china"), d.FindLinear("china"));
}

// From the entry's start, "$China" takes offsets 0 to 5, so start + 6 is the "[". Replacing zero
// bytes there inserts the "s"; taking one byte away at the same offset undoes it. The first match
// for "china" has to pass to the later entry and come back.
TEST(DictionaryEdit, HeadwordEditMovesTheFirstMatch) {
    DictionaryText d{kSmall};
    // "China" becomes "Chinas": the later "china" is now the first match.
    d.Replace(d.Find("China").start + 6, 0, "s");
    EXPECT_EQ(EntryAt(d, "china"), "$china[tʃainə]瓷器");
    EXPECT_EQ(EntryAt(d, "chinas"), "$Chinas[tʃainə]中国");
    // And back.
    d.Replace(d.Find("chinas").start + 6, 1, "");
    EXPECT_EQ(EntryAt(d, "china"), "$China[tʃainə]中国");
}

TEST(DictionaryEdit, EditsThatAddOrRemoveMarksReindex) {
    DictionaryText d{"$a[]1$b[]2$c[]3$"};
    d.Replace(6, 1, "");  // "$a[]1b[]2$c[]3$": b is gone
    EXPECT_FALSE(d.Contains("b"));
    EXPECT_EQ(EntryAt(d, "a"), "$a[]1b[]2");
    EXPECT_EQ(EntryAt(d, "c"), "$c[]3");
    d.Replace(3, 0, "$b");  // "$a$b[]1b[]2$c[]3$"
    // The insertion leaves "$a" directly before another "$". Without a "[" of its own, "a" is no
    // longer a headword that can be found, and the old entry's rest now belongs to "b".
    EXPECT_FALSE(d.Contains("a"));
    EXPECT_EQ(EntryAt(d, "b"), "$b[]1b[]2");
    EXPECT_EQ(EntryAt(d, "c"), "$c[]3");
}

// Random texts and random edits: after every change the index answers what the
// plain search answers, for every headword and for probes that are not there.
TEST(DictionaryIndex, AlwaysAgreesWithThePlainSearch) {
    // The fixed seed makes the generator give the same numbers on each run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    const std::vector<std::string> heads = {"a", "A", "ab", "Ab", "b", "go", "GO", "went", "look at", "x-y", ""};
    // The pieces hold marks, brackets and line breaks, so an edit can create, join or cut entries.
    // The heads repeat in other cases to make duplicates, and the empty one gives entries without
    // a headword.
    const std::vector<std::string> pieces = {"$",    "[", "]",  "a",    "b",  "go",     "A",
                                             "went", " ", "中", "\r\n", "[]", "look at"};
    auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
    for (int round = 0; round < 200; ++round) {
        std::string text;
        int n = static_cast<int>(rng() % 8);
        // About one entry in five gets no brackets, and about one text in four no final "$", so
        // the index also meets irregular texts from the start.
        for (int i = 0; i < n; ++i) text += "$" + pick(heads) + (rng() % 5 ? "[p]m" : "m");
        if (rng() % 4) text += "$";
        DictionaryText d{text};
        for (int step = 0; step < 12; ++step) {
            switch (rng() % 3) {
                // An empty pick is refused by AppendEntry and changes nothing; the comparison
                // below still runs.
                case 0: d.AppendEntry(pick(heads), "", kUnknownMeaning); break;
                default: {
                    std::size_t size = d.Text().size();
                    // Positions run from 1 to size + 1, the last being the place just behind the
                    // text. The length of up to 3 bytes may reach past the end, or cut through the
                    // three bytes of "中". An empty text gets position 1 and length 0.
                    std::size_t pos = 1 + (size ? rng() % (size + 1) : 0);
                    std::size_t len = size ? rng() % 4 : 0;
                    d.Replace(pos, len, rng() % 3 ? pick(pieces) : "");
                }
            }
            for (const auto& probe : heads) {
                SCOPED_TRACE(d.Text() + " / " + probe);
                // An assertion that ends the test, because the next steps would build on a text
                // whose index is already wrong. The trace prints the text and the probe that
                // disagree.
                ASSERT_EQ(d.Find(probe), d.FindLinear(probe));
            }
            for (const char* probe : {"went", "WENT", "look AT", "missing", "b["}) {
                SCOPED_TRACE(d.Text() + " / " + probe);
                ASSERT_EQ(d.Find(probe), d.FindLinear(probe));
            }
        }
        // Building a dictionary from a text must keep it byte for byte, however irregular the
        // edits have made it.
        ASSERT_EQ(DictionaryText(d.Text()).Text(), d.Text());
    }
}

TEST(DictionaryBadInput, EntriesLackingBracketsOrTheFinalMarkLoseNothing) {
    // "b" lacks "[", "c" lacks "]", there is no final "$", and line breaks stand between entries.
    DictionaryText d{"$a[1]one\r\n$b two\r\n$c[3 three\n$d[4]four"};
    EXPECT_EQ(EntryAt(d, "a"), "$a[1]one\r\n");
    EXPECT_FALSE(d.Contains("b"));
    EXPECT_EQ(SplitEntry(EntryAt(d, "c")).phonetic, "3 three\n");
    EXPECT_EQ(EntryAt(d, "d"), "$d[4]four");
    // With no closing "$" the end is one past the last byte, as if a mark stood there.
    EXPECT_EQ(d.Find("d").end, d.Text().size() + 1);
    // The append adds the missing "$" after "d" first, so "d" keeps its text and "e" becomes an
    // entry. "b" is not in the list below because it has no "[" and stays unfindable.
    ASSERT_TRUE(d.AppendEntry("e", "", kUnknownMeaning));
    for (const char* w : {"a", "c", "d", "e"}) EXPECT_TRUE(d.Contains(w)) << w;
    EXPECT_EQ(EntryAt(d, "d"), "$d[4]four");
    EXPECT_EQ(EntryAt(d, "e"), "$e[]暂无解释");
}

// The words are numbered from 0 and count ends one past the last, so count - 1 is the final entry
// and count is a word that is absent. The plain search runs once here, since it has to scan the
// text up to the match.
TEST(DictionaryBadInput, ThirtyMegabytesAreReadSearchedAndAppendedTo) {
    std::string text = "$";
    int count = 0;
    while (text.size() < 30u * 1024 * 1024) {
        text += "word" + std::to_string(count++) + "[w8d]一个相当长的中文解释，用来填满词典$";
    }
    DictionaryText d{std::move(text)};
    EXPECT_TRUE(d.Contains("word0"));
    EXPECT_TRUE(d.Contains("WORD" + std::to_string(count - 1)));
    EXPECT_FALSE(d.Contains("word" + std::to_string(count)));
    ASSERT_TRUE(d.AppendEntry("zzz", "", kUnknownMeaning));
    EXPECT_TRUE(d.Contains("zzz"));
    EXPECT_TRUE(d.Contains("word" + std::to_string(count / 2)));
    EXPECT_EQ(d.Find("word" + std::to_string(count / 3)), d.FindLinear("word" + std::to_string(count / 3)));
}

}  // namespace dictionary_text_test
}  // namespace dictionary
