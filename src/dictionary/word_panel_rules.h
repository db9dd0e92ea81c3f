// Pure rules of the word panel: the parts of a phrase and the name of an inflected form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dictionary {

// A phrase is a text with a blank or a "-" (the hyphen wins). Its parts: the text before
// the first separator, the text up to the next one, and everything after that (the third
// part keeps any further separators). pos1, pos2: 1-based positions of the two separators
// (pos2 0 when there is no second one).
struct PhraseParts {
    char separator = ' ';
    int pos1 = 0, pos2 = 0;
    std::vector<std::string> parts;  // two or three
};
std::optional<PhraseParts> SplitPhrase(std::string_view text);

// The name of form F of a word whose meaning is `meaning`, as the inflection line shows it
// after "（": "过去式/过去分词：", "复数：" and so on; "" when no ending matches.
std::string InflectionName(std::string_view form, std::string_view meaning);

// Whether the inflection line is shown: the form differs from the headword but for case.
bool ShowsInflection(std::string_view form, std::string_view headWord);

}  // namespace dictionary
