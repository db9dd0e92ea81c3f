/*
 * Joins the given strings as they are, with no trimming or escaping, and reads no window state:
 * the callers pass in what is shown.
 */
#include "reading/clipboard_texts.h"

namespace reading {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

// Number "1.", English "Hi." and both flags on give "1.Hi.", the Chinese line and an empty line;
// no space is put after the number.
std::string FullTextCopy(const std::vector<SentenceTexts>& sentences, bool chineseLines, bool numbers) {
    std::string text;
    for (const SentenceTexts& s : sentences) {
        if (numbers) text += s.number;
        text += s.english;
        text += kLineEnd;
        if (chineseLines) {
            text += s.chinese;
            text += kLineEnd;
        }
        text += kLineEnd;
    }
    return text;
}

// No line end closes the text, so an empty note leaves it ending in the CR LF after the Chinese.
std::string SentenceCopy(std::string_view english, std::string_view chinese, std::string_view note, bool chineseShown) {
    std::string text(english);
    if (!chineseShown) return text;
    text += kLineEnd;
    text += chinese;
    text += kLineEnd;
    text += note;
    return text;
}

std::string ChineseCopy(const std::vector<SentenceTexts>& sentences, bool numbers) {
    std::string text;
    for (const SentenceTexts& s : sentences) {
        if (numbers) text += s.number;
        text += s.chinese;
        text += kLineEnd;
        text += kLineEnd;
    }
    return text;
}

}  // namespace reading
