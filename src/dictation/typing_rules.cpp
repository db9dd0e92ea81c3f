#include "dictation/typing_rules.h"

#include <string>

#include "base/text.h"

namespace dictation {
namespace {

char16_t LowerUnit(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; }

}  // namespace

bool IsTerminator(char c) { return c == ' ' || c == ',' || c == '.' || c == '?' || c == '!'; }

bool EndsWithTerminator(std::string_view text) { return !text.empty() && IsTerminator(text.back()); }

std::string_view DropLastCharacter(std::string_view text) {
    if (text.empty()) return text;
    size_t end = text.size() - 1;
    // Step back over the continuation bytes of a UTF-8 character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

bool SameWord(std::string_view a, std::string_view b) { return base::LCase(a) == base::LCase(b); }

int FirstWrongPosition(std::string_view typed, std::string_view word) {
    const std::u16string t = base::ToUtf16(typed), w = base::ToUtf16(word);
    for (size_t i = 0; i < t.size(); ++i) {
        if (i >= w.size() || LowerUnit(t[i]) != LowerUnit(w[i])) return int(i) + 1;
    }
    return int(t.size()) + 1;
}

bool TerminatorChecks(std::string_view before, std::string_view surface, std::string_view headword) {
    const int n = base::Len(before);
    return n >= base::Len(headword) || n >= base::Len(surface);
}

}  // namespace dictation
