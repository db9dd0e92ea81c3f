#pragma once
// The pure rules of the practice word: which word of the sentence is practised, and the
// walks over the lesson's full-text word labels that step it from key word to key word.
#include <optional>
#include <vector>

namespace fillin {

// What the choice reads of word label i of the sentence (element 0 is the template, which
// shows the letter "w" in the sentence font).
struct WordLabelFacts {
    bool keyColoured = false;       // its fore colour differs from the template's
    bool startsWithLetter = false;  // its first character, lower-cased, lies in a..z
    double width = 0;
};

// The practice word: `chosen` when above 0, else the first key-coloured word, else the
// first of the widest words that begin with a letter and are wider than the template,
// else word 1. `words` holds the template and the sentence's words (size n + 1); a
// sentence without words gives 0.
int ChoosePracticeWord(int chosen, const std::vector<WordLabelFacts>& words);

// Key-word walks over the full-text labels 1..n, where `isKey(i)` tells label i shows a key
// word: the first key word after `from` (from + 1 on), or before it. Nothing when the walk
// reaches an end of the labels without meeting one.
template <class IsKey>
std::optional<int> NextKeyWordAfter(int from, int labelCount, IsKey isKey) {
    for (int i = from + 1; i <= labelCount; ++i)
        if (isKey(i)) return i;
    return std::nullopt;
}
template <class IsKey>
std::optional<int> KeyWordBefore(int from, IsKey isKey) {
    for (int i = from - 1; i >= 1; --i)
        if (isKey(i)) return i;
    return std::nullopt;
}

}  // namespace fillin
