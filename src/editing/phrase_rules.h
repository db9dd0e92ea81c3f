#pragma once
// The add-phrase dialog's marking: the first "[" and the first "]" of the sentence's text
// enclose a phrase of at most three words, which becomes one word token.
#include <string>
#include <string_view>
#include <variant>

namespace editing {

struct MarkedPhrase {
    std::string before, phrase, after;
};
// The marking cut into its three parts, or the message that refuses it.
std::variant<MarkedPhrase, std::string_view> ReadPhraseMarking(std::string_view marked);
// The phrase as one word token: surface and headword both the phrase as typed.
std::string PhraseToken(std::string_view phrase);

}  // namespace editing
