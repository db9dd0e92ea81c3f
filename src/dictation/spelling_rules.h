#pragma once
// Free spelling's check as plain rules: only the letters a to z count, of either case, on
// both sides; spaces, punctuation, digits and every other character are ignored. Positions
// count UTF-16 code units, 1-based, as the boxes do.
#include <string>
#include <string_view>

namespace dictation {

// A character whose lower-case form lies between "a" and "z".
bool IsSpellingLetter(char16_t c);

// The letters of a text, lower-cased, in order.
std::string SpellingLetters(std::string_view text);

// The sentence with every letter replaced by "_".
std::string MaskedSentence(std::string_view sentence);

struct SpellingCheck {
    bool right = false;       // the typed letters are exactly the sentence's
    int typedWrongAt = 1;     // position in the typed text of its first wrong letter; one past its end when none
    int sentenceWrongAt = 1;  // position in the sentence of its first letter not matched; one past its end when all are
    int lettersMatched = 0;   // letter index reached when that position was found
};
SpellingCheck CheckSpelling(std::string_view typed, std::string_view sentence);

// The next-letter step: the typed text up to its first wrong letter, and one character
// more of the sentence (with the sentence's own case, spaces and punctuation).
std::string NextLetterText(std::string_view typed, std::string_view sentence);

// The word of letters around 1-based position `pos` of `text`: the first non-letter at or
// after it (end) and the last non-letter at or before it (start, 0 when none). The word is
// the text strictly between them; empty when start + 1 >= end.
struct WordSpan {
    int start = 0, end = 0;
};
WordSpan WordAround(std::string_view text, int pos);
// The position of the nearest letter at or before `pos` (1 when there is none).
int LetterAtOrBefore(std::string_view text, int pos);

// The pieces free spelling's layout measures: runs of word characters (letters and "-")
// and runs of every other character, in order; an empty sentence is one empty piece.
bool IsPieceCharacter(char16_t c);
std::u16string_view NextPiece(std::u16string_view rest);

}  // namespace dictation
