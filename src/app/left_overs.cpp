/*
 * Lists the folders first and sweeps them afterwards, going one level down into Book and Sound.
 */
#include "app/left_overs.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/left_overs.h"

namespace app {
namespace fs = std::filesystem;

void RemoveLeftOverTemporaries(const base::ProgramFolder& folder) {
    std::vector<fs::path> folders = {folder.Root()};
    for (const char* written : {"\\SETTING", "\\SETTING\\Results", "\\SETTING\\BookList"})
        folders.push_back(folder.Resolve(written));
    // Lessons, notebooks and custom books; the downloaded recordings.
    for (const char* parent : {"\\Book", "\\Sound"}) {
        const fs::path under = folder.Resolve(parent);
        std::error_code ec;
        // A parent that is missing or can't be opened sets ec, so its loop ends at once and the
        // next parent is still tried.
        for (fs::directory_iterator it(under, ec), end; !under.empty() && !ec && it != end; it.increment(ec)) {
            // Kept apart from ec, so an entry whose type can't be read is passed over without
            // ending the listing.
            std::error_code kind;
            if (it->is_directory(kind) && !it->is_symlink(kind)) folders.push_back(it->path());
        }
    }
    for (const fs::path& written : folders) base::RemoveLeftOverTemporaries(written);
}

}  // namespace app
