/*
 * Folding maps full-width and curly characters to ASCII one UTF-16 unit at a time, and the
 * comparisons run on that folded text in lower case. SameWord compares whole words, while
 * BeginsWord is built on the position FirstWrongPosition returns. The terminator tests work on the
 * last character alone or on lengths alone, so they need no lower-casing.
 */
#include "dictation/typing_rules.h"

#include <string>

#include "base/text.h"

namespace dictation {
namespace {

constexpr char32_t kFullWidthFirst = 0xFF01, kFullWidthLast = 0xFF5E, kIdeographicSpace = 0x3000;

char32_t FoldCharacter(char32_t c) {
    // The two ranges run in parallel: U+FF21 is 0x20 past U+FF01, and 0x20 past "!" (0x21) is
    // 0x41, "A".
    if (c >= kFullWidthFirst && c <= kFullWidthLast) return c - kFullWidthFirst + U'!';
    switch (c) {
        case kIdeographicSpace: return U' ';
        case 0x2018:
        case 0x2019: return U'\'';  // ‘ ’
        case 0x201C:
        case 0x201D: return U'"';  // “ ”
        default: return c;
    }
}

}  // namespace

std::string FoldTyped(std::string_view text) {
    std::u16string units = base::ToUtf16(text);
    // Every character folded lies in the basic plane: a surrogate is never one of them.
    for (char16_t& u : units) u = char16_t(FoldCharacter(u));
    return base::FromUtf16(units);
}

namespace {

// The form the checks compare: folded, lower case.
std::string Compared(std::string_view text) { return base::LCase(FoldTyped(text)); }

}  // namespace

int FoldTypedKey(int keyAscii) { return keyAscii < 0 ? keyAscii : int(FoldCharacter(char32_t(keyAscii))); }

bool IsTerminator(char c) { return c == ' ' || c == ',' || c == '.' || c == '?' || c == '!'; }

bool EndsWithTerminator(std::string_view text) {
    // What DropLastCharacter leaves off is exactly the last character, so a three-byte "！" folds
    // to the single byte "!". Empty text gives an empty string, hence false.
    const std::string last = FoldTyped(text.substr(DropLastCharacter(text).size()));
    return last.size() == 1 && IsTerminator(last[0]);
}

std::string_view DropLastCharacter(std::string_view text) {
    if (text.empty()) return text;
    size_t end = text.size() - 1;
    // Step back over the continuation bytes of a UTF-8 character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

bool SameWord(std::string_view a, std::string_view b) { return Compared(a) == Compared(b); }

int FirstWrongPosition(std::string_view typed, std::string_view word) {
    const std::u16string t = base::ToUtf16(Compared(typed)), w = base::ToUtf16(Compared(word));
    for (size_t i = 0; i < t.size(); ++i) {
        // For "cart" against "car", i = 3 is past the word's end, so the result is 4.
        if (i >= w.size() || t[i] != w[i]) return int(i) + 1;
    }
    return int(t.size()) + 1;
}

bool BeginsWord(std::string_view typed, std::string_view word) {
    // "ca" against "cat" gives 3 > 2, true; an empty text gives 1 > 0, also true.
    return FirstWrongPosition(typed, word) > base::Len(typed);
}

bool TerminatorChecks(std::string_view before, std::string_view surface, std::string_view headword) {
    const int n = base::Len(before);
    return n >= base::Len(headword) || n >= base::Len(surface);
}

}  // namespace dictation
