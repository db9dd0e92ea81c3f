/*
 * Merges two changed versions of a text against the version both started from: record by record,
 * as a set of keys, or field by field. For records, Changes compares hashes and lists each side's
 * hunks, and Merge sorts them, groups those that overlap and writes the groups with the untouched
 * records between them. The base may be known by its hashes alone, so the text of an unchanged
 * record is taken from a side that kept it. A record merge that cannot be settled gives nothing,
 * while the key and field merges always give a text.
 */
#include "base/record_merge.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

#include "base/record_diff.h"

namespace base {
namespace {

using Records = std::vector<std::string_view>;
using Hashes = std::vector<std::uint64_t>;
// Stands in keptAt for a base record that the side removed or replaced.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

Hashes HashesOf(const Records& records) {
    Hashes hashes;
    hashes.reserve(records.size());
    for (const std::string_view record : records) hashes.push_back(TextHash(record));
    return hashes;
}

// base[begin, end) replaced by the side's records [with, withEnd).
struct Hunk {
    // begin and end count base records, with and withEnd the records of the side that `ours`
    // names. A pure removal has with == withEnd, a pure insertion begin == end.
    std::size_t begin, end, with, withEnd;
    bool ours;
    bool Insertion() const { return begin == end; }
};

// The changes that turn `base` into `side`, and where each base record the side kept is in
// it (`keptAt`); nothing when they are too many to find.
std::optional<std::vector<Hunk>> Changes(const Hashes& base, const Hashes& side, bool ours,
                                         std::vector<std::size_t>& keptAt) {
    keptAt.assign(base.size(), kNone);
    // What both begin and end with is cut off first: most changes are a few records.
    std::size_t head = 0;
    while (head < base.size() && head < side.size() && base[head] == side[head]) keptAt[head] = head, ++head;
    std::size_t baseEnd = base.size(), sideEnd = side.size();
    while (baseEnd > head && sideEnd > head && base[baseEnd - 1] == side[sideEnd - 1]) keptAt[--baseEnd] = --sideEnd;
    // Only the middle that differs is searched, so the edit limit is spent on real changes. The
    // pairs come back counted from the start of that middle, which is why head is added to them
    // below.
    const auto matches = SharedRecords(std::span(base).subspan(head, baseEnd - head),
                                       std::span(side).subspan(head, sideEnd - head), kMaxRecordEdits);
    if (!matches) return std::nullopt;
    std::vector<Hunk> hunks;
    std::size_t i = head, j = head;
    for (auto [bi, sj] : *matches) {
        bi += head;
        sj += head;
        // Whatever lies between the last kept pair and this one, on either side, was changed. Two
        // hunks of one side therefore have at least one kept record between them, which the
        // grouping in Merge relies on.
        if (bi > i || sj > j) hunks.push_back({i, bi, j, sj, ours});
        keptAt[bi] = sj;
        i = bi + 1;
        j = sj + 1;
    }
    // Base A B C against side A X C: head and tail take A and C, no pair is found in between, and
    // this yields the hunk {1, 2, 1, 2}, B replaced by X.
    if (baseEnd > i || sideEnd > j) hunks.push_back({i, baseEnd, j, sideEnd, ours});
    return hunks;
}

// Hunks that merely touch do not overlap. Against a change of [2, 4), an insertion at 3 overlaps,
// but one at 2 or 4 stands on its own; two insertions at one place do overlap, because their order
// has to be settled together.
bool Overlap(const Hunk& x, const Hunk& y) {
    if (x.Insertion() && y.Insertion()) return x.begin == y.begin;
    if (x.Insertion()) return y.begin < x.begin && x.begin < y.end;
    if (y.Insertion()) return x.begin < y.begin && y.begin < x.end;
    return x.begin < y.end && y.begin < x.end;
}

// The merged text as it is put together: a record that lacks its closing mark gets it
// before another record follows.
class Joined {
public:
    // The separators must not be empty, since the first one is read here, and must outlive this
    // object, which only keeps a view of them. Lines are closed with "\r\n", other records with
    // the first separator.
    explicit Joined(std::string_view separators)
        : separators_(separators), mark_(separators.front() == '\n' ? "\r\n" : separators.substr(0, 1)) {}

