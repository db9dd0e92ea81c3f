/*
 * Splits a phrase at its separators and picks the Chinese label for an inflected form by its
 * ending. The functions keep no state and work on the text alone; a case without an answer comes
 * back as nullopt or an empty string.
 */
#include "dictionary/word_panel_rules.h"

#include "dictionary/dictionary_text.h"

namespace dictionary {

namespace {

// The ending holds at the end of the form or before a blank.
bool HasEnding(std::string_view form, std::string_view ending) {
    const std::string withBlank = std::string(ending) + " ";
    if (form.find(withBlank) != std::string_view::npos) return true;
    return form.size() >= ending.size() && form.substr(form.size() - ending.size()) == ending;
}

}  // namespace

std::optional<PhraseParts> SplitPhrase(std::string_view text) {
    PhraseParts p;
    if (text.find('-') != std::string_view::npos) {
        p.separator = '-';
    } else if (text.find(' ') == std::string_view::npos) {
        return std::nullopt;
    }
    // One of the branches above has made sure that the separator occurs, so first is a real index.
    // For "well-to-do", first is 4 and second is 7, which gives pos1 5, pos2 8 and the parts
    // "well", "to" and "do".
    const size_t first = text.find(p.separator);
    const size_t second = text.find(p.separator, first + 1);
    p.pos1 = static_cast<int>(first) + 1;
    p.pos2 = second == std::string_view::npos ? 0 : static_cast<int>(second) + 1;
    p.parts.emplace_back(text.substr(0, first));
    if (second == std::string_view::npos) {
        p.parts.emplace_back(text.substr(first + 1));
    } else {
        p.parts.emplace_back(text.substr(first + 1, second - first - 1));
        p.parts.emplace_back(text.substr(second + 1));
    }
    return p;
}

std::string InflectionName(std::string_view form, std::string_view meaning) {
    std::string name;
    // The tests run in turn and a later match overwrites an earlier one: "goes going" matches "s",
    // then "ing", and ends as the participle.
    if (HasEnding(form, "d")) name = "过去式/过去分词：";
    if (HasEnding(form, "s")) {
        const bool both = meaning.find('v') != std::string_view::npos && meaning.find('n') != std::string_view::npos;
        if (meaning.starts_with("v")) {
            name = both ? "第三人称单数/复数：" : "第三人称单数：";
        } else {
            name = both ? "复数/第三人称单数：" : "复数：";
        }
    }
    if (HasEnding(form, "ing")) name = "现在分词：";
    if (HasEnding(form, "er")) name = "比较级：";
    if (HasEnding(form, "est")) name = "最高级：";
    return name;
}

bool ShowsInflection(std::string_view form, std::string_view headWord) { return FoldCase(form) != FoldCase(headWord); }

}  // namespace dictionary
