// Cutting one fuzz input into the pieces a target feeds its reader: pieces are
// separated by a NUL byte (a byte none of the texts fuzzed here gives meaning
// to), so that a saved input can be written by hand with printf.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// At most `limit` pieces; the last one keeps the rest of the input.
inline std::vector<std::string_view> Pieces(std::string_view input, std::size_t limit, char separator = '\0') {
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < limit) {
        const std::size_t at = input.find(separator);
        if (at == std::string_view::npos) break;
        pieces.push_back(input.substr(0, at));
        input.remove_prefix(at + 1);
    }
    pieces.push_back(input);
    return pieces;
}

}  // namespace fuzz

// A property of the reader does not hold: say which and stop, so that libFuzzer
// saves the input (and a replay fails).
#define FUZZ_REQUIRE(holds)                                                                    \
    do {                                                                                       \
        if (!(holds)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #holds, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)