    void Add(std::string_view piece) {
        // An empty piece, such as a group that only removes records, must not bring a closing mark
        // with it.
        if (piece.empty()) return;
        if (!text_.empty() && separators_.find(text_.back()) == std::string_view::npos) text_ += mark_;
        text_ += piece;
    }
    std::string& Text() { return text_; }

private:
    std::string_view separators_, mark_;
    std::string text_;
};

// One merge, for a single call of Run, which moves the results out. It holds views and references
// to the base, both sides, the separators and the conflict rule, so all of these must live until
// Run returns.
class Merge {
public:
    Merge(const MergeBase& base, std::string_view ours, std::string_view theirs, std::string_view separators,
          const RecordConflict& conflict)
        : base_(base),
          separators_(separators),
          conflict_(conflict),
          o_(SplitAfter(ours, separators)),
          t_(SplitAfter(theirs, separators)),
          size_(std::max(ours.size(), theirs.size())) {}

    std::optional<std::string> Run() {
        // Besides the hunks, these two calls fill inOurs_ and inTheirs_, which BaseRecord needs
        // later on.
        auto hunks = Changes(base_.records, HashesOf(o_), true, inOurs_);
        const auto theirHunks = Changes(base_.records, HashesOf(t_), false, inTheirs_);
        if (!hunks || !theirHunks) return std::nullopt;
        hunks->insert(hunks->end(), theirHunks->begin(), theirHunks->end());
        // Order by begin lets a group grow by looking only at the next hunk. At the same begin an
        // insertion comes before a replacement, as its end is smaller, so the new records land in
        // front of the replaced ones.
        std::stable_sort(hunks->begin(), hunks->end(), [](const Hunk& x, const Hunk& y) {
            return x.begin != y.begin ? x.begin < y.begin : x.end < y.end;
        });
        hunks_ = std::move(*hunks);
        Joined out(separators_);
        out.Text().reserve(size_);
        std::size_t done = 0;  // base records up to here are in `out`
        for (std::size_t g = 0; g < hunks_.size();) {
            // A group: the changes that overlap one another, of one side or both.
            std::size_t end = g + 1;
            // The next hunk is tested against the whole group, not just its last member: with ours
            // at [1, 4) and theirs at [1, 2) and [3, 5), the last overlaps only ours, and all
            // three form one group over [1, 5).
            while (end < hunks_.size() && std::any_of(hunks_.begin() + g, hunks_.begin() + end,
                                                      [&](const Hunk& h) { return Overlap(h, hunks_[end]); }))
                ++end;
            const std::size_t begin = hunks_[g].begin;
            if (!AddBase(out, done, begin)) return std::nullopt;
            const auto group = Group(g, end);
            if (!group) return std::nullopt;
            out.Add(*group);
            for (std::size_t h = g; h < end; ++h) done = std::max(done, hunks_[h].end);
            done = std::max(done, begin);
            g = end;
        }
        if (!AddBase(out, done, base_.records.size())) return std::nullopt;
        return std::move(out.Text());
    }

private:
    // A base record's text, from a side that kept it; nothing when neither did.
    std::optional<std::string_view> BaseRecord(std::size_t r) const {
        // Either side serves, since a kept record has the same hash as the base record in both.
        if (inOurs_[r] != kNone) return o_[inOurs_[r]];
        if (inTheirs_[r] != kNone) return t_[inTheirs_[r]];
        return std::nullopt;
    }
    bool AddBase(Joined& out, std::size_t begin, std::size_t end) const {
        for (std::size_t r = begin; r < end; ++r) {
            const auto record = BaseRecord(r);
            if (!record) return false;
            out.Add(*record);
        }
        return true;
    }

