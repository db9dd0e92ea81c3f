#pragma once
// The learner's recorder on PortAudio's default capture device.
#include <mutex>

#include "platform/recorder.h"

namespace platform::real {

class PortAudioRecorder final : public Recorder {
public:
    PortAudioRecorder();
    ~PortAudioRecorder() override;

    bool Start(const WaveFormat& format, std::string* error) override;
    void Stop() override;
    bool Recording() const override;
    const WaveFormat& Format() const override { return format_; }
    std::vector<std::uint8_t> Samples() const override;

private:
    friend struct PortAudioInput;
    void Append(const void* input, unsigned long frames);

    bool initialised_ = false;
    void* stream_ = nullptr;
    WaveFormat format_;
    mutable std::mutex mutex_;
    std::vector<std::uint8_t> samples_;
};

}  // namespace platform::real
