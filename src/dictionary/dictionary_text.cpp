/*
 * Keeps the dictionary as one string of "$headword[phonetic]meaning" entries, with an index for
 * finding a headword in any ASCII case. starts_ holds the offset of each "$" in ascending order,
 * and first_ maps a headword's folded hash to the lowest ordinal in starts_ that has it. Assign
 * builds both from scratch; AppendEntry goes through Replace, which edits the text and repairs the
 * two where it can. Offsets inside are 0-based, while the positions in an EntrySpan and those
 * Replace takes are 1-based.
 */
#include "dictionary/dictionary_text.h"

#include <algorithm>
#include <cstring>

namespace dictionary {

namespace {

constexpr char kEntryMark = '$';
constexpr char kPhoneticOpen = '[';
constexpr char kPhoneticClose = ']';

// Folds A to Z alone, whatever the locale. Bytes from 0x80 up pass unchanged, so multi-byte UTF-8
// characters stay intact and folding never alters a length.
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool FoldEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i])) return false;
    }
    return true;
}

// FNV-1a over the folded bytes.
std::uint64_t FoldedHash(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : s) {
        // Without the cast, a byte from 0x80 up would sign-extend into the upper bits of h where
        // char is signed.
        h ^= static_cast<unsigned char>(Fold(c));
        h *= 1099511628211ull;
    }
    return h;
}

// The result counts from the start of s, not from `from`. A start at or past the end gives npos,
// so callers may step to p + 1 after a match on the last byte.
std::size_t FindByte(std::string_view s, char c, std::size_t from) {
    if (from >= s.size()) return std::string_view::npos;
    const void* p = std::memchr(s.data() + from, c, s.size() - from);
    return p ? static_cast<std::size_t>(static_cast<const char*>(p) - s.data()) : std::string_view::npos;
}

// Appends the offsets of the marks in [from, to), ascending. The text is cut only at its end, so
// the offsets hold for the whole text.
void CollectMarks(std::string_view text, std::size_t from, std::size_t to, std::vector<std::uint32_t>& out) {
    std::string_view part = text.substr(0, to);
    for (std::size_t p = FindByte(part, kEntryMark, from); p != std::string_view::npos;
         p = FindByte(part, kEntryMark, p + 1)) {
        out.push_back(static_cast<std::uint32_t>(p));
    }
}

}  // namespace

std::string FoldCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Fold(c);
    return out;
}

// Takes an entry with or without its leading "$": "$cat[x]y" gives "cat", "x" and "y". Without "["
// all of it is the headword; without a closing "]" the rest is the phonetic and the meaning stays
// empty. Brackets after the first "]" belong to the meaning.
EntryFields SplitEntry(std::string_view entryText) {
    std::string_view e = entryText;
    if (!e.empty() && e.front() == kEntryMark) e.remove_prefix(1);
    EntryFields fields;
    std::size_t open = e.find(kPhoneticOpen);
    if (open == std::string_view::npos) {
        fields.headWord = e;
        return fields;
    }
    fields.headWord = e.substr(0, open);
    std::size_t close = e.find(kPhoneticClose, open + 1);
    if (close == std::string_view::npos) {
        fields.phonetic = e.substr(open + 1);
        return fields;
    }
    fields.phonetic = e.substr(open + 1, close - open - 1);
    fields.meaning = e.substr(close + 1);
    return fields;
}

// A "$" or "[" inside a headword would end it early when the text is split again, so such a word
// must not enter the text.
bool IsAppendableWord(std::string_view word) {
    return !word.empty() && word.find_first_of("$[]\r\n") == std::string_view::npos;
}

DictionaryText::DictionaryText(std::string text) { Assign(std::move(text)); }

void DictionaryText::Assign(std::string text) {
    text_ = std::move(text);
    RebuildIndex();
}

// The last segment has no following "$" and runs to the end of the text.
std::size_t DictionaryText::SegmentEnd(std::uint32_t ordinal) const {
    return ordinal + 1 < starts_.size() ? starts_[ordinal + 1] : text_.size();
}

