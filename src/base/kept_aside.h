#pragma once
// A damaged file kept under a name that says so, beside it, so that a new file can take
// its name and nothing of the old one is lost.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/calendar.h"

namespace base {

// "StudyData.dat.损坏-2026-12-24" for the file StudyData.dat found damaged on that day;
// the `n`th of that day (n from 2) ends "-n".
std::string DamagedName(std::string_view name, const Date& day, int n = 1);

// Keeps the entry at `path` (whatever stands there: a file, a folder, a pipe, a link, which
// is never followed) under DamagedName in its folder, never over another entry, and never
// removing one: a name taken by anything gives the next name. A regular file is copied and
// stays in place until a write replaces it; a copy that cannot be made (no room) keeps
// nothing. Anything else, or a file this user may not read, is moved. A file already kept
// so (the same bytes, on any day) keeps that copy. Gives the name it is kept under, or
// nothing when it could not be kept.
std::optional<std::filesystem::path> KeepAsDamaged(const std::filesystem::path& path, const Date& day);

}  // namespace base
