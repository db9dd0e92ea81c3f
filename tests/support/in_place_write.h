#pragma once
// Another program's write into a file itself, as `cp -p`, `rsync --inplace -t`, `touch -r`
// or a restore from a backup write: the same inode, as many bytes, the old access and
// modification times put back. Only the change time moves.
#include <filesystem>
#include <string>

namespace testing_support {

// Writes `bytes` over the file at `path`, which holds as many; an empty text when done,
// otherwise what went wrong. Waits first (to a deadline) for the file system's clock to
// leave the tick the file was last changed in, where even the change time would stay.
std::string WriteInPlaceKeepingTimes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace testing_support
