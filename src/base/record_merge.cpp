#include "base/record_merge.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

namespace base {
namespace {

using Records = std::vector<std::string_view>;

// base[begin, end) replaced by the side's records [with, withEnd).
struct Hunk {
    std::size_t begin, end, with, withEnd;
    bool ours;
    bool Insertion() const { return begin == end; }
};

// Beyond this many records inserted and removed the two texts are taken as one change:
// the search would cost time and memory out of all proportion, and a merge of texts that
// far apart would hardly be one a learner meant.
constexpr std::ptrdiff_t kMaxEdits = 4000;

// Records of `a` and `b` that stay, as pairs of positions, in order (Myers's greedy
// search of the shortest edit script); nothing when more than kMaxEdits edits are needed.
std::optional<std::vector<std::pair<std::size_t, std::size_t>>> Matches(const Records& a, const Records& b,
                                                                        std::size_t from, std::size_t aEnd,
                                                                        std::size_t bEnd) {
    const auto n = static_cast<std::ptrdiff_t>(aEnd - from), m = static_cast<std::ptrdiff_t>(bEnd - from);
    const auto same = [&](std::ptrdiff_t x, std::ptrdiff_t y) { return a[from + x] == b[from + y]; };
    // trace[d][k + d]: the furthest x on diagonal k after d edits.
    std::vector<std::vector<std::ptrdiff_t>> trace;
    const auto at = [&](std::ptrdiff_t d, std::ptrdiff_t k) { return trace[d][k + d]; };
    for (std::ptrdiff_t d = 0;; ++d) {
        if (d > kMaxEdits) return std::nullopt;
        std::vector<std::ptrdiff_t> v(2 * d + 1);
        bool done = false;
        for (std::ptrdiff_t k = -d; k <= d; k += 2) {
            std::ptrdiff_t x = 0;
            if (d > 0) x = (k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1))) ? at(d - 1, k + 1)
                                                                                         : at(d - 1, k - 1) + 1;
            std::ptrdiff_t y = x - k;
            while (x < n && y < m && same(x, y)) ++x, ++y;
            v[k + d] = x;
            if (x >= n && y >= m) done = true;
        }
        trace.push_back(std::move(v));
        if (done) break;
    }
    std::vector<std::pair<std::size_t, std::size_t>> matches;
    std::ptrdiff_t x = n, y = m;
    for (auto d = static_cast<std::ptrdiff_t>(trace.size()) - 1; d > 0; --d) {
        const std::ptrdiff_t k = x - y;
        const bool down = k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1));
        const std::ptrdiff_t prevK = down ? k + 1 : k - 1;
        const std::ptrdiff_t prevX = at(d - 1, prevK), prevY = prevX - prevK;
        const std::ptrdiff_t midX = down ? prevX : prevX + 1, midY = down ? prevY + 1 : prevY;
        while (x > midX && y > midY) matches.emplace_back(from + --x, from + --y);
        x = prevX;
        y = prevY;
    }
    while (x > 0 && y > 0) matches.emplace_back(from + --x, from + --y);
    std::reverse(matches.begin(), matches.end());
    return matches;
}

// The changes that turn `base` into `side`; nothing when they are too many to find.
std::optional<std::vector<Hunk>> Changes(const Records& base, const Records& side, bool ours) {
    // What both begin and end with is cut off first: most changes are a few records.
    std::size_t head = 0;
    while (head < base.size() && head < side.size() && base[head] == side[head]) ++head;
    std::size_t baseEnd = base.size(), sideEnd = side.size();
    while (baseEnd > head && sideEnd > head && base[baseEnd - 1] == side[sideEnd - 1]) --baseEnd, --sideEnd;
    const auto matches = Matches(base, side, head, baseEnd, sideEnd);
    if (!matches) return std::nullopt;
    std::vector<Hunk> hunks;
    std::size_t i = head, j = head;
    const auto gapTo = [&](std::size_t bi, std::size_t sj) {
        if (bi > i || sj > j) hunks.push_back({i, bi, j, sj, ours});
        i = bi + 1;
        j = sj + 1;
    };
    for (const auto& [bi, sj] : *matches) gapTo(bi, sj);
    if (baseEnd > i || sideEnd > j) hunks.push_back({i, baseEnd, j, sideEnd, ours});
    return hunks;
}

bool Overlap(const Hunk& x, const Hunk& y) {
    if (x.Insertion() && y.Insertion()) return x.begin == y.begin;
    if (x.Insertion()) return y.begin < x.begin && x.begin < y.end;
    if (y.Insertion()) return x.begin < y.begin && y.begin < x.end;
    return x.begin < y.end && y.begin < x.end;
}

void Append(std::string& out, const Records& records, std::size_t begin, std::size_t end) {
    for (std::size_t r = begin; r < end; ++r) out += records[r];
}

// Base records [begin, end) as both sides changed them, record by record through `resolve`;
// nothing when a side's records there are not as many as the base's.
std::optional<std::string> Resolved(const Records& base, std::size_t begin, std::size_t end, std::string_view mine,
                                    std::string_view theirs, std::string_view separators,
                                    const RecordResolver& resolve) {
    const Records o = SplitAfter(mine, separators), t = SplitAfter(theirs, separators);
    if (!resolve || o.size() != end - begin || t.size() != end - begin) return std::nullopt;
    std::string out;
    for (std::size_t r = 0; r < o.size(); ++r) {
        const std::string_view was = base[begin + r];
        if (o[r] == t[r] || t[r] == was) out += o[r];
        else if (o[r] == was) out += t[r];
        else if (auto record = resolve(was, o[r], t[r])) out += *record;
        else return std::nullopt;
    }
    return out;
}

}  // namespace

