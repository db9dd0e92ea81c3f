// The headword of a word typed into an editing dialog: the form under which the
// dictionary lists it, found directly or by undoing an inflection. Reads the
// dictionary, never changes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dictionary/dictionary_text.h"

namespace editing {

// The candidate in the spelling of the first entry that holds it; nullopt when no
// entry does.
std::optional<std::string> LookHeadWord(std::string_view candidate, const dictionary::DictionaryText& words);

// The word itself when it is an entry, else the first stem of its ending rule that is
// one (dialog order), else the word exactly as given.
std::string FindHeadWord(std::string_view word, const dictionary::DictionaryText& words);

}  // namespace editing
