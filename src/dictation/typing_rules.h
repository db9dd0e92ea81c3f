#pragma once
// The typing checks of the dictations as plain rules: what ends a typed word, when two
// forms of a word are the same, and where a typed word first goes wrong. Positions and
// lengths count UTF-16 code units, as the answer boxes do.
#include <string>
#include <string_view>

namespace dictation {

// What the learner typed, as every answer check compares it: a Chinese input method in
// full-width mode types U+FF01 to U+FF5E for "!" to "~" and U+3000 for the space, and
// curly quotes stand for "'" and '"'. Each folds to its ASCII character, one UTF-16 unit
// to one, so a position in the folded text is the same position in the box, which keeps
// what was typed. Other characters stay.
std::string FoldTyped(std::string_view text);
// One typed character (a KeyPress code) folded the same way.
int FoldTypedKey(int keyAscii);

// " ", ",", ".", "?" or "!": typed after a word, it asks for the word to be checked.
bool IsTerminator(char c);
// The last character of the text is a terminator, once folded.
bool EndsWithTerminator(std::string_view text);
// The text without its last character (UTF-16 aware).
std::string_view DropLastCharacter(std::string_view text);

// The same word once both are folded, letter case ignored.
bool SameWord(std::string_view a, std::string_view b);

// The first 1-based position of `typed` whose character differs from the one at the same
// position of `word` (both folded, case ignored; positions past the end of `word` always
// differ), or Len(typed) + 1 when none does.
int FirstWrongPosition(std::string_view typed, std::string_view word);
// `typed` is `word` or its beginning, as the checks compare them: a learner still on the way.
bool BeginsWord(std::string_view typed, std::string_view word);

// Whether a terminator typed after `before` checks the word: `before` is at least as long
// as the dictionary form or as the surface form.
bool TerminatorChecks(std::string_view before, std::string_view surface, std::string_view headword);

}  // namespace dictation