std::vector<std::string_view> SplitAfter(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> records;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t at = text.find_first_of(separators, start);
        const std::size_t end = at == std::string_view::npos ? text.size() : at + 1;
        records.push_back(text.substr(start, end - start));
        start = end;
    }
    return records;
}

char RecordMarkOf(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && std::string_view("*$^").find(text[first]) != std::string_view::npos)
        return text[first];
    return '\n';
}

std::optional<std::string> MergeRecords(std::string_view base, std::string_view ours, std::string_view theirs,
                                        std::string_view separators, const RecordResolver& resolve) {
    if (ours == theirs || theirs == base) return std::string(ours);
    if (ours == base) return std::string(theirs);
    const char mark = RecordMarkOf(!base.empty() ? base : !ours.empty() ? ours : theirs);
    if (separators.empty()) separators = std::string_view(&mark, 1);
    const Records b = SplitAfter(base, separators), o = SplitAfter(ours, separators),
                  t = SplitAfter(theirs, separators);
    auto hunks = Changes(b, o, true);
    const auto theirHunks = Changes(b, t, false);
    if (!hunks || !theirHunks) return std::nullopt;
    hunks->insert(hunks->end(), theirHunks->begin(), theirHunks->end());
    std::stable_sort(hunks->begin(), hunks->end(), [](const Hunk& x, const Hunk& y) {
        return x.begin != y.begin ? x.begin < y.begin : x.end < y.end;
    });
    std::string out;
    out.reserve(std::max(ours.size(), theirs.size()));
    std::size_t done = 0;  // base records up to here are in `out`
    for (std::size_t g = 0; g < hunks->size();) {
        // A group: the changes that overlap one another, of one side or both.
        std::size_t end = g + 1;
        while (end < hunks->size() &&
               std::any_of(hunks->begin() + g, hunks->begin() + end, [&](const Hunk& h) { return Overlap(h, (*hunks)[end]); }))
            ++end;
        std::size_t begin = (*hunks)[g].begin, baseEnd = begin;
        bool byOurs = false, byTheirs = false, onlyInsertions = true;
        for (std::size_t h = g; h < end; ++h) {
            baseEnd = std::max(baseEnd, (*hunks)[h].end);
            ((*hunks)[h].ours ? byOurs : byTheirs) = true;
            onlyInsertions = onlyInsertions && (*hunks)[h].Insertion();
        }
        Append(out, b, done, begin);
        // The group's base records as one side changed them.
        const auto asChangedBy = [&](bool side) {
            const Records& records = side ? o : t;
            std::string text;
            std::size_t at = begin;
            for (std::size_t h = g; h < end; ++h) {
                const Hunk& hunk = (*hunks)[h];
                if (hunk.ours != side) continue;
                Append(text, b, at, hunk.begin);
                Append(text, records, hunk.with, hunk.withEnd);
                at = hunk.end;
            }
            Append(text, b, at, baseEnd);
            return text;
        };
        if (byOurs && byTheirs && onlyInsertions) {
            // Both put records at one place: each side's are kept, what they share once.
            const Hunk& mine = (*hunks)[g].ours ? (*hunks)[g] : (*hunks)[g + 1];
            const Hunk& other = (*hunks)[g].ours ? (*hunks)[g + 1] : (*hunks)[g];
            std::size_t shared = 0;
            while (mine.with + shared < mine.withEnd && other.with + shared < other.withEnd &&
                   o[mine.with + shared] == t[other.with + shared])
                ++shared;
            Append(out, o, mine.with, mine.with + shared);
            Append(out, t, other.with + shared, other.withEnd);
            Append(out, o, mine.with + shared, mine.withEnd);
        } else if (byOurs && byTheirs) {
            const std::string mine = asChangedBy(true), other = asChangedBy(false);
            if (mine == other) out += mine;
            else if (auto both = Resolved(b, begin, baseEnd, mine, other, separators, resolve)) out += *both;
            else return std::nullopt;
        } else {
            out += asChangedBy(byOurs);
        }
        done = baseEnd;
        g = end;
    }
    Append(out, b, done, b.size());
    return out;
}

std::string MergeKeySet(std::string_view base, std::string_view ours, std::string_view theirs) {
    const auto keys = [](std::string_view text) {
        std::vector<std::string_view> found;
        for (std::string_view record : SplitAfter(text, "*")) {
            if (record.ends_with('*')) record.remove_suffix(1);
            if (!record.empty()) found.push_back(record);
        }
        return found;
    };
    const auto baseKeys = keys(base), ourKeys = keys(ours);
    const std::unordered_set<std::string_view> inBase(baseKeys.begin(), baseKeys.end()),
        inOurs(ourKeys.begin(), ourKeys.end());
    std::unordered_set<std::string_view> written;
    std::string out = "*";
    const auto add = [&](std::string_view key) {
        if (written.insert(key).second) out.append(key).push_back('*');
    };
    for (const std::string_view key : keys(theirs))
        if (!inBase.contains(key) || inOurs.contains(key)) add(key);
    for (const std::string_view key : ourKeys)
        if (!inBase.contains(key)) add(key);
    return out;
}

std::string MergeFields(std::string_view base, std::string_view ours, std::string_view theirs) {
    const Records b = SplitAfter(base, "/"), o = SplitAfter(ours, "/"), t = SplitAfter(theirs, "/");
    if (b.size() != o.size() || o.size() != t.size()) return std::string(ours);
    std::string out;
    for (std::size_t k = 0; k < o.size(); ++k) out += o[k] != b[k] ? o[k] : t[k];
    return out;
}

}  // namespace base
