#pragma once
// Interface sounds: a WAV file played without waiting. A new sound replaces the one playing.
#include <filesystem>

namespace platform {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // False when the file cannot be played; never blocks.
    virtual bool PlaySound(const std::filesystem::path& wavFile) = 0;
};

}  // namespace platform
