/*
 * Keeps the two hint orders as lists of kinds and derives from them each kind's number and the
 * next unrevealed step. Both lookups go through KindsOf, so an unknown mode yields nothing from
 * either.
 */
#include "fillin/hint_order.h"

namespace fillin {
namespace {

using Kinds = std::array<CueKind, kCueKinds>;
constexpr Kinds kMeaningFirst = {CueKind::Chinese, CueKind::Frist, CueKind::Read, CueKind::Pron, CueKind::Word};
constexpr Kinds kSoundFirst = {CueKind::Read, CueKind::Frist, CueKind::Pron, CueKind::Chinese, CueKind::Word};

const Kinds* KindsOf(int mode) {
    return mode == CueOrderMeaningFirst ? &kMeaningFirst : mode == CueOrderSoundFirst ? &kSoundFirst : nullptr;
}

}  // namespace

std::optional<std::array<int, kCueKinds>> CueOrderNumbers(int mode) {
    const Kinds* kinds = KindsOf(mode);
    if (!kinds) return std::nullopt;
    std::array<int, kCueKinds> numbers{};
    // Inverts the list from step to kind: sound first gives reading 1, letters 2, phonetic 3,
    // meaning 4 and word 5.
    for (int step = 0; step < kCueKinds; ++step) numbers[size_t((*kinds)[size_t(step)])] = step + 1;
    return numbers;
}

std::optional<int> NextCueStep(int mode, const std::array<bool, kCueKinds>& revealed) {
    const Kinds* kinds = KindsOf(mode);
    if (!kinds) return std::nullopt;
    for (int step = 0; step < kCueKinds; ++step)
        if (!revealed[size_t((*kinds)[size_t(step)])]) return step + 1;
    return std::nullopt;
}

}  // namespace fillin
