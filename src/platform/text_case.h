#pragma once
// ASCII letter case for command words; file names keep their case.
#include <string>
#include <string_view>

namespace platform {

inline std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace platform
