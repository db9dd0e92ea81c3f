// English text to the token string a lesson record stores as its English field.
//
//   "^" token "^" token "^" ... "^"
//   word token:       surface "$" headword "$$$$$"   (no key mark)
//   separator token:  a run of non-letters, as written
//
// Letters are the 52 ASCII letters; everything else (digits, blanks, punctuation,
// apostrophes, hyphens, line breaks, accented, full-width and Chinese characters)
// separates. Neighbouring words that the dictionary holds as one entry become one
// word token (two words, then three), and again after headwords are known for
// inflected two-word phrases ("looked at" -> "look at").
#pragma once

#include <string>
#include <string_view>

#include "dictionary/dictionary_text.h"

namespace editing {

// Every text gives a token string; the dictionary is only read. The text is taken
// as it is: callers keep the format's reserved characters out of it first
// (content::CleanFieldText).
std::string EncodeSentence(std::string_view english, const dictionary::DictionaryText& words);

// The name the split and add-phrase dialogs know the encoder by.
inline std::string EncodeSen(std::string_view english, const dictionary::DictionaryText& words) {
    return EncodeSentence(english, words);
}

}  // namespace editing
