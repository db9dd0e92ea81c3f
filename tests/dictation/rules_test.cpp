// The plain rules of the dictations: the typing check's terminators and wrong letter, the
// deductions by the sentence's blanks, the record of a passed sentence, the banner texts
// and the results text.
#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "dictation/results_rules.h"
#include "dictation/typing_rules.h"
#include "dictation/verdict_rules.h"
#include "fillin/fill_source.h"
#include "fillin/hint_costs.h"
#include "ui/types.h"

namespace dictation {
namespace rules_test {

// Five characters end a word: space, comma, full stop, question mark and exclamation mark. An
// apostrophe and a hyphen do not, so a word that contains one is not cut short, and neither does a
// tab.
TEST(TypingRules, EveryTerminatorEndsAWordAndNothingElseDoes) {
    // The literal is wrapped in std::string because a range-for over the bare array would also
    // visit its closing null character.
    for (char c : std::string(" ,.?!")) EXPECT_TRUE(IsTerminator(c)) << c;
    for (char c : std::string("a;:-'\"1\t")) EXPECT_FALSE(IsTerminator(c)) << c;
    EXPECT_TRUE(EndsWithTerminator("go "));
    EXPECT_FALSE(EndsWithTerminator(""));
    EXPECT_EQ(DropLastCharacter("go!"), "go");
    // A whole character goes, not a byte: each of these takes three bytes in UTF-8, and cutting
    // one byte would leave a broken sequence.
    EXPECT_EQ(DropLastCharacter("中文"), "中");
    EXPECT_EQ(DropLastCharacter(""), "");
}

// The full-width block runs parallel to ASCII at a distance of 0xFEE0, so 0xFF0C becomes 0x2C, the
// comma. The ideographic space and the curly quotes lie outside that block and need cases of their
// own.
TEST(TypingRules, FullWidthFormsAndCurlyQuotesFoldToAsciiUnitForUnit) {
    const struct {
        const char *typed, *folded;
    } cases[] = {
        {"ｗｅｎｔ", "went"},
        {"ＨＩ！", "HI!"},
        {"went，", "went,"},
        {"went　", "went "},  // the ideographic space
        {"don’t", "don't"},   // right single quotation mark
        {"‘go’ “go”", "'go' \"go\""},
        {"！～", "!~"},            // both ends of the full-width block
        {"｟中文。", "｟中文。"},  // past its end, and other characters, stay
        {"𝐚b", "𝐚b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(FoldTyped(c.typed), c.folded);
        // Equal length lets a position found in the folded text be used in the text as typed.
        // Folding a character to two units, or dropping one, would shift the positions after it.
        EXPECT_EQ(base::Len(FoldTyped(c.typed)), base::Len(c.typed)) << "a position stays a position";
    }
    EXPECT_EQ(FoldTypedKey(0x3000), ' ');
    EXPECT_EQ(FoldTypedKey(0xFF0C), ',');
    EXPECT_EQ(FoldTypedKey('a'), 'a');
    // A control key must come through unchanged, or the key handling would no longer recognise it.
    EXPECT_EQ(FoldTypedKey(ui::key::Back), ui::key::Back);
}

TEST(TypingRules, EveryCheckComparesTheFoldedAnswer) {
    for (const char* typed : {"went，", "went　", "went．", "went？", "went！"})
        EXPECT_TRUE(EndsWithTerminator(typed)) << typed;
    // The full-width semicolon folds to ";", which is not a terminator, so folding alone does not
    // make a character end a word.
    EXPECT_FALSE(EndsWithTerminator("went；"));
    EXPECT_TRUE(SameWord("ｗｅｎｔ", "went"));
    EXPECT_TRUE(SameWord("ＷＥＮＴ", "went"));
    EXPECT_TRUE(SameWord("don’t", "don't"));
    // Here the lesson's word holds the curly quote, so both sides have to be folded, not just the
    // typed one.
    EXPECT_TRUE(SameWord("don't", "don’t")) << "a lesson's curly apostrophe too";
    EXPECT_EQ(FirstWrongPosition("ｗｅｎｘ", "went"), 4);
    EXPECT_EQ(FirstWrongPosition("don’x", "don't"), 5);
    EXPECT_TRUE(BeginsWord("ｍｏｕ", "mouse"));
    EXPECT_TRUE(BeginsWord("MOUSE", "mouse"));
    // An empty text begins any word, while a longer text or one that departs from the word does
    // not: "mice" fails at its second letter.
    EXPECT_TRUE(BeginsWord("", "mouse"));
    EXPECT_FALSE(BeginsWord("mousex", "mouse"));
    EXPECT_FALSE(BeginsWord("mice", "mouse"));
    EXPECT_FALSE(BeginsWord("m", ""));
}

// Only length counts here, not spelling: the text before the terminator must reach the shorter of
// the surface form and the headword. For "went" and "go" that is two, so "xy" is checked although
// it matches neither, and "g" is not.
TEST(TypingRules, ATerminatorChecksOnceTheTextIsAsLongAsEitherForm) {
    const struct {
        const char *before, *surface, *headword;
        bool checks;
    } cases[] = {
        {"xy", "went", "go", true},  // as long as the dictionary form
        {"wen", "went", "go", true},    {"g", "went", "go", false},
        {"bo", "book", "book", false},  // stays in the box as a character
        {"boo", "book", "book", false}, {"book", "book", "book", true},
        {"", "a", "a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(TerminatorChecks(c.before, c.surface, c.headword), c.checks);
    }
}

// Positions count from 1. When one text is the beginning of the other, the answer is one past the
// shorter: "bookk" against "book" gives 5. Equal words also give length plus one, "go" giving 3,
// so the position alone does not tell right from wrong; SameWord does that.
TEST(TypingRules, TheFirstWrongLetterIsFoundIgnoringCaseInUtf16Units) {
    const struct {
        const char *typed, *word;
        // In "x𝐚c" against "x𝐚d" the x is unit 1 and the wide character units 2 and 3, so the
        // differing letter is at 4.
        int p;
    } cases[] = {
        {"wenx", "go", 1}, {"bookk", "book", 5}, {"BOOK", "book", 5}, {"bok", "book", 3},
        {"go", "go", 3},   {"", "go", 1},        {"g", "", 1},        {"café", "cafe", 4},
        {"𝐚b", "xb", 1},   {"x𝐚c", "x𝐚d", 4},  // a character above U+FFFF counts two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(FirstWrongPosition(c.typed, c.word), c.p);
    }
    EXPECT_TRUE(SameWord("BOOK", "book"));
    EXPECT_FALSE(SameWord("books", "book"));
}

TEST(Deductions, EachKindCostsByTheBandOfTheBlanks) {
    using fillin::HintCost;
    // The rows stand on both sides of each band's edge: up to 5 blanks, 6 to 10, and 11 or more. A
    // hint costs more in a short sentence, a letter falling from 3 points to 2 to 1, but the
    // English sentence costs 10 in each band.
    const struct {
        int blanks, letter, word, sentence, wrong, english;
    } cases[] = {{0, 3, 15, 70, 10, 10}, {5, 3, 15, 70, 10, 10}, {6, 2, 10, 50, 5, 10},
                 {10, 2, 10, 50, 5, 10}, {11, 1, 5, 30, 3, 10},  {60, 1, 5, 30, 3, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blanks);
        EXPECT_EQ(fillin::HintCostPoints(HintCost::Letter, c.blanks), c.letter);
        EXPECT_EQ(fillin::HintCostPoints(HintCost::Word, c.blanks), c.word);
        EXPECT_EQ(fillin::HintCostPoints(HintCost::Sentence, c.blanks), c.sentence);
        EXPECT_EQ(fillin::HintCostPoints(HintCost::WrongWord, c.blanks), c.wrong);
        EXPECT_EQ(fillin::HintCostPoints(HintCost::EnglishSentence, c.blanks), c.english);
    }
}

// Fields are divided by "#". The note lies between the fourth and fifth, the done mark between the
// fifth and sixth, so a record needs six "#" to be changed. An empty note is written too and
// replaces the old one.
TEST(PassedRecord, TakesTheNoteAndTheDoneMarkAndKeepsEveryOtherField) {
    const struct {
        const char *record, *note;
        const char* passed;  // nullptr: unchanged
    } cases[] = {
        {"^Hi^#你好#1.5#3#old#####", "new", "^Hi^#你好#1.5#3#new#1####"},
        {"^Hi^#你好#1.5#3#old##x#y#@#", "", "^Hi^#你好#1.5#3##1#x#y#@#"},
        {"^Hi^#你好#1.5#3###", "n", "^Hi^#你好#1.5#3#n#1#"},
        {"^Hi^#你好#1.5#3#n#", "n", nullptr},  // five "#": no done field
        {"", "n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const auto passed = PassedRecord(c.record, c.note);
        if (!c.passed) {
            EXPECT_FALSE(passed.has_value());
            continue;
        }
        // The assertion ends the test here, since the next lines dereference the optional and
        // doing so when it is empty is undefined.
        ASSERT_TRUE(passed.has_value());
        EXPECT_EQ(*passed, c.passed);
        // The written mark is read back, which ties the writer and the reader to the same field.
        EXPECT_TRUE(RecordDone(*passed));
    }
}

// The note before the done field and the fields after it stay. A "1" that no sixth "#" closes does
// not count as a done mark and is left alone.
TEST(ClearedRecord, EmptiesOnlyTheDoneField) {
    const struct {
        const char *record, *cleared;
    } cases[] = {
        {"E#C#1#2#note#1#####", "E#C#1#2#note######"},
        {"E#C#1#2#note#1#x#@#", "E#C#1#2#note##x#@#"},
        {"E#C#1#2#note##", "E#C#1#2#note##"},
        {"E#C#1#2#note#1", "E#C#1#2#note#1"},  // five "#": unchanged
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ClearedRecord(c.record), c.cleared) << c.record;
    // Records stand between "*" marks and each is cleared by itself: the first loses its "1", the
    // second too but keeps its note "n". An empty text comes back as a single "*".
    EXPECT_EQ(ClearedLessonText("*A#B#0#1##1#*C#D#1#2#n#1##*"), "*A#B#0#1###*C#D#1#2#n###*");
    EXPECT_EQ(ClearedLessonText("*"), "*");
    EXPECT_EQ(ClearedLessonText(""), "*");
}

TEST(BannerText, NamesTheWayTheSentenceWasCompleted) {
    using namespace fillin;
    EXPECT_EQ(WriteBannerText(FillByTyping, false, ""), "句子拼写完成，请按空格键进入下一句，或按F12键重做");
    // A way of 0, none recorded, is worded like typing.
    EXPECT_EQ(WriteBannerText(0, false, ""), WriteBannerText(FillByTyping, false, ""));
    EXPECT_EQ(WriteBannerText(FillByWordClick, false, ""), WriteBannerText(FillByF10, false, ""));
    EXPECT_EQ(WriteBannerText(FillByF8, false, ""), "句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子");
    // With the last-sentence flag set, the third argument is put into the text as what comes next;
    // the calls with the flag off pass it empty.
    EXPECT_EQ(WriteBannerText(FillByButton, true, "返回首句"),
              "句子填写完成，当前句为最后一句，继续点击“填写”按钮将返回首句，点击“重置”按钮可以重做");
    EXPECT_EQ(WriteBannerText(FillByArrow, true, "进入下一课"),
              "句子填写完成，当前句为最后一句，继续按方向键右将进入下一课，按住方向键左可以重做");
    EXPECT_EQ(WriteBannerText(FillByTyping, true, "返回首句"),
              "句子拼写完成，当前句为最后一句，按空格键将返回首句，按F12键可以重做");
}

TEST(VerdictText, TellsTheScoreAndThePassMark) {
    // The score is passed as text and shown as it stands, so a negative one keeps its sign.
    EXPECT_EQ(FailedText("-10", 60), "您的本句得分为-10分，低于设定的过关分数60分，您未能过关，请按空格键重做当前句子");
    EXPECT_EQ(PassedText("87", false, ""), "您的本句得分为87分，恭喜您已完成本句听写，请按空格键进入下一句");
    EXPECT_EQ(PassedText("87", true, "返回首句"),
              "您的本句得分为87分，恭喜您已完成本句听写，当前句为最后一句，按空格键可以返回首句");
    EXPECT_EQ(LessonDoneText("100"), "您的本句得分为100分，恭喜您已完成本课听写");
    // These two phrases are the ones the last-sentence texts above take as their argument, so a
    // change of wording here shows there too.
    EXPECT_EQ(EndActionText(true), "进入下一课");
    EXPECT_EQ(EndActionText(false), "返回首句");
}

TEST(ResultsText, ListsTheStarredEntriesInFileOrder) {
    // An entry is a star and a title closed by "^": the filled star means done, the hollow one
    // undone. LessonCount adds both lists.
    const ResultsLists lists = ReadResults("^☆第1课^★第2课^☆第3课^");
    EXPECT_EQ(lists.done, (std::vector<std::string>{"第2课"}));
    EXPECT_EQ(lists.undone, (std::vector<std::string>{"第1课", "第3课"}));
    EXPECT_EQ(lists.LessonCount(), 3);

    const struct {
        const char* text;
        int lessons, done;
    } cases[] = {
        {"", 0, 0},
        {"^", 0, 0},
        {"^第1课^★第2课^", 1, 1},  // an entry without a star is skipped
        {"^☆第1课^★第2", 1, 0},    // truncated: text after the last "^" is no entry
        {"☆第1课^★第2课^", 2, 1},  // no leading "^": the first entry is taken whole
        {"★第1课^★第2课^", 2, 2},
        {"☆Lesson 1^☆Lesson 10^", 2, 0},
        {"\r\n^☆第1课^", 1, 0},  // a line end before the mark is an entry without a star
        {"^☆A^^☆B^", 2, 0},
        {"garbled ★ text", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ResultsLists r = ReadResults(c.text);
        EXPECT_EQ(r.LessonCount(), c.lessons);
        EXPECT_EQ(int(r.done.size()), c.done);
    }
}

// The whole title is compared, so "Lesson 1" does not touch "Lesson 10". Each entry of that title
// is marked, here the first and the third, and a title that is not found adds no entry.
TEST(ResultsText, MarksAndClearsOnlyTheWholeTitle) {
    const std::string text = "^☆Lesson 1^★Lesson 10^☆Lesson 1^☆Lesson 2^";
    EXPECT_EQ(MarkLesson(text, "Lesson 1", true), "^★Lesson 1^★Lesson 10^★Lesson 1^☆Lesson 2^");
    EXPECT_EQ(MarkLesson("^★Lesson 1^★Lesson 10^", "Lesson 1", false), "^☆Lesson 1^★Lesson 10^");
    EXPECT_EQ(MarkLesson(text, "Lesson 3", true), text);  // no entry: unchanged
    EXPECT_EQ(MarkLesson("", "A", true), "");
    // Without an opening "^" the first entry is taken whole; text after the last "^" is
    // kept as it is.
    EXPECT_EQ(MarkLesson("☆A^☆A^☆B", "A", true), "★A^★A^☆B");
    EXPECT_EQ(MarkLesson("☆Lesson 1^☆Lesson 10^", "Lesson 1", true), "★Lesson 1^☆Lesson 10^");
    EXPECT_EQ(MarkLesson("★Lesson 1^☆Lesson 10^", "Lesson 1", false), "☆Lesson 1^☆Lesson 10^");
    // The first entry opens with "x" instead of a star, so it is no lesson and its "☆A" is not
    // matched.
    EXPECT_EQ(MarkLesson("x☆A^☆B", "A", true), "x☆A^☆B");
    EXPECT_EQ(MarkLesson("^^☆A^", "A", true), "^^★A^");
    EXPECT_EQ(MarkLesson("no marks", "A", true), "no marks");
    EXPECT_EQ(ClearAllLessons("^★A^☆B^★C^"), "^☆A^☆B^☆C^");
}

// A star inside a title is the title's own: listing, clearing and marking keep it.
TEST(ResultsText, AStarInsideATitleIsPartOfTheTitle) {
    // Only the first star of an entry is its mark. So "★☆" is a done lesson titled "☆", and a lone
    // "★" is a done lesson with an empty title.
    const std::string text = "^★Top★Ten^☆Mid☆Star^★☆^★^tail★";
    const ResultsLists lists = ReadResults(text);
    EXPECT_EQ(lists.done, (std::vector<std::string>{"Top★Ten", "☆", ""}));
    EXPECT_EQ(lists.undone, (std::vector<std::string>{"Mid☆Star"}));
    // Only the opening mark of each entry changes; text after the last "^" stays.
    EXPECT_EQ(ClearAllLessons(text), "^☆Top★Ten^☆Mid☆Star^☆☆^☆^tail★");
    EXPECT_EQ(ClearAllLessons("★A^garbled ★"), "☆A^garbled ★");
    EXPECT_EQ(ClearAllLessons("no ★ marks"), "no ★ marks");
    EXPECT_EQ(MarkLesson(ClearAllLessons(text), "Top★Ten", true), "^★Top★Ten^☆Mid☆Star^☆☆^☆^tail★");
}

// A lesson's own entry is the one in its place, so that two lessons of one title keep
// their own marks; a file whose entry there holds another title is marked by the title.
TEST(ResultsText, ALessonsEntryIsTheOneInItsPlaceWhenItHoldsItsTitle) {
    const std::string text = "^☆Review^☆Day 2^☆Review^";
    const struct {
        // Counted from 1. Lesson 2 titled "Review" finds "Day 2" in its place, so the title
        // decides and both "Review" entries are marked.
        int lesson;
        const char* title;
        bool done;
        const char* from;
        const char* to;
    } cases[] = {
        {1, "Review", true, "^☆Review^☆Day 2^☆Review^", "^★Review^☆Day 2^☆Review^"},
        {3, "Review", true, "^☆Review^☆Day 2^☆Review^", "^☆Review^☆Day 2^★Review^"},
        {3, "Review", false, "^★Review^☆Day 2^★Review^", "^★Review^☆Day 2^☆Review^"},
        {3, "Review", true, "^☆Review^☆Day 2^★Review^", "^☆Review^☆Day 2^★Review^"},  // already done
        {2, "Review", true, "^☆Review^☆Day 2^☆Review^", "^★Review^☆Day 2^★Review^"},  // not in its place
        {9, "Day 2", true, "^☆Review^☆Day 2^☆Review^", "^☆Review^★Day 2^☆Review^"},   // past the end
        {2, "Day 2", true, "☆Review^☆Day 2^tail", "☆Review^★Day 2^tail"},             // no opening "^"
        {1, "Top★Ten", false, "^★Top★Ten^★Top★Ten^", "^☆Top★Ten^★Top★Ten^"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " lesson " + std::to_string(c.lesson));
        EXPECT_EQ(MarkLessonEntry(c.from, c.lesson, c.title, c.done), c.to);
    }
    // The fallback also needs the whole title: "Rev" is only the beginning of the entry in place
    // 1, so nothing changes.
    EXPECT_EQ(MarkLessonEntry(text, 1, "Rev", true), text);
}

// A line without a point gives 0, which keeps a closing message apart from numbered sentences;
// later points are ignored, so "3.1.4" gives 3.
TEST(ResultsText, TheSentenceNumberIsWhatStandsBeforeTheFirstPoint) {
    EXPECT_EQ(SentenceNumberOfLine("12.Hello. World."), 12);
    EXPECT_EQ(SentenceNumberOfLine("3.1.4"), 3);
    EXPECT_EQ(SentenceNumberOfLine("本课已听写完成"), 0);
    EXPECT_EQ(SentenceNumberOfLine(""), 0);
}

}  // namespace rules_test
}  // namespace dictation