    // The text of the group of hunks [g, end).
    std::optional<std::string> Group(std::size_t g, std::size_t end) const {
        const std::size_t begin = hunks_[g].begin;
        std::size_t baseEnd = begin;
        bool byOurs = false, byTheirs = false, onlyInsertions = true;
        for (std::size_t h = g; h < end; ++h) {
            baseEnd = std::max(baseEnd, hunks_[h].end);
            (hunks_[h].ours ? byOurs : byTheirs) = true;
            onlyInsertions = onlyInsertions && hunks_[h].Insertion();
        }
        Joined text(separators_);
        // Such a group holds exactly two hunks, one of each side, because a side has at most one
        // insertion at any place.
        if (byOurs && byTheirs && onlyInsertions) {
            // Both put records at one place: each side's are kept, what they share once.
            const Hunk& mine = hunks_[g].ours ? hunks_[g] : hunks_[g + 1];
            const Hunk& other = hunks_[g].ours ? hunks_[g + 1] : hunks_[g];
            std::size_t shared = 0;
            while (mine.with + shared < mine.withEnd && other.with + shared < other.withEnd &&
                   o_[mine.with + shared] == t_[other.with + shared])
                ++shared;
            // Ours N1 N2 and theirs N1 N3 give N1 N3 N2: the common start once, then the rest of
            // theirs, then the rest of ours.
            AddRecords(text, o_, mine.with, mine.with + shared);
            AddRecords(text, t_, other.with + shared, other.withEnd);
            AddRecords(text, o_, mine.with + shared, mine.withEnd);
            return std::move(text.Text());
        }
        if (!byOurs || !byTheirs) {
            if (!AddChangedBy(text, byOurs, g, end, baseEnd)) return std::nullopt;
            return std::move(text.Text());
        }
        // Both sides are rebuilt over the same base range, so that equal results are recognized
        // even where the hunks were cut differently.
        Joined other(separators_);
        if (!AddChangedBy(text, true, g, end, baseEnd) || !AddChangedBy(other, false, g, end, baseEnd))
            return std::nullopt;
        if (text.Text() == other.Text()) return std::move(text.Text());
        return RecordsSettled(begin, baseEnd, text.Text(), other.Text());
    }

    static void AddRecords(Joined& out, const Records& records, std::size_t begin, std::size_t end) {
        for (std::size_t r = begin; r < end; ++r) out.Add(records[r]);
    }

    // The group's base records as one side changed them.
    bool AddChangedBy(Joined& out, bool ours, std::size_t g, std::size_t end, std::size_t baseEnd) const {
        std::size_t at = hunks_[g].begin;
        for (std::size_t h = g; h < end; ++h) {
            const Hunk& hunk = hunks_[h];
            if (hunk.ours != ours) continue;
            // Between two hunks of this side lie records it kept, although the other side may have
            // changed them.
            if (!AddBase(out, at, hunk.begin)) return false;
            AddRecords(out, ours ? o_ : t_, hunk.with, hunk.withEnd);
            at = hunk.end;
        }
        return AddBase(out, at, baseEnd);
    }

    // Base records [begin, baseEnd) that both sides changed, each side record for record:
    // each record they changed differently is what `conflict_` makes of it.
    std::optional<std::string> RecordsSettled(std::size_t begin, std::size_t baseEnd, std::string_view mine,
                                              std::string_view other) const {
        if (!conflict_) return std::nullopt;
        const Records o = SplitAfter(mine, separators_), t = SplitAfter(other, separators_);
        const std::size_t n = baseEnd - begin;
        // Records are paired by position, which holds only while each side has as many as the base
        // range. One inserted or removed record would shift the pairs, so the merge is given up.
        if (o.size() != n || t.size() != n) return std::nullopt;
        Records was;
        if (base_.text) was = SplitAfter(*base_.text, separators_);
        Joined out(separators_);
        for (std::size_t r = 0; r < n; ++r) {
            if (o[r] == t[r]) {
                out.Add(o[r]);
                continue;
            }
            std::optional<std::string_view> record;
            // `was` covers the whole base, while o and t start at the group, hence begin + r.
            // Where the base text was not kept, the conflict rule is called without the old
            // record.
            if (begin + r < was.size()) record = was[begin + r];
            const auto settled = conflict_(record, o[r], t[r]);
            if (!settled) return std::nullopt;
            out.Add(*settled);
        }
        return std::move(out.Text());
    }

