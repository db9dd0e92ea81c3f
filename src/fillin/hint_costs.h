#pragma once
// What a hint or a wrong word costs the sentence score in the dictations: chosen by the
// sentence's number of blanks, in three bands (5 or fewer, 6 to 10, more than 10), in
// practice and in test mode alike.
namespace fillin {

enum class HintCost {
    Letter,          // meaning, letters, reading or phonetic (F1 to F4): 3, 2, 1
    Word,            // the whole word (a first F5): 15, 10, 5
    Sentence,        // the whole sentence: 70, 50, 30
    WrongWord,       // a wrong word: 10, 5, 3
    EnglishSentence  // free spelling's English sentence: 10 in every band
};

int HintCostPoints(HintCost hint, int blankCount);

}  // namespace fillin
