#pragma once
// The five kinds of hint and the two orders the ordered hint reveals them in.
#include <array>
#include <optional>
#include <string_view>

namespace fillin {

// The kinds in key order: F1 meaning, F2 letters, F3 reading, F4 phonetic, F5 word. Row k
// of the hint box (1-based) holds kind k - 1.
enum class CueKind { Chinese, Frist, Read, Pron, Word };
inline constexpr int kCueKinds = 5;
inline constexpr std::array<std::string_view, kCueKinds> kCuePlaceholders = {"(F1)", "(F2)", "(F3)", "(F4)", "(F5)"};

inline constexpr int CueOrderMeaningFirst = 1, CueOrderSoundFirst = 2;

// The order number (1 to 5) of each kind in hint order `mode`; nothing for another value.
std::optional<std::array<int, kCueKinds>> CueOrderNumbers(int mode);

// The order number of the first kind, in hint order `mode`, that is not revealed yet;
// nothing when all are or the order is unknown (the step then stays as it was).
std::optional<int> NextCueStep(int mode, const std::array<bool, kCueKinds>& revealed);

}  // namespace fillin
