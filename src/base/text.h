#pragma once
// String helpers with the counting rules of the program's original language.
//
// Text is UTF-8 inside. Positions and lengths count UTF-16 code units, so a
// character above U+FFFF counts two, as it did in the original. Positions are
// 1-based. Each byte of malformed UTF-8 counts as one unit and is copied as is.
//
// Where the original raised an error (a start position below 1, a negative
// length) these helpers clamp instead, so every call is total:
//   Mid(s, start <= 0, n) starts at 1;  Mid with start beyond the end gives "";
//   a negative Mid length means "the rest";  Left/Right with n <= 0 give "".
// A cut that would split a character above U+FFFF keeps no half of it: a half
// at either edge becomes U+FFFD.
//
// Unit positions cost a walk from the start of the text, so Mid and InStr
// with a start are O(length). For long texts and single-character markers use
// ordinary byte search on std::string (exact in UTF-8); never walk a long
// text with Mid or InStr(start, ...) in a loop.
#include <string>
#include <string_view>
#include <vector>

namespace base {

inline constexpr std::string_view kCrLf = "\r\n";

// Number of UTF-16 code units.
int Len(std::string_view s);

std::string Mid(std::string_view s, int start, int length = -1);
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);

// 1-based unit position of the first match at or after `start`, 0 when none.
// An empty needle gives `start` (0 when the haystack is empty or start lies
// past its end + 1). A start below 1 counts as 1.
int InStr(std::string_view hay, std::string_view needle);
int InStr(int start, std::string_view hay, std::string_view needle);
// Last match lying wholly within the first `start` units (-1: the whole text).
// An empty needle gives `start` (the length for -1); start beyond the length gives 0.
int InStrRev(std::string_view hay, std::string_view needle, int start = -1);

// Blanks (U+0020) only; tabs and line breaks stay.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// ASCII, Latin-1, Greek, Cyrillic and full-width Latin letters change case.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Every non-overlapping occurrence, left to right; an empty `find` changes nothing.
std::string Replace(std::string_view s, std::string_view find, std::string_view with);

// An empty text gives no parts; an empty delimiter gives the text as one part.
std::vector<std::string> Split(std::string_view s, std::string_view delim);

// `n` blanks (none for n <= 0).
std::string Space(int n);
// The character with the given code point as UTF-8 (U+FFFD when invalid).
std::string ChrW(int codePoint);
// First UTF-16 code unit of the text, 0 for an empty text.
int AscW(std::string_view s);

// Conversions; malformed UTF-8 and lone surrogates become U+FFFD.
std::u16string ToUtf16(std::string_view s);
std::string FromUtf16(std::u16string_view s);
// Appends the code point as UTF-8 (U+FFFD for surrogates or out of range).
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace base
