#pragma once
// A recorder that captures silence: as many samples as the clock says were recorded.
#include <memory>

#include "base/clock.h"
#include "platform/recorder.h"

namespace platform::headless {

struct RecorderScript {
    bool noCaptureDevice = false;  // Start fails as on a machine without one
    int highestRate = 192000;      // a device refuses rates above its highest
    int starts = 0;
    int stops = 0;
};

class HeadlessRecorder final : public Recorder {
public:
    HeadlessRecorder(std::shared_ptr<RecorderScript> script, const base::Clock& clock)
        : script_(std::move(script)), clock_(clock) {}
    bool Start(const WaveFormat& format, std::string* error) override;
    void Stop() override;
    bool Recording() const override { return recording_; }
    const WaveFormat& Format() const override { return format_; }
    std::vector<std::uint8_t> Samples() const override;

private:
    std::int64_t RecordedMs() const;

    std::shared_ptr<RecorderScript> script_;
    const base::Clock& clock_;
    WaveFormat format_;
    bool recording_ = false;
    std::int64_t startMs_ = 0;
    std::int64_t stopMs_ = 0;
};

}  // namespace platform::headless
