/*
 * Turns what stands at a path at this moment into one refusal code, and tells which of those codes
 * mean unreadable content.
 */
#include "base/unread_refusal.h"

#include <sys/stat.h>

#include <cerrno>

#include <string>

#include "base/atomic_file.h"
#include "base/document.h"
#include "base/write_failure.h"

namespace base {

int UnreadFileRefusal(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    struct stat entry {};
    // lstat reports on the link itself, so a link whose target is gone still counts as a link, not
    // as a removed file.
    if (::lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT || errno == ENOTDIR ? kErrorRemovedOnDisk : kErrorChangedOnDisk;
    if (S_ISLNK(entry.st_mode)) return kErrorReplacedByLink;
    if (S_ISDIR(entry.st_mode)) return kErrorFolderAtName;
    if (WholeDocumentAt(path, maxBytes)) return kErrorChangedOnDisk;
    return kErrorDamagedOnDisk;
}

bool UnreadOnDisk(int refusal) {
    return refusal == kErrorDamagedOnDisk || refusal == kErrorReplacedByLink || refusal == kErrorFolderAtName;
}

}  // namespace base
