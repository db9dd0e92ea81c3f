/*
 * Builds possible base forms of an inflected word and looks them up in the dictionary. The ending
 * picks a stem table, each row becomes a candidate, and lookup follows row order, so that order
 * decides which headword wins.
 */
#include "dictionary/headword_rules.h"

#include "base/text.h"

namespace dictionary {

namespace {

bool EndsWith(std::string_view s, std::string_view ending) {
    return s.size() >= ending.size() && s.substr(s.size() - ending.size()) == ending;
}

// One stem: the word without its last `drop` characters, then `add`.
struct Stem {
    int drop;
    const char* add;
};

}  // namespace

std::vector<std::string> StemCandidates(std::string_view word, StemOrder order) {
    std::vector<Stem> stems;
    // Only the first matching ending applies. "running" gives "runn", "runne", then "run", where
    // dropping four also removes the doubled consonant.
    if (EndsWith(word, "ing")) {
        stems = {{3, ""}, {3, "e"}, {4, ""}};
    } else if (EndsWith(word, "er")) {
        stems = {{2, ""}, {2, "e"}, {3, "y"}, {3, ""}};
    } else if (EndsWith(word, "est")) {
        stems = {{3, ""}, {2, ""}, {4, "y"}};
    } else if (EndsWith(word, "s")) {
        stems = {{1, ""}, {2, ""}, {3, "y"}};
    } else if (EndsWith(word, "ed")) {
        if (order == StemOrder::WordPanel) {
            stems = {{2, ""}, {1, ""}, {3, "y"}, {3, ""}};
        } else {
            stems = {{1, ""}, {2, ""}, {3, "y"}, {3, ""}};
        }
    }
    const int length = base::Len(word);
    std::vector<std::string> out;
    for (const Stem& s : stems) {
        // A drop equal to the length passes: "ing" itself yields "" and "e", and only the
        // four-character drop is skipped.
        if (s.drop > length) continue;
        out.push_back(base::Left(word, length - s.drop) + s.add);
    }
    return out;
}

std::optional<StemHit> FindStem(const DictionaryText& words, std::string_view word, StemOrder order) {
    for (const std::string& candidate : StemCandidates(word, order)) {
        EntrySpan span = words.Find(candidate);
        if (span.Found()) return StemHit{candidate, span};
    }
    return std::nullopt;
}

}  // namespace dictionary
