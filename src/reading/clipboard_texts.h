#pragma once
// The texts the copy commands put on the clipboard, built from the lesson's sentences.
#include <string>
#include <string_view>
#include <vector>

namespace reading {

struct SentenceTexts {
    std::string number;  // "1." ...
    std::string english;
    std::string chinese;
};

// The whole lesson: per sentence its number when shown, the English, the Chinese line when
// shown, each line closed by CR LF and an empty line after the sentence.
std::string FullTextCopy(const std::vector<SentenceTexts>& sentences, bool chineseLines, bool numbers);
// One sentence: the English alone, or the English, its Chinese and its note on three lines.
std::string SentenceCopy(std::string_view english, std::string_view chinese, std::string_view note, bool chineseShown);
// The Chinese of the whole lesson, numbered when numbers are shown, an empty line after each.
std::string ChineseCopy(const std::vector<SentenceTexts>& sentences, bool numbers);

}  // namespace reading
