#pragma once
// The records the editing dialogs make, as pure rules. Every text handed in is already
// free of the reserved marks (content::CleanFieldText) and every English is already encoded;
// the rules only put the fields together and keep the rest of the old record.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace editing {

inline constexpr std::string_view kNoChinese = "暂无中文";

// The new record of a custom book: English "#" Chinese "#0#0#######" ("暂无中文" for no Chinese).
std::string AddedRecord(std::string_view tokenString, std::string_view chinese);

// The sentence edit: the English and Chinese fields replaced, the old record kept from its
// second "#" on (times, note, flag, further fields, key-sentence mark, a notebook source).
// Nothing for a record with under two "#".
std::optional<std::string> EditedRecord(std::string_view record, std::string_view tokenString,
                                        std::string_view chinese);

// The split at a cut time: the first half keeps the old start and ends at the cut, the
// second starts at the cut and keeps the old end; both keep the old record from its fourth
// "#" on. A record without an end time ("0") gives two parts with its own times. Nothing
// for a record with under four "#".
struct SplitHalves {
    std::string tokens1, chinese1, tokens2, chinese2;
};
std::optional<std::pair<std::string, std::string>> SplitRecord(std::string_view record, const SplitHalves& halves,
                                                               std::string_view cutTime);

// The phrase: the English field replaced, the old record kept from its first "#" on.
// Nothing for a record without "#".
std::optional<std::string> WithEnglishField(std::string_view record, std::string_view tokenString);

// A time box: the whole text, blanks at its ends aside, a decimal number of seconds not
// below 0 ("12", "1.25", ".5"); nothing for anything else.
std::optional<double> ParseSeconds(std::string_view text);
// Seconds as a record stores them: the shortest decimal text of at most 15 digits ("12.345", "7").
std::string SecondsText(double seconds);
// Seconds as whole milliseconds, halves to even.
long long SecondsToMilliseconds(double seconds);

// Half a size in twips: rounded to a whole number, halves to even, then divided by 2
// dropping the remainder (the menus place a dialog by half sizes).
long long half(double twips);

}  // namespace editing
