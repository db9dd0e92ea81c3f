/*
 * Cuts a sentence at its first "[" and first "]" into three parts, or returns the message that
 * tells the learner what is wrong, and builds the token a phrase is stored as.
 */
#include "editing/phrase_rules.h"

#include <algorithm>

namespace editing {

std::variant<MarkedPhrase, std::string_view> ReadPhraseMarking(std::string_view t) {
    const size_t p = t.find('['), q = t.find(']');
    if (p == std::string_view::npos) return "请在需要添加的词组前面输入“[”";
    if (q == std::string_view::npos) return "请在需要添加的词组后面输入“]”";
    // Since the first of each mark counts, "a] [b]" ends here although a proper pair follows.
    if (q < p) return "“]”需要在“[”之后，请把词组放在“[”和“]”之间";
    if (q == p + 1) return "“[”和“]”之间没有词组";
    if (t[p + 1] == ' ') return "“[”之后不能有空格";
    if (t[q - 1] == ' ') return "“]”之前不能有空格";
    const std::string_view phrase = t.substr(p + 1, q - p - 1);
    // Blanks are counted, not words: two blanks make three words and pass, and a doubled blank
    // counts twice.
    if (std::count(phrase.begin(), phrase.end(), ' ') > 2) return "添加词组中的单词不能大于3个";
    return MarkedPhrase{std::string(t.substr(0, p)), std::string(phrase), std::string(t.substr(q + 1))};
}

std::string PhraseToken(std::string_view phrase) {
    std::string token(phrase);
    token += '$';
    token += phrase;
    token += "$$$$$";
    return token;
}

}  // namespace editing
