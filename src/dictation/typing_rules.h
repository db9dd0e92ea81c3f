#pragma once
// The typing checks of the dictations as plain rules: what ends a typed word, when two
// forms of a word are the same, and where a typed word first goes wrong. Positions and
// lengths count UTF-16 code units, as the answer boxes do.
#include <string_view>

namespace dictation {

// " ", ",", ".", "?" or "!": typed after a word, it asks for the word to be checked.
bool IsTerminator(char c);
// The last character of the text is a terminator.
bool EndsWithTerminator(std::string_view text);
// The text without its last character (UTF-16 aware).
std::string_view DropLastCharacter(std::string_view text);

// The same word, letter case ignored.
bool SameWord(std::string_view a, std::string_view b);

// The first 1-based position of `typed` whose character differs from the one at the same
// position of `word` (case ignored; positions past the end of `word` always differ), or
// Len(typed) + 1 when none does.
int FirstWrongPosition(std::string_view typed, std::string_view word);

// Whether a terminator typed after `before` checks the word: `before` is at least as long
// as the dictionary form or as the surface form.
bool TerminatorChecks(std::string_view before, std::string_view surface, std::string_view headword);

}  // namespace dictation
