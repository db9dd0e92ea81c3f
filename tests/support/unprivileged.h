#pragma once
// Runs a piece of a test as a user without privileges, for the faults that root never
// meets (a file without read permission). The tests run as root in CI, where root reads
// every file whatever its permission bits.
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// Runs `body` in a child process: as the user "nobody" when this process is root,
// otherwise as this user. Gives the body's result (0 for success), or nothing when such a
// child cannot be had, with `why` saying why. The body sees the parent's memory as it
// was at the call; what it changes there stays in the child. Files it needs must be open
// to that user (MakeOpenToAll).
std::optional<int> RunUnprivileged(const std::function<int()>& body, std::string* why = nullptr);

// Lets every user read, write and enter `folder` and everything under it.
void MakeOpenToAll(const std::string& folder);

}  // namespace testing_support
