#pragma once
// Three-way merges of a document text the program changed with the same file as another
// program left it: `base` is the text the program's memory was built from, `ours` what
// it now wants to write, `theirs` what is on disk now.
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

// Both sides' changes of `base`, record by record (see SplitAfter; by default the records
// are those of RecordMarkOf): nothing when they cannot both be applied, that is when a
// side changed a record the other side changed too, or removed it, differently. Records
// inserted at one place by both sides are all kept: the part both inserted alike once,
// then theirs, then ours.
//
// With `resolve`, a record both sides changed (each side's run of changes there replacing
// as many records as it covers) is given to it with its base and each side's version; what
// it gives stands for the record, nothing leaves the conflict.
using RecordResolver =
    std::function<std::optional<std::string>(std::string_view base, std::string_view ours, std::string_view theirs)>;
std::optional<std::string> MergeRecords(std::string_view base, std::string_view ours, std::string_view theirs,
                                        std::string_view separators = {}, const RecordResolver& resolve = {});

// A "*"-separated set of keys ("*21*24*"): the keys on disk, with those this side added
// since `base` and without those it removed, in the order on disk, the added ones after.
std::string MergeKeySet(std::string_view base, std::string_view ours, std::string_view theirs);

// A "/"-separated line of settings fields: every field this side changed since `base`
// as it now stands, every other field as on disk. When the three do not hold the same
// number of fields, nothing can be matched and ours is the line.
std::string MergeFields(std::string_view base, std::string_view ours, std::string_view theirs);

}  // namespace base
