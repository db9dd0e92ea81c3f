/*
 * Walks the folder through all its levels into a map sorted by path, so two snapshots compare with
 * ==; a folder's key ends in a slash and holds no bytes, which tells it from an empty file.
 */
#include "support/folder_snapshot.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& root) {
    std::map<std::string, std::string> held;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        if (entry.is_directory()) {
            held[name + "/"] = "";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        held[name] = bytes.str();
    }
    return held;
}

}  // namespace testing_support
