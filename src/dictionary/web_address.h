// The search address of a web dictionary for a word.
#pragma once

#include <string>
#include <string_view>

namespace dictionary {

inline constexpr int kWebDictionaryCount = 4;

// The word in UTF-8 with every byte outside A-Z, a-z, 0-9 and "-._~" written as %XX, so
// the word can never change what the address opens.
std::string PercentEncode(std::string_view word);

// Dictionary dicIndex (0 to 3) at `site`: 0 and 2 the root address then the word, 1 and 3
// the site with their query. "" for another index or an empty site.
std::string WebDictionaryAddress(int dicIndex, std::string_view site, std::string_view word);

// The site of a dictionary when the settings store holds none.
std::string_view DefaultWebDictionarySite(int dicIndex);

}  // namespace dictionary
