#include "base/lesson_record_merge.h"

#include <array>
#include <cstddef>

namespace base {
namespace {

constexpr std::size_t kFields = 6;
constexpr std::size_t kNote = 4;  // the fifth field
// The six fields, each with its closing "#", and what follows them as one part.
using Parts = std::array<std::string_view, kFields + 1>;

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
    if (ours.empty()) return std::string(theirs) + "#";
    if (theirs.empty()) return std::string(ours) + "#";
    return std::string(theirs) + std::string(kJoinedNotesSeparator) + std::string(ours) + "#";
}

}  // namespace

std::optional<std::string> MergeLessonRecord(std::optional<std::string_view> base, std::string_view ours,
                                             std::string_view theirs) {
    if (!base) return std::nullopt;
    const auto b = PartsOf(*base), o = PartsOf(ours), t = PartsOf(theirs);
    if (!b || !o || !t) return std::nullopt;
    std::string merged;
    for (std::size_t k = 0; k <= kFields; ++k) {
        const std::string_view was = (*b)[k], mine = (*o)[k], other = (*t)[k];
        if (mine == was || mine == other) merged += other;
        else if (other == was) merged += mine;
        else if (k == kNote) merged += NotesJoined(other, mine);
        else return std::nullopt;
    }
    return merged + "*";
}

}  // namespace base
