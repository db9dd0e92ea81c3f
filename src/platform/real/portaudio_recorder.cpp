#include "platform/real/portaudio_recorder.h"

#include <portaudio.h>

#include "platform/real/quiet_sound_system.h"

namespace platform::real {


PortAudioRecorder::PortAudioRecorder() {
    QuietSoundSystemMessages();
    initialised_ = Pa_Initialize() == paNoError;
}

PortAudioRecorder::~PortAudioRecorder() {
    Stop();
    if (initialised_) Pa_Terminate();
}

struct PortAudioInput {
    static int Callback(const void* input, void*, unsigned long frames, const PaStreamCallbackTimeInfo*,
                        PaStreamCallbackFlags, void* user) {
        static_cast<PortAudioRecorder*>(user)->Append(input, frames);
        return paContinue;
    }
};

void PortAudioRecorder::Append(const void* input, unsigned long frames) {
    if (!input) return;
    const auto* bytes = static_cast<const std::uint8_t*>(input);
    std::lock_guard<std::mutex> lock(mutex_);
    samples_.insert(samples_.end(), bytes, bytes + frames * format_.BlockAlign());
}

bool PortAudioRecorder::Start(const WaveFormat& format, std::string* error) {
    Stop();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        samples_.clear();
    }
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!initialised_) return fail("the sound system could not be started");
    if ((format.bitsPerSample != 8 && format.bitsPerSample != 16) || (format.channels != 1 && format.channels != 2) ||
        format.samplesPerSecond <= 0)
        return fail("unsupported recording format");
    const PaDeviceIndex device = Pa_GetDefaultInputDevice();
    if (device == paNoDevice) return fail("no capture device");
    format_ = format;
    PaStreamParameters in{};
    in.device = device;
    in.channelCount = format.channels;
    in.sampleFormat = format.bitsPerSample == 8 ? paUInt8 : paInt16;
    in.suggestedLatency = Pa_GetDeviceInfo(device)->defaultLowInputLatency;
    PaStream* stream = nullptr;
    PaError e = Pa_OpenStream(&stream, &in, nullptr, format.samplesPerSecond, paFramesPerBufferUnspecified,
                              paNoFlag, &PortAudioInput::Callback, this);
    if (e != paNoError) return fail(std::string("the capture device refused: ") + Pa_GetErrorText(e));
    e = Pa_StartStream(stream);
    if (e != paNoError) {
        Pa_CloseStream(stream);
        return fail(std::string("the capture device refused: ") + Pa_GetErrorText(e));
    }
    stream_ = stream;
    return true;
}

void PortAudioRecorder::Stop() {
    if (!stream_) return;
    Pa_StopStream(static_cast<PaStream*>(stream_));
    Pa_CloseStream(static_cast<PaStream*>(stream_));
    stream_ = nullptr;
}

bool PortAudioRecorder::Recording() const { return stream_ != nullptr; }

std::vector<std::uint8_t> PortAudioRecorder::Samples() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return samples_;
}

}  // namespace platform::real
