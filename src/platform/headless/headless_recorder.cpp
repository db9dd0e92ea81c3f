/*
 * Stores no audio: it keeps the start and stop times and builds silence of the matching length on
 * request.
 */
#include "platform/headless/headless_recorder.h"

namespace platform::headless {

bool HeadlessRecorder::Start(const WaveFormat& format, std::string* error) {
    if (script_->noCaptureDevice) {
        if (error) *error = "no capture device";
        return false;
    }
    if (format.samplesPerSecond > script_->highestRate) {
        if (error) *error = "the capture device refused the format";
        return false;
    }
    ++script_->starts;
    format_ = format;
    recording_ = true;
    // Setting both times makes a new take begin at zero length.
    startMs_ = stopMs_ = clock_.NowMs();
    return true;
}

void HeadlessRecorder::Stop() {
    if (!recording_) return;
    ++script_->stops;
    recording_ = false;
    stopMs_ = clock_.NowMs();
}

std::int64_t HeadlessRecorder::RecordedMs() const { return (recording_ ? clock_.NowMs() : stopMs_) - startMs_; }

std::vector<std::uint8_t> HeadlessRecorder::Samples() const {
    // Whole frames only, rounded down: 1500 ms at 22050 per second give 33075 frames.
    const std::int64_t frames = RecordedMs() * format_.samplesPerSecond / 1000;
    // Eight-bit WAV samples are unsigned, so their silence is the midpoint 0x80, not zero.
    const std::uint8_t silence = format_.bitsPerSample == 8 ? 0x80 : 0x00;
    return std::vector<std::uint8_t>(static_cast<std::size_t>(frames * format_.BlockAlign()), silence);
}

}  // namespace platform::headless
