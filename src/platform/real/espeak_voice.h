#pragma once
// A voice on espeak-ng. Speaking runs on a worker thread of the voice: it synthesises each
// queued text and plays it through a media engine of its own (silent when the machine has
// no sound device, so the speaking time still passes as it would be heard). A voice that has
// had nothing to say for `idle` lets its engine and its worker go; the next text brings both
// back.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/real/espeak_engine.h"
#include "platform/real/mpv_core.h"
#include "platform/voice_base.h"

namespace platform::real {

class EspeakVoice final : public VoiceBase {
public:
    static constexpr std::chrono::milliseconds kIdle{20'000};
    // nullptr when espeak-ng or the media engine is not usable. `defaultVoice` indexes
    // VoiceDescriptions().
    static std::unique_ptr<EspeakVoice> Create(int defaultVoice, const MpvOptions& output,
                                               const std::filesystem::path& scratchFolder,
                                               const std::string& library = kEspeakLibraryFile,
                                               std::chrono::milliseconds idle = kIdle);
    ~EspeakVoice() override;

    std::vector<std::string> VoiceDescriptions() const override;
    bool Speak(std::string_view text) override;
    void Pause() override;
    void Resume() override;
    VoiceRunningState RunningState() const override;

    // Whether the worker and the media engine are there now (for tests).
    bool WorkerRunning() const;
    const MpvCore& Output() const { return *output_; }

private:
    struct Utterance {
        std::string text;
        std::string voiceName;
        int rate;
        int volume;
    };
    EspeakVoice(EspeakEngine& engine, int defaultVoice, const MpvOptions& output, std::filesystem::path scratchFolder,
                std::chrono::milliseconds idle);
    void StartWorker();  // with `mutex_` held
    void Work();
    void PlayToEnd(const std::filesystem::path& wav);

    EspeakEngine& engine_;
    std::unique_ptr<MpvCore> output_;
    std::filesystem::path scratchFile_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Utterance> queue_;
    bool busy_ = false;                // an utterance is being synthesised or played
    std::atomic<bool> paused_{false};  // also read when the engine is made again
    bool quit_ = false;
    const std::chrono::milliseconds idle_;
    bool workerRunning_ = false;
    std::thread worker_;
};

}  // namespace platform::real
