#include "dictation/spelling_rules.h"

#include <algorithm>

#include "base/text.h"
#include "dictation/typing_rules.h"

namespace dictation {

bool IsSpellingLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

namespace {

char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; }

}  // namespace

std::string SpellingLetters(std::string_view text) {
    std::string letters;
    for (char c : text)
        if (IsSpellingLetter(char16_t(static_cast<unsigned char>(c)))) letters += char(Lower(char16_t(c)));
    return letters;
}

std::string MaskedSentence(std::string_view sentence) {
    std::string out(sentence);
    for (char& c : out)
        if (IsSpellingLetter(char16_t(static_cast<unsigned char>(c)))) c = '_';
    return out;
}

SpellingCheck CheckSpelling(std::string_view typed, std::string_view sentence) {
    const std::string senLetters = SpellingLetters(sentence);
    // Full-width letters typed count as the letters they stand for.
    const std::u16string t = base::ToUtf16(FoldTyped(typed)), s = base::ToUtf16(sentence);
    SpellingCheck r;
    std::string typedLetters;
    r.typedWrongAt = int(t.size()) + 1;
    for (size_t j = 0; j < t.size(); ++j) {
        if (IsSpellingLetter(t[j])) typedLetters += char(Lower(t[j]));
        const size_t k = typedLetters.size();
        if (k > 0 && (k > senLetters.size() || typedLetters[k - 1] != senLetters[k - 1])) {
            r.typedWrongAt = int(j) + 1;
            break;
        }
    }
    r.sentenceWrongAt = int(s.size()) + 1;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!IsSpellingLetter(s[i])) continue;
        ++r.lettersMatched;
        const size_t k = size_t(r.lettersMatched);
        if (k > typedLetters.size() || typedLetters[k - 1] != senLetters[k - 1]) {
            r.sentenceWrongAt = int(i) + 1;
            break;
        }
    }
    r.right = typedLetters == senLetters;
    return r;
}

std::string NextLetterText(std::string_view typed, std::string_view sentence) {
    const SpellingCheck c = CheckSpelling(typed, sentence);
    const std::u16string cut = base::ToUtf16(typed).substr(0, size_t(c.typedWrongAt - 1));
    const int n = std::min(int(cut.size()) + 1, base::Len(sentence));
    return base::Left(sentence, n);
}

WordSpan WordAround(std::string_view text, int pos) {
    const std::u16string t = base::ToUtf16(text);
    const int len = int(t.size());
    WordSpan w;
    w.end = len + 1;
    for (int i = std::max(pos, 1); i <= len; ++i) {
        if (!IsSpellingLetter(t[size_t(i - 1)])) {
            w.end = i;
            break;
        }
    }
    for (int i = std::min(pos, len); i >= 1; --i) {
        if (!IsSpellingLetter(t[size_t(i - 1)])) {
            w.start = i;
            break;
        }
    }
    return w;
}

int LetterAtOrBefore(std::string_view text, int pos) {
    const std::u16string t = base::ToUtf16(text);
    for (int i = std::min(pos, int(t.size())); i >= 1; --i)
        if (IsSpellingLetter(t[size_t(i - 1)])) return i;
    return 1;
}

bool IsPieceCharacter(char16_t c) { return IsSpellingLetter(c) || c == u'-'; }

std::u16string_view NextPiece(std::u16string_view rest) {
    if (rest.empty()) return rest;
    const bool word = IsPieceCharacter(rest[0]);
    size_t i = 1;
    while (i < rest.size() && IsPieceCharacter(rest[i]) == word) ++i;
    return rest.substr(0, i);
}

}  // namespace dictation
