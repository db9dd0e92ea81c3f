#include "base/record_diff.h"

#include <algorithm>

namespace base {
namespace {

using Index = std::ptrdiff_t;

// Myers's search in linear space: the middle snake of each part splits it in two parts of
// at most half its edits each, so only the furthest reach of each diagonal is kept.
class Search {
public:
    Search(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b, Index maxHalf, RecordMatches& out)
        : a_(a), b_(b), half_(maxHalf), forward_(std::size_t(2 * maxHalf + 3)), backward_(forward_.size()), out_(out) {}

    // A snake: the path goes from (x, y) along equal records to (u, v), `edits` in all.
    struct Snake {
        Index x, y, u, v, edits;
    };

    // The middle snake of a[a0, a1) and b[b0, b1), both not empty; nothing when it lies
    // beyond half_ edits from either end.
    std::optional<Snake> Middle(Index a0, Index a1, Index b0, Index b1) {
        const Index n = a1 - a0, m = b1 - b0, delta = n - m, off = half_ + 1;
        const bool odd = (delta & 1) != 0;
        const Index last = std::min(half_, (n + m + 1) / 2);
        forward_[std::size_t(off + 1)] = 0;
        backward_[std::size_t(off + 1)] = 0;
        const auto f = [&](Index k) -> Index& { return forward_[std::size_t(off + k)]; };
        const auto r = [&](Index k) -> Index& { return backward_[std::size_t(off + k)]; };
        for (Index d = 0; d <= last; ++d) {
            for (Index k = -d; k <= d; k += 2) {
                Index x = (k == -d || (k != d && f(k - 1) < f(k + 1))) ? f(k + 1) : f(k - 1) + 1;
                Index y = x - k;
                const Index sx = x, sy = y;
                while (x < n && y < m && a_[std::size_t(a0 + x)] == b_[std::size_t(b0 + y)]) ++x, ++y;
                f(k) = x;
                if (odd && k >= delta - (d - 1) && k <= delta + (d - 1) && x + r(delta - k) >= n)
                    return Snake{sx, sy, x, y, 2 * d - 1};
            }
            for (Index k = -d; k <= d; k += 2) {
                Index x = (k == -d || (k != d && r(k - 1) < r(k + 1))) ? r(k + 1) : r(k - 1) + 1;
                Index y = x - k;
                const Index sx = x, sy = y;
                while (x < n && y < m && a_[std::size_t(a1 - 1 - x)] == b_[std::size_t(b1 - 1 - y)]) ++x, ++y;
                r(k) = x;
                if (!odd && delta - k >= -d && delta - k <= d && x + f(delta - k) >= n)
                    return Snake{n - x, m - y, n - sx, m - sy, 2 * d};
            }
        }
        return std::nullopt;
    }

    // The pairs of a[a0, a1) and b[b0, b1), in order; false when the search gave up.
    bool Run(Index a0, Index a1, Index b0, Index b1, Index maxEdits) {
        while (a0 < a1 && b0 < b1 && a_[std::size_t(a0)] == b_[std::size_t(b0)]) Keep(a0++, b0++);
        Index tail = 0;
        while (a1 - tail > a0 && b1 - tail > b0 && a_[std::size_t(a1 - 1 - tail)] == b_[std::size_t(b1 - 1 - tail)])
            ++tail;
        a1 -= tail;
        b1 -= tail;
        if (a0 < a1 && b0 < b1) {
            // With the shared ends cut off, at least two edits remain, so each half has fewer.
            const std::optional<Snake> s = Middle(a0, a1, b0, b1);
            if (!s || s->edits > maxEdits) return false;
            if (!Run(a0, a0 + s->x, b0, b0 + s->y, s->edits)) return false;
            for (Index x = s->x, y = s->y; x < s->u; ++x, ++y) Keep(a0 + x, b0 + y);
            if (!Run(a0 + s->u, a1, b0 + s->v, b1, s->edits)) return false;
        }
        for (Index t = 0; t < tail; ++t) Keep(a1 + t, b1 + t);
        return true;
    }

private:
    void Keep(Index i, Index j) { out_.emplace_back(std::size_t(i), std::size_t(j)); }

    std::span<const std::uint64_t> a_, b_;
    Index half_;
    std::vector<Index> forward_, backward_;  // the furthest reach on each diagonal
    RecordMatches& out_;
};

}  // namespace

std::optional<RecordMatches> SharedRecords(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b,
                                           std::size_t maxEdits) {
    RecordMatches matches;
    // No shortest script needs more edits than both texts have records.
    const auto edits = Index(std::min(maxEdits, a.size() + b.size()));
    Search search(a, b, edits / 2 + 1, matches);
    if (!search.Run(0, Index(a.size()), 0, Index(b.size()), edits)) return std::nullopt;
    return matches;
}

}  // namespace base
