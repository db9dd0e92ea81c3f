/*
 * Records from the default input device into a byte buffer, through PortAudio entry points bound
 * at run time. Start opens a stream whose callback hands each block to Append on PortAudio's own
 * thread; Samples copies the buffer out under the same mutex, so it may be called while recording.
 * What was recorded outlives Stop and is dropped by the next Start.
 */
#include "platform/real/portaudio_recorder.h"

#include <portaudio.h>

#include "platform/real/run_time_library.h"

namespace platform::real {

struct PortAudioApi {
    decltype(&::Pa_Initialize) initialize;
    decltype(&::Pa_Terminate) terminate;
    decltype(&::Pa_GetDefaultInputDevice) get_default_input_device;
    decltype(&::Pa_GetDeviceInfo) get_device_info;
    decltype(&::Pa_OpenStream) open_stream;
    decltype(&::Pa_StartStream) start_stream;
    decltype(&::Pa_StopStream) stop_stream;
    decltype(&::Pa_CloseStream) close_stream;
    decltype(&::Pa_GetErrorText) get_error_text;

    // The chain ends at the first entry point not found, and the whole table is then refused, so
    // no caller meets a half-filled one.
    static bool Bind(const LibraryEntries& library, PortAudioApi& api) {
        return library.Find("Pa_Initialize", api.initialize) && library.Find("Pa_Terminate", api.terminate) &&
               library.Find("Pa_GetDefaultInputDevice", api.get_default_input_device) &&
               library.Find("Pa_GetDeviceInfo", api.get_device_info) &&
               library.Find("Pa_OpenStream", api.open_stream) && library.Find("Pa_StartStream", api.start_stream) &&
               library.Find("Pa_StopStream", api.stop_stream) && library.Find("Pa_CloseStream", api.close_stream) &&
               library.Find("Pa_GetErrorText", api.get_error_text);
    }
};

PortAudioRecorder::PortAudioRecorder(const std::string& library) : api_(RunTimeLibrary<PortAudioApi>::Open(library)) {
    // Stays false when the library did not open or refused to start; Start then fails early and
    // the destructor skips the terminate call.
    initialised_ = api_ && api_->initialize() == paNoError;
}

PortAudioRecorder::~PortAudioRecorder() {
    // The stream has to be closed before the library is terminated, and before the buffer its
    // callback fills is destroyed.
    Stop();
    if (initialised_) api_->terminate();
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
    // A frame holds one sample for each channel: at 16 bits in stereo it takes 4 bytes, so 256
    // frames add 1024.
    samples_.insert(samples_.end(), bytes, bytes + frames * format_.BlockAlign());
}

bool PortAudioRecorder::Start(const WaveFormat& format, std::string* error) {
    // The old stream ends before the buffer is cleared, or its callback could still add old sound
    // to the new recording.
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
    const PaDeviceIndex device = api_->get_default_input_device();
    if (device == paNoDevice) return fail("no capture device");
    // Set before the stream opens, because Append takes the frame size from it without holding the
    // mutex for this write.
    format_ = format;
    PaStreamParameters in{};
    in.device = device;
    in.channelCount = format.channels;
    in.sampleFormat = format.bitsPerSample == 8 ? paUInt8 : paInt16;
    in.suggestedLatency = api_->get_device_info(device)->defaultLowInputLatency;
    PaStream* stream = nullptr;
    PaError e = api_->open_stream(&stream, &in, nullptr, format.samplesPerSecond, paFramesPerBufferUnspecified,
                                  paNoFlag, &PortAudioInput::Callback, this);
    if (e != paNoError) return fail(std::string("the capture device refused: ") + api_->get_error_text(e));
    e = api_->start_stream(stream);
    if (e != paNoError) {
        // `stream_` is not set yet, so Stop would not find this opened stream; it is closed here.
        api_->close_stream(stream);
        return fail(std::string("the capture device refused: ") + api_->get_error_text(e));
    }
    stream_ = stream;
    return true;
}

void PortAudioRecorder::Stop() {
    if (!stream_) return;
    // Pa_StopStream returns once pending buffers are done, so Append is no longer called
    // afterwards.
    api_->stop_stream(static_cast<PaStream*>(stream_));
    api_->close_stream(static_cast<PaStream*>(stream_));
    stream_ = nullptr;
}

bool PortAudioRecorder::Recording() const { return stream_ != nullptr; }

std::vector<std::uint8_t> PortAudioRecorder::Samples() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return samples_;
}

}  // namespace platform::real
