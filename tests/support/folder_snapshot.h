#pragma once
// Everything a folder holds, to compare before and after a run: each file's bytes and each
// folder, by their paths relative to it ("SETTING/", "SETTING/lib.dll").
#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& root);

}  // namespace testing_support
