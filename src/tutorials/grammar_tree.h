#pragma once
// The grammar tutorial's fixed tree: 21 topics with their items, and the rules that turn a
// node into the name of its text and the name into the text's file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tutorials {

struct GrammarTopic {
    std::string_view caption;
    std::vector<std::string_view> items;
};

// The topics in tree order; each caption is also the name of a file, exact to the character.
const std::vector<GrammarTopic>& GrammarTree();

inline constexpr int kGrammarTopicCount = 21;
inline constexpr int kGrammarItemCount = 198;
inline constexpr int kGrammarNodeCount = kGrammarTopicCount + kGrammarItemCount;
// The load's search looks at no more node indexes than these.
inline constexpr int kGrammarSearchLimit = 230;

// The name of a node from its full path ("代词\反身代词" gives "反身代词"): everything up to
// and including the first "\" removed; a path without "\" is its own name.
std::string GrammarName(std::string_view fullPath);

// The program path "\SETTING\Grammar\<name>.txt" of a name, or nothing when the name could
// not be a file of that folder (empty, a path, control characters, not UTF-8).
std::optional<std::string> GrammarFile(std::string_view name);

}  // namespace tutorials
