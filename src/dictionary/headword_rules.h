// Turning an inflected form into a dictionary headword: strip a known ending and try
// a fixed list of stems against the dictionary; the first stem it holds wins.
//
// The word panel and the editing dialogs use the same table except for the first two
// stems of "ed": the panel tries w-2 before w-1, the dialogs w-1 before w-2 (so that
// "hoped" gives "hop" on the panel and "hope" in the dialogs when both are entries).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_text.h"

namespace dictionary {

enum class StemOrder { WordPanel, EditingDialogs };

// The stems to try for `word`, in order. Endings are matched with their case
// ("ing", "er", "est", "s", "ed"); a stem that would drop more characters than the
// word has is left out. Empty when no ending applies.
std::vector<std::string> StemCandidates(std::string_view word, StemOrder order);

struct StemHit {
    std::string candidate;  // the stem as built from the word
    EntrySpan entry;        // the first entry that holds it
};

// The first candidate stem that the dictionary holds; nullopt when none does.
// Only the ending rules: the word itself is not looked up.
std::optional<StemHit> FindStem(const DictionaryText& words, std::string_view word, StemOrder order);

}  // namespace dictionary
