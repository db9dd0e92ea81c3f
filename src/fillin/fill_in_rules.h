#pragma once
// The pure rules of word fill-in: the check of a typed answer and the banner's wording.
#include <optional>
#include <string>
#include <string_view>

namespace fillin {

inline constexpr std::string_view kEnterNextLesson = "进入下一课", kBackToFirstWord = "返回首词";

// The answer `typed` for the word the sentence shows as `sentenceForm`, headword `headword`,
// compared as the dictations compare answers (folded, case ignored). Positions count
// UTF-16 units from 1.
struct AnswerCheck {
    bool solved = false;            // the sentence's form or the headword
    std::optional<int> firstWrong;  // at full length, not solved and not the headword's beginning:
                                    // where it departs from the headword
    std::optional<int> cutTo;       // longer than the sentence's form and not the headword's beginning: its length
};
AnswerCheck CheckAnswer(std::string_view typed, std::string_view sentenceForm, std::string_view headword);

// Word-in-sentence study's copy: the copy without its last character when that is a
// terminator (" ", ",", ".", "?", "!", or their full-width forms) and the copy is longer
// than the word; else nothing.
std::optional<std::string> CopyWithoutTerminator(std::string_view copy, std::string_view word);

// The text of the result banner for a word completed by `fillSource`: with a next key word,
// at the last one (naming `endAction`), or in a lesson without key words.
std::string FillInBannerText(int fillSource, bool nextKeyWord, bool lessonHasKeyWords, std::string_view endAction);

// How far a label of height `inner` stands below the top of one of height `outer` to be
// centred on it: each height rounded to whole twips and halved by integer division.
double CentredOffset(double outer, double inner);

}  // namespace fillin
