#pragma once
// Whole-file reads and crash-safe rewrites.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Writes `bytes` to a temporary file in the same folder, flushes it to disk
// and renames it over `path`, so the file is either the old one or the new
// one, never a mixture. An existing file keeps its permission bits. On any
// failure (folder not writable, disk full, write cut short) the temporary
// file is removed, the old file is left byte for byte, and false is returned.
bool AtomicWriteFile(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace base
