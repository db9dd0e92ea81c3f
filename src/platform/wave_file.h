#pragma once
// Plain PCM WAV files: the recorder saves its capture in this form.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/recorder.h"

namespace platform {

std::string EncodeWav(const WaveFormat& format, const std::vector<std::uint8_t>& samples);
// Written to a temporary file beside `path`, then renamed over it.
bool WriteWavFile(const std::filesystem::path& path, const WaveFormat& format,
                  const std::vector<std::uint8_t>& samples);

struct WavContent {
    WaveFormat format;
    std::vector<std::uint8_t> samples;
};
// Reads a PCM WAV file; nothing when it is not one.
std::optional<WavContent> ReadWavFile(const std::filesystem::path& path);
std::optional<WavContent> DecodeWav(const std::string& bytes);

}  // namespace platform
