/*
 * Turns the program's Windows-style paths into real ones below a root folder, and checks names and
 * locations before they are used. Resolve walks a path part by part, letting FindIgnoringCase pick
 * the entry on disk, and asks IsInside only when a symbolic link was met, since an accepted part
 * otherwise leads just one level down. Refusal is an empty path from Resolve and nothing from
 * SafeChild.
 */
#include "base/paths.h"

#include <string>
#include <system_error>
#include <utility>

#include "base/encoding.h"
#include "base/seen_files.h"
#include "base/text.h"

namespace base {
namespace fs = std::filesystem;

ProgramFolder::ProgramFolder() : seen_(std::make_shared<SeenFiles>()) {}

ProgramFolder::ProgramFolder(fs::path root) : root_(std::move(root)), seen_(std::make_shared<SeenFiles>()) {}

fs::path FindIgnoringCase(const fs::path& folder, std::string_view name) {
    fs::path exact = folder / fs::path(std::string(name));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    const std::string wanted = LCase(name);
    // A folder that cannot be read sets ec and ends the loop, which leaves the name as written. Of
    // several entries that differ only in case, the first one listed wins.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (LCase(entry) == wanted) return it->path();
    }
    return exact;
}

fs::path ProgramFolder::Resolve(std::string_view windowsStylePath) const {
    fs::path result = root_;
    bool existing = true;  // once a part is missing, nothing below it can exist
    bool linked = false;   // a part is a symbolic link, which may point anywhere
    size_t pos = 0;
    while (pos <= windowsStylePath.size()) {
        size_t end = windowsStylePath.find_first_of("\\/", pos);
        if (end == std::string_view::npos) end = windowsStylePath.size();
        const std::string_view part = windowsStylePath.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == ".." || part.find(':') != std::string_view::npos) return {};
        if (existing) {
            fs::path next = FindIgnoringCase(result, part);
            std::error_code ec;
            existing = fs::exists(next, ec);
            // exists follows a link and symlink_status does not, so a link to nowhere shows up as
            // missing and yet a link.
            if (fs::is_symlink(fs::symlink_status(next, ec))) {
                if (!existing) return {};  // a broken link: where it leads cannot be checked
                linked = true;
            }
            result = std::move(next);
        } else {
            result /= fs::path(std::string(part));
        }
    }
    // A link may lead anywhere: what it leads to must still lie within the root.
    if (linked && !IsInside(root_, result)) return {};
    return result;
}

std::string_view ShownProgramPath(std::string_view programPath) {
    while (!programPath.empty() && (programPath.front() == '\\' || programPath.front() == '/'))
        programPath.remove_prefix(1);
    return programPath;
}

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    for (const char c : name) {
        // Bytes of UTF-8 text above 0x7F may be negative as plain char and would then pass for
        // control characters.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '/' || c == '\\') return false;
    }
    return IsValidUtf8(name);
}

std::optional<fs::path> SafeChild(const fs::path& folder, std::string_view name) {
    if (!IsSafeFileName(name)) return std::nullopt;
    return folder / fs::path(std::string(name));
}

bool IsInside(const fs::path& folder, const fs::path& p) {
    std::error_code ec;
    // weakly_canonical resolves the part that exists and only normalizes the rest, so a file about
    // to be created can be checked too.
    const fs::path base = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) return false;
    const fs::path full = fs::weakly_canonical(fs::absolute(p, ec), ec);
    if (ec) return false;
    auto b = base.begin();
    auto f = full.begin();
    for (; b != base.end(); ++b, ++f) {
        // A folder ending in a separator has an empty last part, which p need not match. Comparing
        // part by part keeps "/a/bc" out of "/a/b".
        if (b->empty() && std::next(b) == base.end()) break;  // trailing separator
        if (f == full.end() || *f != *b) return false;
    }
    return true;
}

}  // namespace base
