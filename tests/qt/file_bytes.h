#pragma once
// A file's bytes as they stand on disk, for tests that compare files byte for byte.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qt_test {

// Empty when there is no such file.
inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace qt_test
