#pragma once
// The settings file "\SETTING\SetFile.dat": one line of 152 values, each followed by "/".
// These are its rules on plain text: finding the marks, taking a field, the three ways a
// field is read and the forms values are written in.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace app::settings {

inline constexpr int kFieldCount = 152;

// The positions of the "/" marks, counted from 1 as bytes of the text (a "/" never
// occurs inside a UTF-8 character); element k is mark k, element 0 is unused. 0: no
// such mark. Once a mark is missing every later one is too: a short or damaged text
// never lends an earlier field's text to a later field.
using SlashPositions = std::array<int, kFieldCount + 1>;
SlashPositions SetSlashPos(std::string_view text);

// Field k (0 to 151): the text before mark 1 for field 0, else the text between mark k
// and mark k+1. Nothing when its closing mark is missing. Text after mark 152 belongs
// to no field.
std::optional<std::string_view> Field(std::string_view text, const SlashPositions& marks, int k);

// Every field of `text`, a field the text lacks taken from `fallback` (the same layout).
std::array<std::string, kFieldCount> FieldsOrFallback(std::string_view text, std::string_view fallback);

// Read modes. A number: the leading number of the text, 0 when there is none.
double AsNumber(std::string_view field);
// A truth value: "True" or "False" as written, or a number (true unless 0); any other
// text gives nothing and the target keeps its value.
std::optional<bool> AsTruth(std::string_view field);
// A number for a whole-number variable: the leading number, halves to the even whole
// number; nothing when the variable cannot hold it (the target keeps its value).
std::optional<int> AsWhole(std::string_view field);
// Whether the whole text is one number (blanks around it allowed): "12", "-3.5", "1e2".
bool IsNumberText(std::string_view field);
// A colour: an RGB value 0 to &HFFFFFF as a whole number (halves to even); nothing for
// any other value, which a colour property refuses.
std::optional<long> ColourValue(double value);
// A colour field read as a whole number: the whole text must be a number.
std::optional<long> AsColour(std::string_view field);

// Written forms. Numbers with "." as the decimal point and a fraction only when there is
// one ("20", "-3", "10.5"); colours and font sizes are numbers too.
std::string NumberText(double value);
std::string TruthText(bool value);
// A text value: a "/" in it would end the field early and shift every later field, so it
// is written as the full-width "／".
std::string ValueText(std::string_view value);
// A date text (`FirstDay`, `LastDate`) with every "/" as "-".
std::string DateText(std::string_view value);

// The settings line: each value followed by "/". The values are taken as written forms.
std::string SettingsLine(const std::array<std::string, kFieldCount>& values);

}  // namespace app::settings
