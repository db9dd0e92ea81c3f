// Fuzz target for the three-way record merge. The input is a base text, then (after NUL
// bytes) ours and theirs. A merge, when it gives one, cuts into records as the readers cut
// it, each record closed but perhaps the last; and every record that a side added or kept
// is in it, unless the other side removed it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/record_merge.h"
#include "fuzz_input.h"

namespace {

// A record without its mark; of a line, without its line end, which the merge closes an
// unclosed line with.
std::string_view Bare(std::string_view record, std::string_view separators) {
    if (record.empty() || separators.find(record.back()) == std::string_view::npos) return record;
    record.remove_suffix(1);
    if (separators == "\n" && record.ends_with('\r')) record.remove_suffix(1);
    return record;
}

// How many times each record (without its mark) stands in the text.
std::map<std::string_view, int> Counts(std::string_view text, std::string_view separators) {
    std::map<std::string_view, int> counts;
    for (const std::string_view record : base::SplitAfter(text, separators)) ++counts[Bare(record, separators)];
    return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pieces = fuzz::Pieces(fuzz::AsText(data, size), 3);
    if (pieces.size() < 3) return 0;
    const std::string_view base = pieces[0], ours = pieces[1], theirs = pieces[2];
    const auto merged = base::MergeRecords(base, ours, theirs);
    if (!merged) return 0;
    const char mark = base::RecordMarkOf(!base.empty() ? base : !ours.empty() ? ours : theirs);
    const std::string separators(1, mark);
    // Records stay apart: only the last may lack its mark.
    const auto records = base::SplitAfter(*merged, separators);
    for (std::size_t r = 0; r + 1 < records.size(); ++r) FUZZ_REQUIRE(records[r].back() == mark);
    const auto b = Counts(base, separators), o = Counts(ours, separators), t = Counts(theirs, separators),
               m = Counts(*merged, separators);
    const auto count = [](const std::map<std::string_view, int>& c, std::string_view record) {
        const auto it = c.find(record);
        return it == c.end() ? 0 : it->second;
    };
    for (const auto* side : {&o, &t})
        for (const auto& [record, n] : *side) {
            // Added by a side: as often as it added it.
            FUZZ_REQUIRE(count(m, record) >= n - count(b, record));
            // Once in the base and once on each side: neither removed it.
            if (n == 1 && count(b, record) == 1 && count(o, record) == 1 && count(t, record) == 1)
                FUZZ_REQUIRE(count(m, record) >= 1);
        }
    return 0;
}
