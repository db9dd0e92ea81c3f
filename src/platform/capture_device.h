#pragma once
// A wave-audio device: records into memory, plays the recording back, saves it as WAV.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/media_parts.h"
#include "platform/range_player.h"

namespace platform {

class CaptureDevice {
public:
    explicit CaptureDevice(const MediaParts& parts);
    ~CaptureDevice();

    // Format of the next recording.
    WaveFormat format;

    // Takes an existing WAV file as the device's content (its format too).
    bool Load(const std::filesystem::path& wavFile, std::string* error);
    // Discards the content and records anew.
    bool Record(std::string* error);
    // Ends recording and play-back.
    void Stop();
    bool PlayFrom(std::int64_t ms, std::string* error);
    bool Save(const std::filesystem::path& wavFile, std::string* error);

    bool Recording() const;
    bool Playing() const;
    std::int64_t LengthMs() const;
    std::int64_t LengthBytes() const;
    std::int64_t PositionMs() const;
    const WaveFormat& ContentFormat() const;

private:
    std::vector<std::uint8_t> Content() const;

    MediaParts parts_;
    std::unique_ptr<Recorder> recorder_;
    std::vector<std::uint8_t> loaded_;
    WaveFormat loadedFormat_;
    std::unique_ptr<RangePlayer> playback_;
    std::filesystem::path scratchFile_;
};

}  // namespace platform
