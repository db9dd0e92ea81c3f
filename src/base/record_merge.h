#pragma once
// Three-way merges of a document text the program changed with the same file as another
// program left it: `base` is the text the program's memory was built from, `ours` what
// it now wants to write, `theirs` what is on disk now.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// The text cut into records, each ending just after one of `separators` (the last one
// may end without). Joined again they give the text back exactly.
std::vector<std::string_view> SplitAfter(std::string_view text, std::string_view separators);

// The mark between the records of a text of the program's record files, which every such
// text opens with: "*" in lessons, notebooks and key sets, "$" between dictionary entries,
// "^" in course lists and results files; a line end for any other text.
char RecordMarkOf(std::string_view text);

// The hash by which merges tell texts and records apart.
std::uint64_t TextHash(std::string_view text);

// Texts up to this size are kept whole as a merge's base; of a longer one (a dictionary, a
// key set) only its records' hashes are kept. A lesson's or notebook's text is kept whole
// at any size: a record both sides changed is merged field by field against what it was.
inline constexpr std::size_t kBaseTextKept = 64 * 1024;

// What a merge needs of its base: which records it had and in what order (each kept record
// of the base is in ours or in theirs, so its hash is enough), and the whole text's hash;
// the text itself only when it is small.
struct MergeBase {
    std::size_t size = 0;
    std::uint64_t hash = 0;
    std::string separators;  // what cut the records; empty for an empty text
    std::vector<std::uint64_t> records;
    std::optional<std::string> text;

    bool Is(std::string_view other) const { return other.size() == size && TextHash(other) == hash; }
};
// By default the records are those of RecordMarkOf.
MergeBase MakeMergeBase(std::string_view text, std::string_view separators = {}, std::size_t keptUpTo = kBaseTextKept);

// What becomes of a record that both sides changed: given the record as the base had it
// (when the base text was kept), as ours and as theirs have it, the record to write, or
// nothing to refuse the merge.
using RecordConflict = std::function<std::optional<std::string>(std::optional<std::string_view> base,
                                                                std::string_view ours, std::string_view theirs)>;

// Both sides' changes of `base`, record by record (see SplitAfter; by default the records
// are those of RecordMarkOf): nothing when they cannot both be applied, that is when a
// side changed a record the other side changed too, or removed it, differently (unless
// `conflict` settles a record both changed). Records inserted at one place by both sides
// are all kept: the part both inserted alike once, then theirs, then ours. A record that
// lacks its closing mark (the last of a text edited by hand) gets it when another follows.
// The search for what each side changed gives up beyond kMaxRecordEdits records inserted
// and removed, within a memory bound that does not grow with the texts.
inline constexpr std::size_t kMaxRecordEdits = 4000;
std::optional<std::string> MergeRecords(const MergeBase& base, std::string_view ours, std::string_view theirs,
                                        const RecordConflict& conflict = {});
std::optional<std::string> MergeRecords(std::string_view base, std::string_view ours, std::string_view theirs,
                                        std::string_view separators = {}, const RecordConflict& conflict = {});

// A "*"-separated set of keys ("*21*24*"): the keys on disk, with those this side added
// since `base` and without those it removed, in the order on disk, the added ones after.
std::string MergeKeySet(std::string_view base, std::string_view ours, std::string_view theirs);
std::string MergeKeySet(const MergeBase& base, std::string_view ours, std::string_view theirs);

// A "/"-separated line of settings fields: every field this side changed since `base`
// as it now stands, every other field as on disk. When the three do not hold the same
// number of fields, nothing can be matched and ours is the line.
std::string MergeFields(std::string_view base, std::string_view ours, std::string_view theirs);

}  // namespace base
