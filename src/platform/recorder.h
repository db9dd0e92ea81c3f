#pragma once
// Capture of the learner's voice into memory; saved as a WAV file on request.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct WaveFormat {
    int samplesPerSecond = 11025;
    int channels = 1;        // 1 or 2
    int bitsPerSample = 16;  // 8 or 16
    int BlockAlign() const { return bitsPerSample * channels / 8; }
    int BytesPerSecond() const { return BlockAlign() * samplesPerSecond; }
};

class Recorder {
public:
    virtual ~Recorder() = default;

    // Discards the previous capture and starts a new one. False with `error` set when
    // there is no capture device or it refuses the format.
    virtual bool Start(const WaveFormat& format, std::string* error) = 0;
    virtual void Stop() = 0;
    virtual bool Recording() const = 0;

    virtual const WaveFormat& Format() const = 0;
    // The captured sample bytes so far (little-endian PCM in Format()).
    virtual std::vector<std::uint8_t> Samples() const = 0;
};

}  // namespace platform