    const MergeBase& base_;
    std::string_view separators_;
    const RecordConflict& conflict_;
    Records o_, t_;
    std::size_t size_;  // of the longer side: about what the merged text takes
    // For each base record its index in that side's records, or kNone.
    std::vector<std::size_t> inOurs_, inTheirs_;
    std::vector<Hunk> hunks_;
};

}  // namespace

// Each character of `separators` ends a record and stays in it, so the pieces joined together give
// the text again. "a*b" is cut into "a*" and "b"; an empty text has no records.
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

// std::hash promises equal results only within one run of the program, so these hashes must not be
// stored and compared in a later run.
std::uint64_t TextHash(std::string_view text) { return std::hash<std::string_view>{}(text); }

MergeBase MakeMergeBase(std::string_view text, std::string_view separators, std::size_t keptUpTo) {
    MergeBase base;
    base.size = text.size();
    base.hash = TextHash(text);
    // An empty text shows no mark of its own; its separators stay empty, and MergeRecords picks
    // them from the sides.
    if (!text.empty()) base.separators = separators.empty() ? std::string(1, RecordMarkOf(text)) : separators;
    base.records = HashesOf(SplitAfter(text, base.separators));
    // A lesson's or notebook's records are merged field by field against the record as it was.
    const bool lesson = RecordMarkOf(text) == '*' && text.find('#') != std::string_view::npos;
    if (text.size() <= keptUpTo || lesson) base.text.emplace(text);
    return base;
}

std::optional<std::string> MergeRecords(const MergeBase& base, std::string_view ours, std::string_view theirs,
                                        const RecordConflict& conflict) {
    if (ours == theirs || base.Is(theirs)) return std::string(ours);
    if (base.Is(ours)) return std::string(theirs);
    std::string separators = base.separators;
    // At least one side has text here, as two empty ones were equal and returned above.
    if (separators.empty()) separators = std::string(1, RecordMarkOf(!ours.empty() ? ours : theirs));
    return Merge(base, ours, theirs, separators, conflict).Run();
}

std::optional<std::string> MergeRecords(std::string_view base, std::string_view ours, std::string_view theirs,
                                        std::string_view separators, const RecordConflict& conflict) {
    // The limit is the text's own size, so the base text is kept and the conflict rule gets the
    // old record.
    return MergeRecords(MakeMergeBase(base, separators, base.size()), ours, theirs, conflict);
}

namespace {

// The keys are views into `text`, without their marks. The opening "*" makes an empty record,
// which is dropped.
std::vector<std::string_view> KeysOf(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::string_view record : SplitAfter(text, "*")) {
        if (record.ends_with('*')) record.remove_suffix(1);
        if (!record.empty()) found.push_back(record);
    }
    return found;
}

// The base is asked through a predicate because it may be a text or only hashes. Base *a*b*, ours
// *a*c*, theirs *b*d* gives *d*c*: b was removed by ours and a by theirs, while c and d are new.
template <class InBase>
std::string MergeKeys(const InBase& inBase, std::string_view ours, std::string_view theirs) {
    const auto ourKeys = KeysOf(ours);
    const std::unordered_set<std::string_view> inOurs(ourKeys.begin(), ourKeys.end());
    std::unordered_set<std::string_view> written;
    std::string out = "*";
    const auto add = [&](std::string_view key) {
        if (written.insert(key).second) out.append(key).push_back('*');
    };
    // A key on disk goes only if the base had it and ours no longer does.
    for (const std::string_view key : KeysOf(theirs))
        if (!inBase(key) || inOurs.contains(key)) add(key);
    for (const std::string_view key : ourKeys)
        if (!inBase(key)) add(key);
    return out;
}

}  // namespace

std::string MergeKeySet(std::string_view base, std::string_view ours, std::string_view theirs) {
    const auto baseKeys = KeysOf(base);
    const std::unordered_set<std::string_view> inBase(baseKeys.begin(), baseKeys.end());
    return MergeKeys([&](std::string_view key) { return inBase.contains(key); }, ours, theirs);
}

std::string MergeKeySet(const MergeBase& base, std::string_view ours, std::string_view theirs) {
    if (base.text) return MergeKeySet(*base.text, ours, theirs);
    // A key set the program wrote opens with its mark, so its records are its keys, each
    // with its closing mark but perhaps the last.
    const std::unordered_set<std::uint64_t> inBase(base.records.begin(), base.records.end());
    return MergeKeys(
        [&](std::string_view key) {
            // KeysOf cut the mark off, but the base hashes were taken with it, so it is put back
            // for the lookup.
            return inBase.contains(TextHash(std::string(key) + '*')) || inBase.contains(TextHash(key));
        },
        ours, theirs);
}

std::string MergeFields(std::string_view base, std::string_view ours, std::string_view theirs) {
    const Records b = SplitAfter(base, "/"), o = SplitAfter(ours, "/"), t = SplitAfter(theirs, "/");
    // With differing counts the fields cannot be paired, and ours is taken whole.
    if (b.size() != o.size() || o.size() != t.size()) return std::string(ours);
    std::string out;
    // Base 1/2/3, ours 1/5/3 and theirs 4/2/3 give 4/5/3. Where both changed a field, ours wins.
    for (std::size_t k = 0; k < o.size(); ++k) out += o[k] != b[k] ? o[k] : t[k];
    return out;
}

}  // namespace base
