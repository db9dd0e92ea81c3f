#pragma once
// A change of the learner's that its file could not take (somebody else changed the same
// part of it meanwhile, or left it cut, damaged or replaced by a link), kept as a document of
// its own beside that file, so that nothing typed is lost and the learner can take it from there.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// "1.dat.我的改动.rtf" beside "1.dat"; the `n`th (n from 2) ends "-n.rtf".
std::string KeptChangeName(std::string_view name, int n = 1);

// `text` saved as a document (document.h) under the first KeptChangeName beside `path` that
// no entry holds yet: nothing that stands there is ever written over. Gives the name it is
// kept under, or nothing when it could not be written, `error` (when given) then saying why
// (the writer's ErrorNumber: EACCES, ENOSPC, ...).
std::optional<std::filesystem::path> KeepChangeBeside(const std::filesystem::path& path, std::string_view text,
                                                      int* error = nullptr);

}  // namespace base
