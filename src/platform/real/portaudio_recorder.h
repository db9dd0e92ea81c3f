#pragma once
// The learner's recorder on PortAudio's default capture device. PortAudio's library is
// opened when the first recorder is made (run_time_library.h).
#include <mutex>
#include <string>

#include "platform/recorder.h"

namespace platform::real {

// The sound system's library as the system names it.
inline constexpr const char* kPortAudioLibraryFile = "libportaudio.so.2";

struct PortAudioApi;

class PortAudioRecorder final : public Recorder {
public:
    explicit PortAudioRecorder(const std::string& library = kPortAudioLibraryFile);
    ~PortAudioRecorder() override;

    bool Start(const WaveFormat& format, std::string* error) override;
    void Stop() override;
    bool Recording() const override;
    const WaveFormat& Format() const override { return format_; }
    std::vector<std::uint8_t> Samples() const override;

private:
    friend struct PortAudioInput;
    void Append(const void* input, unsigned long frames);

    const PortAudioApi* api_ = nullptr;
    bool initialised_ = false;
    void* stream_ = nullptr;
    WaveFormat format_;
    mutable std::mutex mutex_;
    std::vector<std::uint8_t> samples_;
};

}  // namespace platform::real
