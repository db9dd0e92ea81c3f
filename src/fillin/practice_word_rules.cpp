#include "fillin/practice_word_rules.h"

namespace fillin {

int ChoosePracticeWord(int chosen, const std::vector<WordLabelFacts>& words) {
    const int count = int(words.size()) - 1;
    if (chosen > 0) return chosen;
    if (count < 1) return 0;
    for (int i = 1; i <= count; ++i)
        if (words[size_t(i)].keyColoured) return i;
    // The template stands first in the comparison, so a word no wider than "w" never wins.
    int best = 0;
    for (int i = 1; i <= count; ++i)
        if (words[size_t(i)].startsWithLetter && words[size_t(i)].width > words[size_t(best)].width) best = i;
    return best == 0 ? 1 : best;
}

}  // namespace fillin
