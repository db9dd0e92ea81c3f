/*
 * Speaks queued texts one after another on a worker thread. Speak queues an utterance and starts a
 * worker if none runs; Work synthesises it, writes the samples to a scratch WAV file and has the
 * media engine play that to its end. The mutex guards the queue and the state flags, but is not
 * held during synthesis or playing, so callers are not kept waiting for speech.
 */
#include "platform/real/espeak_voice.h"

#include <atomic>
#include <cstring>

#include "platform/wave_file.h"

namespace platform::real {

std::unique_ptr<EspeakVoice> EspeakVoice::Create(int defaultVoice, const MpvOptions& output,
                                                 const std::filesystem::path& scratchFolder, const std::string& library,
                                                 std::chrono::milliseconds idle) {
    EspeakEngine& engine = EspeakEngine::Instance(library);
    if (!engine.Ok() || engine.Voices().empty() || !OpenMpvLibrary(output.library)) return nullptr;
    return std::unique_ptr<EspeakVoice>(new EspeakVoice(engine, defaultVoice, output, scratchFolder, idle));
}

// The engine is made at the first text, and again after it was let go.
EspeakVoice::EspeakVoice(EspeakEngine& engine, int defaultVoice, const MpvOptions& output,
                         std::filesystem::path scratchFolder, std::chrono::milliseconds idle)
    : VoiceBase(defaultVoice),
      engine_(engine),
      output_(std::make_unique<MpvCore>(output,
                                        [this](MpvCore& core) {
                                            // Each utterance ends its file, which the worker sees as the end.
                                            core.SetString("keep-open", "no");
                                            // A pause asked for while no engine exists thus still
                                            // holds for the next one made.
                                            core.SetFlag("pause", paused_.load());
                                        })),
      idle_(idle) {
    // An index out of range falls back to the first voice; Create has made sure there is one.
    if (selected_ < 0 || selected_ >= static_cast<int>(engine_.Voices().size())) selected_ = 0;
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    std::filesystem::create_directories(scratchFolder, ec);
    // The counter gives each voice in the process its own file, so two speaking at once do not
    // overwrite each other.
    scratchFile_ = scratchFolder / ("voice-" + std::to_string(counter++) + ".wav");
}

// The order matters: quit_ is set under the lock, then the worker is woken and joined, and only
// then is the file it may be playing removed.
EspeakVoice::~EspeakVoice() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // A worker that has let the engine go has ended; one at work lets nothing go now.
    if (output_->Made()) output_->Command({"stop"});
    if (worker_.joinable()) worker_.join();
    std::error_code ec;
    std::filesystem::remove(scratchFile_, ec);
}

std::vector<std::string> EspeakVoice::VoiceDescriptions() const {
    std::vector<std::string> out;
    for (const auto& v : engine_.Voices()) out.push_back(v.description);
    return out;
}

bool EspeakVoice::Speak(std::string_view text) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Voice, rate and volume are copied now, so later changes affect only later texts.
        queue_.push_back({std::string(text), engine_.Voices()[selected_].name, rate_, volume_});
        busy_ = true;
        if (!workerRunning_) StartWorker();
    }
    wake_.notify_all();
    return true;
}

// Assigning to a thread that is still joinable would terminate the program. Joining under the
// mutex cannot deadlock, since the old worker cleared the flag under that mutex and takes it no
// more.
void EspeakVoice::StartWorker() {
    // A worker that let go has nothing left to do once it cleared its flag.
    if (worker_.joinable()) worker_.join();
    workerRunning_ = true;
    worker_ = std::thread([this] { Work(); });
}

bool EspeakVoice::WorkerRunning() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return workerRunning_;
}

void EspeakVoice::Pause() {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = true;
    output_->SetFlag("pause", true);
}

void EspeakVoice::Resume() {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = false;
    output_->SetFlag("pause", false);
}

VoiceRunningState EspeakVoice::RunningState() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // busy_ covers the text already taken off the queue but not yet spoken to its end.
    return busy_ || !queue_.empty() ? VoiceRunningState::Speaking : VoiceRunningState::Done;
}

void EspeakVoice::Work() {
    for (;;) {
        Utterance u;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // False means the idle time passed with nothing to do. The lock is held again by then,
            // so no text can slip in between letting go and clearing the flag; the next Speak
            // starts a new worker.
            if (!wake_.wait_for(lock, idle_, [this] { return quit_ || !queue_.empty(); })) {
                output_->LetGo();
                workerRunning_ = false;
                return;
            }
            if (quit_) return;
            u = std::move(queue_.front());
            queue_.pop_front();
        }
        const auto samples = engine_.Synthesize(u.text, u.voiceName, u.rate, u.volume);
        if (!samples.empty()) {
            WaveFormat format{engine_.SampleRate(), 1, 16};
            // Two bytes a sample: one second at 22050 Hz takes 44100 bytes.
            std::vector<std::uint8_t> bytes(samples.size() * 2);
            std::memcpy(bytes.data(), samples.data(), bytes.size());
            if (WriteWavFile(scratchFile_, format, bytes)) PlayToEnd(scratchFile_);
        }
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.empty()) busy_ = false;
    }
}

void EspeakVoice::PlayToEnd(const std::filesystem::path& wav) {
    const std::string path = wav.string();
    if (!output_->Command({"loadfile", path.c_str(), "replace"})) return;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (quit_) return;
        }
        // Waits a tenth of a second at most, so that quit_ is looked at regularly even while
        // playback is paused and no event comes.
        const mpv_event* event = &output_->WaitEvent(0.1);
        if (event->event_id == MPV_EVENT_END_FILE) {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            // Other reasons, such as a stop, do not count as the end; the loop goes on and meets
            // quit_ at its top.
            if (end->reason == MPV_END_FILE_REASON_ERROR || end->reason == MPV_END_FILE_REASON_EOF) return;
        }
    }
}

}  // namespace platform::real