// The view points into text_ and holds only until the text changes. A segment without "[" gives an
// empty view, just as an empty headword does; SegmentKey tells the two apart.
std::string_view DictionaryText::SegmentHeadWord(std::uint32_t ordinal) const {
    std::string_view segment(text_.data() + starts_[ordinal] + 1, SegmentEnd(ordinal) - starts_[ordinal] - 1);
    std::size_t open = segment.find(kPhoneticOpen);
    return open == std::string_view::npos ? std::string_view() : segment.substr(0, open);
}

// No key for a segment without "[", such as the empty one after the "$" that closes the text; it
// therefore never enters first_.
std::optional<std::uint64_t> DictionaryText::SegmentKey(std::uint32_t ordinal) const {
    std::string_view segment(text_.data() + starts_[ordinal] + 1, SegmentEnd(ordinal) - starts_[ordinal] - 1);
    std::size_t open = segment.find(kPhoneticOpen);
    if (open == std::string_view::npos) return std::nullopt;
    return FoldedHash(segment.substr(0, open));
}

void DictionaryText::RebuildIndex() {
    starts_.clear();
    first_.clear();
    CollectMarks(text_, 0, text_.size(), starts_);
    first_.reserve(starts_.size());
    for (std::uint32_t o = 0; o < starts_.size(); ++o) {
        // try_emplace keeps the ordinal already there, so of duplicate headwords the earliest
        // entry answers, as in FindLinear.
        if (auto key = SegmentKey(o)) first_.try_emplace(*key, o);
    }
}

EntrySpan DictionaryText::FindLinear(std::string_view word) const {
    const std::string_view text = text_;
    for (std::size_t p = FindByte(text, kEntryMark, 0); p != std::string_view::npos;
         p = FindByte(text, kEntryMark, p + 1)) {
        std::size_t after = p + 1 + word.size();
        // Checks the bound and the "[" first: a longer headword that merely begins with the word
        // is passed over, and the comparison below stays inside the text.
        if (after >= text.size() || text[after] != kPhoneticOpen) continue;
        if (!FoldEqual(text.substr(p + 1, word.size()), word)) continue;
        std::size_t next = FindByte(text, kEntryMark, p + 1);
        return {p + 1, next == std::string_view::npos ? text.size() + 1 : next + 1};
    }
    return {};
}

EntrySpan DictionaryText::Find(std::string_view word) const {
    // A key holding a marker can match across or inside entries: only the plain
    // search knows those answers.
    if (word.find_first_of("$[") != std::string_view::npos) return FindLinear(word);
    auto it = first_.find(FoldedHash(word));
    // Equal folded headwords have equal hashes, so a missing hash proves that no entry has the
    // word.
    if (it == first_.end()) return {};
    std::uint32_t o = it->second;
    if (!FoldEqual(SegmentHeadWord(o), word)) return FindLinear(word);  // two headwords share a hash
    // In "$a[]x$b[]y$" the word "b" has its "$" at offset 5 and the next at 10, giving the span 6
    // to 11. Without a next "$" the end is the text size plus 1.
    return {starts_[o] + 1u, SegmentEnd(o) + 1};
}

std::optional<std::string> DictionaryText::FoundForm(std::string_view word) const {
    EntrySpan span = Find(word);
    if (!span.Found()) return std::nullopt;
    // The 1-based position of "$" is also the 0-based offset of the byte after it, so this copies
    // the headword in its stored spelling.
    return text_.substr(span.start, word.size());
}

// Includes the entry's own "$" but not the next one: the span 6 to 11 gives offsets 5 to 10. A
// span beyond the text gives an empty view.
std::string_view DictionaryText::EntryText(EntrySpan span) const {
    if (!span.Found() || span.start > text_.size()) return {};
    std::size_t from = span.start - 1;
    std::size_t to = std::min(std::max(span.end, span.start) - 1, text_.size());
    return std::string_view(text_).substr(from, to - from);
}

// Refuses, with the text unchanged, whatever would break the entry apart. A phonetic may hold "[",
// since SplitEntry ends it at the first "]".
bool DictionaryText::AppendEntry(std::string_view headWord, std::string_view phonetic, std::string_view meaning) {
    if (!IsAppendableWord(headWord)) return false;
    if (phonetic.find_first_of("$]") != std::string_view::npos) return false;
    if (meaning.find(kEntryMark) != std::string_view::npos) return false;
    std::string addition;
    // Neighbouring entries share one "$", so a mark is added only when the text does not already
    // end with one.
    if (text_.empty() || text_.back() != kEntryMark) addition += kEntryMark;
    addition.append(headWord).append(1, kPhoneticOpen).append(phonetic).append(1, kPhoneticClose);
    addition.append(meaning).append(1, kEntryMark);
    Replace(text_.size() + 1, 0, addition);
    return true;
}

