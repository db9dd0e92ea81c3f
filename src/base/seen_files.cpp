#include "base/seen_files.h"

#include <sys/stat.h>

#include <map>
#include <mutex>

#include "base/atomic_file.h"
#include "base/document.h"
#include "base/record_merge.h"
#include "base/unread_refusal.h"
#include "base/write_failure.h"

namespace base {
namespace fs = std::filesystem;
namespace {

// Beyond every bound of the program's document files: a file grown past it outside is
// not merged into, but kept.
constexpr std::uintmax_t kMergeReadBound = 64 * 1024 * 1024;

struct SeenFile {
    std::optional<FileIdentity> identity;  // nothing: there was no file
    std::string text;                      // what the program's memory came from
    bool mergeAgain = false;               // memory lacks what a merge took from outside
};

FileTable<SeenFile>& Seen() {
    static FileTable<SeenFile> seen;
    return seen;
}

// What was seen of `path`; its text only `withText` (a dictionary's may be large, and most
// writes need no more than the identity).
std::optional<SeenFile> SeenAs(const fs::path& path, bool withText) {
    std::lock_guard lock(Seen().mutex);
    const auto it = Seen().files.find(KeyOf(path));
    if (it == Seen().files.end()) return std::nullopt;
    return SeenFile{it->second.identity, withText ? it->second.text : std::string(), it->second.mergeAgain};
}

void Remember(const fs::path& path, SeenFile seen) {
    if (path.empty()) return;
    std::lock_guard lock(Seen().mutex);
    Seen().files[KeyOf(path)] = std::move(seen);
}

// The text on disk as a write must merge with; nothing when the file cannot be read whole.
std::optional<std::string> TheirText(const fs::path& path) {
    std::string bytes;
    int error = 0;
    if (ReadRegularFile(path, kMergeReadBound, bytes, error) != RegularFileRead::Read) return std::nullopt;
    DocumentReading reading = ReadDocumentBytes(bytes);
    if (!reading.whole) return std::nullopt;
    return std::move(reading.text);
}

}  // namespace

std::string KeyOf(const fs::path& path) {
    std::error_code ec;
    return fs::absolute(path, ec).lexically_normal().string();
}

std::optional<FileIdentity> IdentityNow(const fs::path& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino, st.st_size,
                        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

void SeeRead(const fs::path& path, std::optional<FileIdentity> identity, std::string text) {
    Remember(path, {identity, std::move(text), false});
}

void Unsee(const fs::path& path) {
    if (path.empty()) return;
    std::lock_guard lock(Seen().mutex);
    Seen().files.erase(KeyOf(path));
}

WritePlan PlanWrite(const fs::path& path, std::string_view ours, MergeRule rule) {
    WritePlan plan;
    plan.text = ours;
    const std::optional<SeenFile> look = path.empty() ? std::nullopt : SeenAs(path, false);
    if (!look) return plan;  // never seen: nothing of anybody else's to know of
    plan.checked = true;
    plan.over = IdentityNow(path);
    if (!look->mergeAgain && plan.over == look->identity) return plan;
    const std::optional<SeenFile> seen = SeenAs(path, true);
    if (!seen) return plan;
    std::optional<std::string> theirs;
    if (plan.over) {
        theirs = TheirText(path);
        // Changed again while it was read: the next try looks afresh.
        if (theirs && IdentityNow(path) != plan.over) theirs.reset();
    } else if (rule != MergeRule::Records) {
        theirs.emplace();  // a set or a settings line removed outside: this side's part is still saved
    }
    if (!theirs) {
        plan.refusal = UnreadFileRefusal(path, kMergeReadBound);
        return plan;
    }
    switch (rule) {
        case MergeRule::Records: {
            auto merged = MergeRecords(seen->text, ours, *theirs);
            if (!merged) {
                plan.refusal = kErrorChangedOnDisk;
                return plan;
            }
            plan.text = std::move(*merged);
            break;
        }
        case MergeRule::KeySet: plan.text = MergeKeySet(seen->text, ours, *theirs); break;
        case MergeRule::Fields: plan.text = MergeFields(seen->text, ours, *theirs); break;
    }
    plan.merged = plan.text != ours;
    return plan;
}

void SeeWritten(const fs::path& path, const WritePlan& plan, std::string_view ours) {
    if (plan.merged) Remember(path, {IdentityNow(path), std::string(ours), true});
    else Remember(path, {IdentityNow(path), plan.text, false});
}

}  // namespace base
