#include "base/seen_files.h"

#include <sys/stat.h>

#include <ctime>

#include "base/atomic_file.h"
#include "base/document.h"
#include "base/lesson_record_merge.h"
#include "base/unread_refusal.h"
#include "base/write_failure.h"

namespace base {
namespace fs = std::filesystem;
namespace {

// Beyond every bound of the program's document files: a file grown past it outside is
// not merged into, but kept.
constexpr std::uintmax_t kMergeReadBound = 64 * 1024 * 1024;

long long Ns(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

bool IsLink(const fs::path& path) {
    struct stat entry {};
    return ::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode);
}

// The text on disk as a write must merge with; nothing when the file cannot be read whole.
std::optional<std::string> TheirText(const fs::path& path) { return WholeDocumentAt(path, kMergeReadBound); }

}  // namespace

std::string KeyOf(const fs::path& path) {
    std::error_code ec;
    return fs::absolute(path, ec).lexically_normal().string();
}

std::optional<FileIdentity> IdentityNow(const fs::path& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size, Ns(st.st_mtim), Ns(st.st_ctim)};
}

long long FileClockNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return Ns(now);
}

std::optional<SeenFiles::Seen> SeenFiles::Look(const fs::path& path, bool withBase) {
    std::lock_guard lock(mutex_);
    const auto it = files_.find(KeyOf(path));
    if (it == files_.end()) return std::nullopt;
    const Seen& seen = it->second;
    return Seen{seen.identity, seen.settled, seen.mergeAgain, seen.link, withBase ? seen.base : MergeBase{}};
}

void SeenFiles::Remember(const fs::path& path, std::optional<FileIdentity> identity, long long lookedAtNs,
                         std::string_view text, bool mergeAgain) {
    if (path.empty()) return;
    const bool settled = !identity || identity->changedNs + unsettledNs_ <= lookedAtNs;
    Seen seen{identity, settled, mergeAgain, IsLink(path), MakeMergeBase(text)};
    std::lock_guard lock(mutex_);
    files_[KeyOf(path)] = std::move(seen);
}

void SeenFiles::SeeRead(const fs::path& path, std::optional<FileIdentity> identity, long long lookedAtNs,
                        std::string_view text) {
    Remember(path, identity, lookedAtNs, text, false);
}

void SeenFiles::Unsee(const fs::path& path) {
    if (path.empty()) return;
    std::lock_guard lock(mutex_);
    files_.erase(KeyOf(path));
}

WritePlan SeenFiles::PlanWrite(const fs::path& path, std::string_view ours, MergeRule rule) {
    WritePlan plan;
    plan.text = ours;
    const std::optional<Seen> look = path.empty() ? std::nullopt : Look(path, false);
    if (!look) return plan;  // never seen: nothing of anybody else's to know of
    plan.checked = true;
    plan.over = IdentityNow(path);
    // A link put in a document's place is somebody's way to another file: neither read
    // through nor written over. (The session's own files are saved as their rules say.)
    if (rule == MergeRule::Records && !look->link && IsLink(path)) {
        plan.refusal = kErrorReplacedByLink;
        return plan;
    }
    const bool sameIdentity = !look->mergeAgain && plan.over == look->identity;
    if (sameIdentity && look->settled) return plan;
    const std::optional<Seen> seen = Look(path, true);
    if (!seen) return plan;
    std::optional<std::string> theirs;
    if (plan.over) {
        theirs = TheirText(path);
        // Changed again while it was read: the next try looks afresh.
        if (theirs && IdentityNow(path) != plan.over) theirs.reset();
    } else if (rule != MergeRule::Records) {
        theirs.emplace();  // a set or a settings line removed outside: this side's part is still saved
    }
    // An identity that cannot tell a write in its own tick: the text on disk tells.
    if (sameIdentity && theirs && seen->base.Is(*theirs)) return plan;
    if (!theirs) {
        plan.refusal = UnreadFileRefusal(path, kMergeReadBound);
        return plan;
    }
    switch (rule) {
        case MergeRule::Records: {
            LessonMerge merged = MergeLessonText(seen->base, ours, *theirs);
            if (!merged.text) {
                plan.refusal = merged.refusal;
                return plan;
            }
            plan.text = std::move(*merged.text);
            break;
        }
        case MergeRule::KeySet: plan.text = MergeKeySet(seen->base, ours, *theirs); break;
        case MergeRule::Fields:
            plan.text = seen->base.text ? MergeFields(*seen->base.text, ours, *theirs) : std::string(ours);
            break;
    }
    plan.merged = plan.text != ours;
    return plan;
}

void SeenFiles::SeeWritten(const fs::path& path, const WritePlan& plan, std::string_view ours) {
    const long long lookedAt = FileClockNs();
    if (plan.merged) Remember(path, IdentityNow(path), lookedAt, ours, true);
    else Remember(path, IdentityNow(path), lookedAt, plan.text, false);
}

bool SeenFiles::StillAsSeen(const fs::path& path) {
    const std::optional<Seen> look = path.empty() ? std::nullopt : Look(path, false);
    return look && look->identity && look->identity == IdentityNow(path);
}

}  // namespace base
