#include "editing/sentence_encoder.h"

#include <vector>

#include "editing/head_word_finder.h"

namespace editing {

namespace {

struct Token {
    std::string text;
    std::string head;
    bool word = false;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Alternating runs of letters and non-letters; an empty text is one empty separator.
// Bytes of multi-byte characters are never letters, so cutting bytes is exact.
std::vector<Token> CutIntoRuns(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool letters = IsLetter(text[i]);
        std::size_t j = i + 1;
        while (j < text.size() && IsLetter(text[j]) == letters) ++j;
        tokens.push_back({std::string(text.substr(i, j - i)), {}, letters});
        i = j;
    }
    if (tokens.empty()) tokens.push_back({});
    return tokens;
}

void Empty(Token& t) { t = Token{}; }

// For every window of `width` tokens, left to right: when the joined field of the
// window is an entry, the first token takes the joined texts (and, when joining
// headwords, the joined headwords) and the others are emptied.
enum class JoinBy { Surface, HeadWord };

void JoinWindows(std::vector<Token>& tokens, std::size_t width, JoinBy by, const dictionary::DictionaryText& words) {
    if (tokens.size() < width) return;
    for (std::size_t i = 0; i + width <= tokens.size(); ++i) {
        std::string joined;
        for (std::size_t k = i; k < i + width; ++k) joined += by == JoinBy::Surface ? tokens[k].text : tokens[k].head;
        if (!words.Contains(joined)) continue;
        if (by == JoinBy::HeadWord) {
            std::string surface;
            for (std::size_t k = i; k < i + width; ++k) surface += tokens[k].text;
            tokens[i].text = std::move(surface);
            tokens[i].head = std::move(joined);
        } else {
            tokens[i].text = std::move(joined);
        }
        for (std::size_t k = i + 1; k < i + width; ++k) Empty(tokens[k]);
    }
}

}  // namespace

std::string EncodeSentence(std::string_view english, const dictionary::DictionaryText& words) {
    std::vector<Token> tokens = CutIntoRuns(english);
    JoinWindows(tokens, 3, JoinBy::Surface, words);
    JoinWindows(tokens, 5, JoinBy::Surface, words);
    for (Token& t : tokens) t.head = t.word ? FindHeadWord(t.text, words) : t.text;
    JoinWindows(tokens, 3, JoinBy::HeadWord, words);

    std::string body;
    for (const Token& t : tokens) {
        if (t.word) {
            body.append("^").append(t.text).append("$").append(t.head).append("$$$$$^");
        } else {
            body.append(t.text);
        }
    }
    // The record opens and closes with a mark.
    std::string out(body.empty() || body.front() != '^' ? "^" : "");
    out += body;
    if (out.back() != '^') out += '^';
    return out;
}

}  // namespace editing
