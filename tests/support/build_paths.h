// Where this build keeps its outputs and where the test data lies. One object holds the
// absolute paths, so every other test object compiles the same in any work tree (and a
// compiler cache shares it between them).
#pragma once

#include <filesystem>

namespace testing_support {

std::filesystem::path BinaryDir();    // the build folder: the program, the demo folder, artifacts
std::filesystem::path TestDataDir();  // tests/data in the source tree

}  // namespace testing_support
