#include "base/left_overs.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "base/atomic_file.h"

namespace base {
namespace fs = std::filesystem;
namespace {

bool SameFile(const char* a, const char* b) {
    struct stat sa {
    }, sb{};
    return ::stat(a, &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The program a process runs, by the path it was started from; a program replaced on
// disk since keeps its path, without the system's " (deleted)".
std::string ProgramPath(const std::string& exe, std::error_code& ec) {
    std::string path = fs::read_symlink(exe, ec).string();
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
    return path;
}

// Whether process `pid` (not this one) runs this program; true when that cannot be told.
bool RunsThisProgram(int pid) {
    const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
    if (SameFile(exe.c_str(), "/proc/self/exe")) return true;
    std::error_code theirs, ours;
    const std::string theirPath = ProgramPath(exe, theirs);
    const std::string ourPath = ProgramPath("/proc/self/exe", ours);
    return theirs || ours || theirPath == ourPath;
}

bool WriterHasEnded(int pid, std::string_view name) {
    if (pid == static_cast<int>(::getpid())) return !IsOpenTemporaryOfThisProcess(name);
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    return !RunsThisProgram(pid);
}

}  // namespace

int RemoveLeftOverTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    if (folder.empty()) return 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<int> pid = TemporaryFileWriterPid(name);
        std::error_code kind;
        if (!pid || !it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        if (!WriterHasEnded(*pid, name)) continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

}  // namespace base
