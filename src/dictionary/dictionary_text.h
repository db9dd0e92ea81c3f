// The word dictionary held in memory: one text of entries with an index beside it.
//
//   text:   "$" entry "$" entry ... "$" entry "$"
//   entry:  headword "[" phonetic "]" meaning
//
// A lookup of word w finds the first place in the text where "$" w "[" stands,
// letter case ignored (ASCII letters). The index answers exactly what that plain
// search answers, also for texts that break the grammar, and is kept right by every
// append and in-place edit made through this class.
//
// Positions are 1-based byte offsets into the UTF-8 text, as the program's lookups
// report them (the markers "$", "[" and "]" are ASCII, so byte search is exact).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dictionary {

// The meaning a word gets when it is added because the dictionary lacked it.
inline constexpr std::string_view kUnknownMeaning = "暂无解释";

// Where the entry found by a lookup lies.
struct EntrySpan {
    std::size_t start = 0;  // position of the entry's opening "$"; 0 = not found
    std::size_t end = 0;    // position of the next "$" (the text's length + 1 when none follows)
    bool Found() const { return start > 0; }
    bool operator==(const EntrySpan&) const = default;
};

// The three fields of an entry text (from its "$" up to the next "$").
struct EntryFields {
    std::string headWord;
    std::string phonetic;
    std::string meaning;
};
// Headword: up to the first "["; phonetic: from there to the first "]" after it;
// meaning: the rest. An entry without "]" has everything after "[" as phonetic and
// no meaning; one without "[" is all headword.
EntryFields SplitEntry(std::string_view entryText);

// A word may be added only when it keeps the text's grammar: not empty and free of
// "$", "[", "]" and line breaks.
bool IsAppendableWord(std::string_view word);

// ASCII letters folded to lower case, every other byte unchanged (length preserved).
std::string FoldCase(std::string_view s);

class DictionaryText {
public:
    DictionaryText() = default;
    explicit DictionaryText(std::string text);

    void Assign(std::string text);
    const std::string& Text() const { return text_; }

    // The first entry whose headword is `word`, case ignored, through the index.
    EntrySpan Find(std::string_view word) const;
    // The same answer by a plain search from the start of the text.
    EntrySpan FindLinear(std::string_view word) const;
    bool Contains(std::string_view word) const { return Find(word).Found(); }

    // The text between the "$" and the "[" of the first match: the word in the
    // dictionary's own spelling; nullopt when not found.
    std::optional<std::string> FoundForm(std::string_view word) const;

    // The entry text of a span (from its "$" up to, not including, the next "$").
    std::string_view EntryText(EntrySpan span) const;

    // Appends headword "[" phonetic "]" meaning as the last entry. Refuses (false)
    // anything that would break the grammar. A text that lacks its final "$" gets one
    // first, so that the previous last entry stays whole and the new one is found.
    bool AppendEntry(std::string_view headWord, std::string_view phonetic, std::string_view meaning);

    // In-place edit: `length` bytes from 1-based `position` become `with`.
    void Replace(std::size_t position, std::size_t length, std::string_view with);

private:
    void RebuildIndex();
    std::optional<std::uint64_t> SegmentKey(std::uint32_t ordinal) const;
    std::size_t SegmentEnd(std::uint32_t ordinal) const;
    std::string_view SegmentHeadWord(std::uint32_t ordinal) const;

    std::string text_;
    // Byte offset of every "$" in the text, in order: each opens one segment.
    std::vector<std::uint32_t> starts_;
    // Hash of a folded headword -> the lowest segment ordinal whose headword has that
    // hash. A lookup checks the headword found and falls back to the plain search when
    // two headwords share a hash.
    std::unordered_map<std::uint64_t, std::uint32_t> first_;
};

}  // namespace dictionary
