/*
 * Saves a text as an RTF document next to a given file, under the first numbered name that the
 * atomic writer can commit to without replacing anything.
 */
#include "base/kept_change.h"

#include <cerrno>

#include "base/atomic_file.h"
#include "base/document.h"
#include "base/write_failure.h"

namespace base {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kKeptMark = ".我的改动";
constexpr int kMostKept = 999;

}  // namespace

std::string KeptChangeName(std::string_view name, int n) {
    std::string kept = std::string(name) + std::string(kKeptMark);
    if (n > 1) kept += "-" + std::to_string(n);
    return kept + ".rtf";
}

std::optional<fs::path> KeepChangeBeside(const fs::path& path, std::string_view text, int* error) {
    // Also steers the loop: only EEXIST moves on to the next name, so a full disk stops at once,
    // and a path without a file name never enters it.
    int failure = EEXIST;  // every name taken
    if (path.empty() || !path.has_filename()) failure = kErrorOutsideFolder;
    const std::string document = MakeRtf(text);
    for (int n = 1; n <= kMostKept && failure == EEXIST; ++n) {
        const fs::path kept = path.parent_path() / KeptChangeName(path.filename().string(), n);
        AtomicFileWriter writer(kept);
        if (writer.Write(document) && writer.Commit(AtomicFileWriter::Existing::Keep)) return kept;
        failure = writer.ErrorNumber();
    }
    if (error) *error = failure;
    return std::nullopt;
}

}  // namespace base