// Position 0 counts as 1, a position past the end appends, and a length past the end is cut.
void DictionaryText::Replace(std::size_t position, std::size_t length, std::string_view with) {
    const std::size_t a = std::min(position == 0 ? 0 : position - 1, text_.size());
    const std::size_t b = a + std::min(length, text_.size() - a);

    // The segments the edit can change: the one running into the edited bytes and
    // every one whose "$" lies inside them. Later segments only move.
    auto lo = std::lower_bound(starts_.begin(), starts_.end(), a);
    auto hi = std::lower_bound(starts_.begin(), starts_.end(), b);
    if (hi < lo) hi = lo;
    // Steps back one segment, because the edited bytes may belong to the headword or meaning of
    // the one before.
    const std::size_t i0 = lo == starts_.begin() ? 0 : static_cast<std::size_t>(lo - starts_.begin()) - 1;
    const std::size_t i1 = static_cast<std::size_t>(hi - starts_.begin());
    const std::size_t oldCount = i1 - i0;
    const bool atEnd = i1 == starts_.size();
    // With no "$" before the edit, the region starts at 0 so that marks arising in the leading
    // bytes are found too.
    const std::size_t regionStart = lo == starts_.begin() ? 0 : starts_[i0];
    const std::size_t regionEnd = atEnd ? text_.size() : starts_[i1];

    std::vector<std::optional<std::uint64_t>> oldKeys;
    // The old keys must be taken before the text changes, since they are hashed from its bytes.
    for (std::size_t o = i0; o < i1; ++o) oldKeys.push_back(SegmentKey(static_cast<std::uint32_t>(o)));

    text_.replace(a, b - a, with);
    const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(with.size()) - static_cast<std::ptrdiff_t>(b - a);

    std::vector<std::uint32_t> fresh;
    // Appending "b[]y$" to "$a[]x$" has the region 5 to 6, which becomes 5 to 11. Its marks are 5
    // and 10, so one old segment without a key becomes two, the first keyed "b".
    CollectMarks(text_, regionStart, static_cast<std::size_t>(static_cast<std::ptrdiff_t>(regionEnd) + delta), fresh);
    const std::size_t newCount = fresh.size();
    for (std::size_t o = i1; o < starts_.size(); ++o) {
        starts_[o] = static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(starts_[o]) + delta);
    }
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(i0), starts_.begin() + static_cast<std::ptrdiff_t>(i1));
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(i0), fresh.begin(), fresh.end());

    // Ordinals after the region shift when the number of segments changes: only an
    // edit at the end of the text can then be indexed in place.
    if (newCount != oldCount && !atEnd) {
        RebuildIndex();
        return;
    }
    std::vector<std::optional<std::uint64_t>> newKeys;
    for (std::size_t j = 0; j < newCount; ++j) newKeys.push_back(SegmentKey(static_cast<std::uint32_t>(i0 + j)));

    for (std::size_t j = 0; j < oldCount; ++j) {
        if (!oldKeys[j] || (j < newCount && newKeys[j] == oldKeys[j])) continue;
        auto it = first_.find(*oldKeys[j]);
        // If first_ names an earlier entry instead, that one still answers for the headword and
        // nothing has to change.
        if (it != first_.end() && it->second == i0 + j) {
            // The first entry of that headword changed: the next one is not known here.
            RebuildIndex();
            return;
        }
    }
    for (std::size_t j = 0; j < newCount; ++j) {
        if (!newKeys[j] || (j < oldCount && newKeys[j] == oldKeys[j])) continue;
        const auto o = static_cast<std::uint32_t>(i0 + j);
        auto [it, inserted] = first_.try_emplace(*newKeys[j], o);
        // An edited entry can take a headword that a later entry already has; the lower ordinal
        // must win to keep the first-entry rule.
        if (!inserted && o < it->second) it->second = o;
    }
}

}  // namespace dictionary
