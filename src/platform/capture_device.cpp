/*
 * Keeps one piece of audio, held either by a recorder or as bytes loaded from a file. Content and
 * ContentFormat prefer the recorder whenever there is one, so Load drops it and Record empties the
 * loaded bytes. Play-back goes through a scratch WAV file, written anew for each PlayFrom and
 * removed with the device.
 */
#include "platform/capture_device.h"

#include <atomic>

#include "platform/wave_file.h"

namespace platform {

CaptureDevice::CaptureDevice(const MediaParts& parts) : parts_(parts) {
    // The counter gives each device in the process its own scratch file; it is atomic so that
    // devices built on different threads get different numbers.
    static std::atomic<unsigned> counter{0};
    scratchFile_ = parts_.scratchFolder / ("capture-" + std::to_string(counter++) + ".wav");
}

CaptureDevice::~CaptureDevice() {
    Stop();
    // The player is released before the file it plays is removed. The error code keeps a failed
    // removal from throwing out of the destructor.
    playback_.reset();
    std::error_code ec;
    std::filesystem::remove(scratchFile_, ec);
}

bool CaptureDevice::Load(const std::filesystem::path& wavFile, std::string* error) {
    auto wav = ReadWavFile(wavFile);
    if (!wav) {
        if (error) *error = "not a readable WAV file: " + wavFile.string();
        return false;
    }
    // Reached only after a good read, so a failed Load leaves the old content in place.
    recorder_.reset();
    loaded_ = std::move(wav->samples);
    loadedFormat_ = wav->format;
    format = wav->format;
    return true;
}

bool CaptureDevice::Record(std::string* error) {
    Stop();
    // The old content goes before the new recorder is tried: if that fails, the device is left
    // empty.
    loaded_.clear();
    loadedFormat_ = format;
    recorder_ = parts_.makeRecorder ? parts_.makeRecorder() : nullptr;
    if (!recorder_) {
        if (error) *error = "recording is not available";
        return false;
    }
    if (!recorder_->Start(format, error)) {
        recorder_.reset();
        return false;
    }
    return true;
}

void CaptureDevice::Stop() {
    if (recorder_ && recorder_->Recording()) recorder_->Stop();
    if (playback_ && playback_->Playing()) playback_->Halt();
}

std::vector<std::uint8_t> CaptureDevice::Content() const { return recorder_ ? recorder_->Samples() : loaded_; }

const WaveFormat& CaptureDevice::ContentFormat() const { return recorder_ ? recorder_->Format() : loadedFormat_; }

bool CaptureDevice::PlayFrom(std::int64_t ms, std::string* error) {
    // Recording ends and the old player is released before the scratch file is overwritten.
    Stop();
    playback_.reset();
    std::error_code ec;
    std::filesystem::create_directories(parts_.scratchFolder, ec);
    if (!WriteWavFile(scratchFile_, ContentFormat(), Content())) {
        if (error) *error = "cannot write " + scratchFile_.string();
        return false;
    }
    auto player = parts_.makePlayer ? parts_.makePlayer() : nullptr;
    if (!player) {
        if (error) *error = "playback is not available";
        return false;
    }
    playback_ = std::make_unique<RangePlayer>(std::move(player), parts_);
    if (!playback_->Player().SetUrl(scratchFile_.string())) {
        playback_.reset();
        if (error) *error = "cannot play the recording";
        return false;
    }
    playback_->Play(ms, std::nullopt);
    return true;
}

bool CaptureDevice::Save(const std::filesystem::path& wavFile, std::string* error) {
    if (!WriteWavFile(wavFile, ContentFormat(), Content())) {
        if (error) *error = "cannot write " + wavFile.string();
        return false;
    }
    return true;
}

bool CaptureDevice::Recording() const { return recorder_ && recorder_->Recording(); }
bool CaptureDevice::Playing() const { return playback_ && playback_->Playing(); }

std::int64_t CaptureDevice::LengthBytes() const { return static_cast<std::int64_t>(Content().size()); }

std::int64_t CaptureDevice::LengthMs() const {
    const int bps = ContentFormat().BytesPerSecond();
    // Adding half a second's bytes rounds to the nearest millisecond: 100 bytes at 8000 per second
    // are 12.5 ms and give 13.
    return bps > 0 ? (LengthBytes() * 1000 + bps / 2) / bps : 0;
}

std::int64_t CaptureDevice::PositionMs() const {
    if (playback_ && playback_->Playing()) return playback_->PositionMs();
    // Unless play-back is running, the position is the end of the content.
    return LengthMs();
}

}  // namespace platform
