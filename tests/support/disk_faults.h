#pragma once
// The faults of the disk a save must survive, each made to happen for any user (tests
// run as root in CI) while the object that starts it lives:
//
//   for (const auto& kind : testing_support::DiskFaultKinds()) {
//       SCOPED_TRACE(kind.name);
//       const auto fault = kind.start(folderTheSaveWritesInto);
//       ... save; expect the old bytes, no stray file, a message naming kind.error ...
//   }
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace testing_support {

class DiskFault {
public:
    virtual ~DiskFault() = default;
};

struct DiskFaultKind {
    const char* name;
    int error;  // the system error the save meets
    std::function<std::unique_ptr<DiskFault>(const std::filesystem::path& folder)> start;
};

// No space left (ENOSPC, part way through the file, through base::ScopedWriteFault: a
// small file system needs root to mount); the file-size limit (EFBIG, the kernel's own
// RLIMIT_FSIZE with SIGXFSZ ignored); a read-only folder (EACCES: the folder's write
// bits removed, and where that does not stop this user, root, the same refusal
// through base::ScopedWriteFault).
const std::vector<DiskFaultKind>& DiskFaultKinds();

// The entries of a folder, to see that a failed save leaves no temporary file.
size_t EntryCount(const std::filesystem::path& folder);

}  // namespace testing_support
