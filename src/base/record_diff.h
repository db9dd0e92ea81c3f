#pragma once
// The records two texts share, in order: the longest run of pairs that a shortest edit
// script (records inserted and removed) keeps. Records are compared by 64-bit hashes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace base {

using RecordMatches = std::vector<std::pair<std::size_t, std::size_t>>;

// The pairs (i, j), a[i] == b[j], rising in both, that a shortest edit script from `a` to
// `b` keeps; nothing when that script needs more than `maxEdits` insertions and removals.
// Beyond the result, the search holds two arrays of about 2 * maxEdits positions, however
// long the texts and whether or not it gives up.
std::optional<RecordMatches> SharedRecords(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b,
                                           std::size_t maxEdits);

}  // namespace base
