#pragma once
// Splits a command string into words. A word in double quotes may hold blanks and keeps
// its letter case; it cannot hold a double quote. Control characters are refused, so a
// line break or the like can never start another command.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CommandWord {
    std::string text;
    bool quoted = false;
};

// Nothing when the text is not a well-formed command string.
std::optional<std::vector<CommandWord>> SplitCommand(std::string_view command, std::string* error);

}  // namespace platform
