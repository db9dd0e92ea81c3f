// The rules of the settings line: its marks and fields, the read modes and the written forms.
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "app/settings_fields.h"

namespace app::settings {
namespace settings_file_test {

// Checks how one line of text becomes numbered fields and back again. SetSlashPos turns a text
// into a table of mark positions, and Field cuts one field out of the text with that table, so
// both calls must be given the same text. FieldsOrFallback builds a full set of fields from a text
// plus a second text that fills its gaps. SettingsLine goes the other way, and the last test joins
// the two directions. The tests share no state.
std::string Repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Positions count from 1, so the "/" after "a" is at 2 and the adjacent pair after "bc" at 5 and
// 6. A 0 means the text has no such mark, which cannot be mistaken for a real position.
TEST(SettingsMarks, FindsEachMarkAfterThePreviousOne) {
    const SlashPositions marks = SetSlashPos("a/bc//d/");
    EXPECT_EQ(marks[1], 2);
    EXPECT_EQ(marks[2], 5);
    EXPECT_EQ(marks[3], 6);
    EXPECT_EQ(marks[4], 8);
    EXPECT_EQ(marks[5], 0);
    EXPECT_EQ(marks[kFieldCount], 0);
}

TEST(SettingsMarks, StopAtTheHundredFiftySecond) {
    // There are 200 marks for a table that ends at entry 152. The k-th "/" stands at position 2k,
    // so the last entry must be 304 and the 48 marks after it are ignored.
    const std::string text = Repeat("x/", 200);
    const SlashPositions marks = SetSlashPos(text);
    EXPECT_EQ(marks[kFieldCount], 2 * kFieldCount);
}

TEST(SettingsFields, AreTheTextsBetweenMarks) {
    const std::string text = "10/abc//中文/";
    // Field k lies between marks k and k + 1, and field 0 starts at the beginning of the text.
    // Marks 5 and 6 enclose nothing, so field 2 is present but empty, which is different from the
    // nullopt of a field that is not there.
    const SlashPositions marks = SetSlashPos(text);
    const struct {
        int k;
        std::optional<std::string_view> field;
    } cases[] = {
        {0, "10"},           {1, "abc"},         {2, ""},
        {3, "中文"},         {4, std::nullopt},  // its closing mark is missing
        {151, std::nullopt}, {-1, std::nullopt}, {152, std::nullopt},
    };
    // Index 151 is a valid field number without marks here, while -1 and 152 lie outside the
    // range. All three must give nullopt.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(Field(text, marks, c.k), c.field);
    }
}

TEST(SettingsFields, NoTextHasNoField) {
    const SlashPositions marks = SetSlashPos("");
    for (int k : {0, 1, 151}) EXPECT_EQ(Field("", marks, k), std::nullopt) << k;
    // A text without any mark has no field 0 either: its end is no mark.
    EXPECT_EQ(Field("12", SetSlashPos("12"), 0), std::nullopt);
}

TEST(SettingsFields, TextAfterTheLastMarkBelongsToNoField) {
    std::string text;
    for (int k = 0; k < kFieldCount; ++k) text += std::to_string(k) + "/";
    // The tail has marks of its own, but the 152 before it have already filled the table, so
    // "{tail}" can neither become a field nor shift one.
    const std::string withTail = text + "\r\n{tail}/more/";
    const SlashPositions marks = SetSlashPos(withTail);
    EXPECT_EQ(Field(withTail, marks, 151), "151");
    EXPECT_EQ(Field(withTail, marks, 0), "0");
    EXPECT_EQ(FieldsOrFallback(withTail, "")[151], "151");
}

// A short text lends nothing of its own to the fields past its last mark: they come
// from the fallback, and never from an earlier field of the text.
TEST(SettingsFields, FieldsAShortTextLacksComeFromTheFallback) {
    const std::string& defaults = DefaultSettingsText();
    // Three marks give fields 0 to 2. Fields 3 to 151 must equal those of the default text at the
    // same index.
    const auto fields = FieldsOrFallback("7/8/9/", defaults);
    const auto fallback = FieldsOrFallback(defaults, "");
    EXPECT_EQ(fields[0], "7");
    EXPECT_EQ(fields[2], "9");
    for (int k = 3; k < kFieldCount; ++k) EXPECT_EQ(fields[std::size_t(k)], fallback[std::size_t(k)]) << k;
}

TEST(SettingsFields, TheDefaultTextHasEveryField) {
    const std::string& defaults = DefaultSettingsText();
    const SlashPositions marks = SetSlashPos(defaults);
    // With positions counted from 1, a mark on the last byte has a position equal to the size of
    // the text.
    EXPECT_EQ(marks[kFieldCount], int(defaults.size())) << "the line ends with its 152nd mark";
    for (int k = 0; k < kFieldCount; ++k) EXPECT_TRUE(Field(defaults, marks, k)) << k;
    const auto fields = FieldsOrFallback(defaults, "");
    EXPECT_EQ(fields[0], "2");    // node 2: lesson 1 of the first course
    EXPECT_EQ(fields[2], "1");    // full-text mode
    EXPECT_EQ(fields[9], "1");    // a read count
    EXPECT_EQ(fields[10], "10");  // no interval
    EXPECT_EQ(fields[33], "2");   // the default engine
    EXPECT_EQ(fields[87], "16777215");
    EXPECT_EQ(fields[92], "新宋体");
    EXPECT_EQ(fields[93], "18");
    EXPECT_EQ(fields[151], "0");
}

TEST(SettingsReadModes, NumberIsTheLeadingNumber) {
    const struct {
        const char* text;
        double number;
    } cases[] = {{"20", 20}, {"-3", -3}, {"10.5", 10.5}, {"", 0}, {"abc", 0}, {"12abc", 12}, {"True", 0}, {" 7", 7}};
    // Leading blanks are skipped and reading stops at the first character that is no part of a
    // number, so "12abc" gives 12. A text without a leading number gives 0 and no error, so this
    // result alone cannot tell "abc" from "0".
    for (const auto& c : cases) EXPECT_EQ(AsNumber(c.text), c.number) << c.text;
}

TEST(SettingsReadModes, TruthIsTrueFalseOrANumber) {
    const struct {
        const char* text;
        std::optional<bool> truth;
    } cases[] = {
        {"True", true},      {"False", false},      {"1", true},          {"-1", true},
        {"0", false},        {"0.0", false},        {"2.5", true},        {" 1 ", true},
        {"", std::nullopt},  {"yes", std::nullopt}, {"1a", std::nullopt}, {"TRUEx", std::nullopt},
        {"-", std::nullopt}, {".", std::nullopt},   {"1e", std::nullopt}, {"1e2", true},
    };
    // Stricter than AsNumber: the whole text must be a truth word or a number, apart from blanks
    // around it. "1a" and the unfinished "1e" therefore give nullopt, while "1e2" is 100 and so
    // true.
    for (const auto& c : cases) EXPECT_EQ(AsTruth(c.text), c.truth) << '"' << c.text << '"';
}

TEST(SettingsWrittenForms, NumbersTruthsTextsAndDates) {
    EXPECT_EQ(NumberText(20), "20");
    EXPECT_EQ(NumberText(-3), "-3");
    EXPECT_EQ(NumberText(10.5), "10.5");
    EXPECT_EQ(NumberText(255.75), "255.75");
    EXPECT_EQ(NumberText(16777215), "16777215");
    EXPECT_EQ(TruthText(true), "True");
    EXPECT_EQ(TruthText(false), "False");
    // A plain "/" inside a value would be read back as a mark and shift the fields after it, so it
    // is written as the full-width "／".
    EXPECT_EQ(ValueText("[自建]a/b"), "[自建]a／b");
    EXPECT_EQ(ValueText("plain"), "plain");
    EXPECT_EQ(DateText("2024/5/6"), "2024-5-6");
}

// 152 awkward values written and read back: each comes back as written, a "/" as "／".
TEST(SettingsLine, RoundTripsAwkwardValues) {
    std::array<std::string, kFieldCount> values;
    const std::string samples[] = {
        "",    "0",  "-12",  "3.25",       "-0.5",     "新宋体", "[自建]课本1", "Times New Roman",
        "a/b", "//", "True", "中文：，。", "\\path\\", "1E+16",  "x#y*z"};
    // The 15 samples repeat over the 152 fields, so field 150 is "" and field 151 is "0".
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = samples[k % std::size(samples)];
    const std::string line = SettingsLine(values);
    // Without this closing mark the last field would be read as missing.
    EXPECT_EQ(line.back(), '/');
    const auto back = FieldsOrFallback(line, "");
    for (std::size_t k = 0; k < values.size(); ++k) {
        std::string expected = values[k];
        // The search restarts from the front after each replacement. It ends because "／" contains
        // no "/" byte; "//" takes two passes and becomes "／／".
        for (std::size_t at; (at = expected.find('/')) != std::string::npos;) expected.replace(at, 1, "／");
        EXPECT_EQ(back[k], expected) << k;
    }
}

}  // namespace settings_file_test
}  // namespace app::settings
