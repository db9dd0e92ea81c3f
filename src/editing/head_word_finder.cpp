/*
 * Finds a word's dictionary spelling by direct lookup first and by stem second, falling back to
 * the input, so FindHeadWord has a result for every word.
 */
#include "editing/head_word_finder.h"

#include "dictionary/headword_rules.h"

namespace editing {

std::optional<std::string> LookHeadWord(std::string_view candidate, const dictionary::DictionaryText& words) {
    return words.FoundForm(candidate);
}

std::string FindHeadWord(std::string_view word, const dictionary::DictionaryText& words) {
    if (auto direct = LookHeadWord(word, words)) return *direct;
    if (auto stem = dictionary::FindStem(words, word, dictionary::StemOrder::EditingDialogs)) {
        // Cut from the dictionary's own text, so the entry's spelling is returned.
        return words.Text().substr(stem->entry.start, stem->candidate.size());
    }
    return std::string(word);
}

}  // namespace editing
