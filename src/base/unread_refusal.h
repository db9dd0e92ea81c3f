#pragma once
// Why a write over a file that changed on disk is refused when the file now on disk cannot be
// merged with because it cannot be read whole: the learner's message says which it is.
#include <cstdint>
#include <filesystem>

namespace base {

// The refusal for a write over `path` whose text on disk could not be had (read with at most
// `maxBytes`): kErrorRemovedOnDisk when nothing stands there now, kErrorReplacedByLink when
// a link does, kErrorFolderAtName when a folder does, kErrorDamagedOnDisk when what stands
// there does not read whole, kErrorChangedOnDisk when it reads whole again (changed once more
// while it was read).
int UnreadFileRefusal(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Whether `refusal` says what stands on disk now cannot be read to merge with (cut, damaged, a
// link or a folder in its place): a change refused so is kept beside the file, never dropped.
bool UnreadOnDisk(int refusal);

}  // namespace base
