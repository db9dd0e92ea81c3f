/*
 * Hands out as paths the two folders the build defines.
 */
#include "support/build_paths.h"

namespace testing_support {

std::filesystem::path BinaryDir() { return TAVRILO_BINARY_DIR; }
std::filesystem::path TestDataDir() { return TAVRILO_TEST_DATA; }

}  // namespace testing_support
