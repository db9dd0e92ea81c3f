/*
 * Merges two edits of a lesson's text, "ours" and "theirs", against the text they started from.
 * MergeLessonText passes MergeRecords a callback that settles conflicting records through
 * MergeLessonRecord, which compares the three versions part by part. Only notes changed on both
 * sides are joined; another clash within a part refuses the merge. Without a merged text, the
 * result carries the most specific refusal that fits.
 */
#include "base/lesson_record_merge.h"

#include <array>
#include <cstddef>
#include <unordered_set>

#include "base/write_failure.h"

namespace base {
namespace {

constexpr std::size_t kFields = 6;
constexpr std::size_t kNote = 4;  // the fifth field
// The six fields, each with its closing "#", and what follows them as one part.
using Parts = std::array<std::string_view, kFields + 1>;

// "a#b#c#d#e#f#x*" gives "a#" to "f#" and then "x". The parts in order plus "*" are the record
// again, which MergeLessonRecord relies on. A record without the closing "*" or with fewer than
// six "#" gives nothing.
std::optional<Parts> PartsOf(std::string_view record) {
    if (!record.ends_with('*')) return std::nullopt;
    record.remove_suffix(1);
    Parts parts;
    std::size_t start = 0;
    for (std::size_t k = 0; k < kFields; ++k) {
        const std::size_t hash = record.find('#', start);
        if (hash == std::string_view::npos) return std::nullopt;
        parts[k] = record.substr(start, hash + 1 - start);
        start = hash + 1;
    }
    parts[kFields] = record.substr(start);
    return parts;
}

std::string NotesJoined(std::string_view theirs, std::string_view ours) {
    // Both parts end with their "#".
    theirs.remove_suffix(1);
    ours.remove_suffix(1);
    // The two notes differ here, so at most one is empty: a note cleared on one side gives way to
    // the other side's new text.
    if (ours.empty()) return std::string(theirs) + "#";
    if (theirs.empty()) return std::string(ours) + "#";
    return std::string(theirs) + std::string(kJoinedNotesSeparator) + std::string(ours) + "#";
}

// What names a record's sentence: its English and Chinese fields with their "#"; nothing
// for a record that has not both.
std::optional<std::string_view> SentenceOf(std::string_view record) {
    const std::size_t first = record.find('#');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = record.find('#', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    return record.substr(0, second + 1);
}

// Whether `theirs` holds a sentence and none of those of `read`.
bool NoSentenceReadLeft(std::string_view read, std::string_view theirs) {
    std::unordered_set<std::string_view> sentences;
    for (const std::string_view record : SplitAfter(read, "*"))
        if (const auto sentence = SentenceOf(record)) sentences.insert(*sentence);
    bool any = false;
    for (const std::string_view record : SplitAfter(theirs, "*")) {
        const auto sentence = SentenceOf(record);
        if (!sentence) continue;
        if (sentences.contains(*sentence)) return false;
        any = true;
    }
    // False when `theirs` holds no sentence, so an emptied text does not count as a replaced
    // lesson.
    return any;
}

}  // namespace

bool IsOtherSentence(std::string_view was, std::string_view record) {
    const auto b = PartsOf(was), r = PartsOf(record);
    // Both fields must differ: a correction to just one of them leaves it the same sentence.
    return b && r && (*b)[0] != (*r)[0] && (*b)[1] != (*r)[1];
}

std::optional<std::string> MergeLessonRecord(std::optional<std::string_view> base, std::string_view ours,
                                             std::string_view theirs) {
    if (!base) return std::nullopt;
    const auto b = PartsOf(*base), o = PartsOf(ours), t = PartsOf(theirs);
    if (!b || !o || !t) return std::nullopt;
    // Otherwise our changed fields could end up attached to a different sentence.
    if (ours != *base && IsOtherSentence(*base, theirs)) return std::nullopt;
    std::string merged;
    for (std::size_t k = 0; k <= kFields; ++k) {
        const std::string_view was = (*b)[k], mine = (*o)[k], other = (*t)[k];
        // With "a#" before, "b#" in ours and "a#" in theirs, the next branch takes "b#".
        if (mine == was || mine == other) merged += other;
        else if (other == was) merged += mine;
        else if (k == kNote) merged += NotesJoined(other, mine);
        else return std::nullopt;
    }
    return merged + "*";
}

LessonMerge MergeLessonText(const MergeBase& base, std::string_view ours, std::string_view theirs) {
    bool sentenceReplaced = false;
    const RecordConflict conflict = [&](std::optional<std::string_view> was, std::string_view mine,
                                        std::string_view other) {
        auto merged = MergeLessonRecord(was, mine, other);
        if (!merged && was && IsOtherSentence(*was, other)) sentenceReplaced = true;
        return merged;
    };
    LessonMerge out;
    out.text = MergeRecords(base, ours, theirs, conflict);
    if (out.text) return out;
    // Tested first, since a lesson replaced whole can set sentenceReplaced too.
    if (base.text && NoSentenceReadLeft(*base.text, theirs)) out.refusal = kErrorLessonReplaced;
    else if (sentenceReplaced) out.refusal = kErrorSentenceReplaced;
    else out.refusal = kErrorChangedOnDisk;
    return out;
}

}  // namespace base
