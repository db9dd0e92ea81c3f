#pragma once
// Which sentence a full-text word label belongs to: the labels run in lesson order and
// each sentence closes with one end label whose caption begins with "#".
#include <functional>
#include <string_view>

namespace reading {

struct ClickedSentence {
    int sentence = 0;     // 1-based
    int endLabel = 0;     // the sentence's end label (T)
    int previousEnd = 0;  // the previous sentence's end label (P), 0 for the first sentence
};

// Sentences are counted by the same "begins with #" test that finds the end labels, so a
// record whose rest lost its closing "#" never names the wrong sentence.
ClickedSentence FindClickedSentence(const std::function<std::string_view(int)>& caption, int labelCount, int n);

// The label a right click looks up: a label that does not begin with a letter hands the
// click to one neighbour, the next label when it opens its sentence, else the previous one.
// Only one step is taken, so the result may still be no word (or the sentence's end label).
int LookUpLabel(const std::function<std::string_view(int)>& caption, int labelCount, int n);

}  // namespace reading
