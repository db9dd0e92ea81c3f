#pragma once
// What a write cut off by a kill or a power cut leaves behind: the atomic writer's
// temporary files (atomic_file.h), removed at the next start.
#include <filesystem>

namespace base {

// Removes from `folder` (not its subfolders) each regular file named as a temporary file
// of an AtomicFileWriter (atomic_file.h) whose process has ended: its id names no running
// process, or one running another program, or this process, which did not make it. A
// running copy of this program keeps its files, and so does a process whose program
// cannot be told. Gives how many were removed.
int RemoveLeftOverTemporaries(const std::filesystem::path& folder);

}  // namespace base
