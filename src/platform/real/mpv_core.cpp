#include "platform/real/mpv_core.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform::real {

namespace {

bool EnvironmentFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, "1") == 0;
}

}  // namespace

bool MpvOptions::NullOutputFromEnvironment() { return EnvironmentFlag("TAVRILO_NULL_MEDIA"); }

bool MpvOptions::NullAudioFromEnvironment() { return EnvironmentFlag("TAVRILO_NULL_AUDIO"); }

MpvCore::MpvCore(const MpvOptions& options, std::function<void(MpvCore&)> setUp)
    : options_(options), setUp_(std::move(setUp)) {}

mpv_handle* MpvCore::Engine() const {
    if (state_.load(std::memory_order_acquire) == State::NotMade) {
        std::lock_guard<std::mutex> lock(makeMutex_);
        if (state_.load(std::memory_order_relaxed) == State::NotMade) const_cast<MpvCore*>(this)->Make();
    }
    return handle_;
}

void MpvCore::LetGo() {
    std::lock_guard<std::mutex> lock(makeMutex_);
    if (state_.load(std::memory_order_acquire) != State::Made) return;
    mpv_handle* h = handle_;
    {
        std::lock_guard<std::mutex> keptLock(keptMutex_);
        handle_ = nullptr;
        state_.store(State::NotMade, std::memory_order_release);
    }
    api_->terminate_destroy(h);
    // What the engine's threads freed goes back to the system now, not at some later free.
    malloc_trim(0);
}

const std::string& MpvCore::Error() const {
    Engine();
    return error_;
}

void MpvCore::Make() {
    const MpvOptions& options = options_;
    api_ = OpenMpvLibrary(options.library);
    mpv_handle* h = api_ ? api_->create() : nullptr;
    if (!h) {
        error_ = "the media engine could not be created";
        Fail();
        return;
    }
    struct Option {
        const char* name;
        const char* value;
    };
    const Option settings[] = {
        {"config", "no"},
        {"terminal", "no"},
        {"msg-level", "all=no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"osc", "no"},
        // Nor the engine's own scripts, which would each start a script thread and a font
        // scan at start-up, while none of their keys is bound.
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"idle", "yes"},
        {"force-window", "no"},
        {"keep-open", "always"},
        {"keep-open-pause", "no"},
        {"hr-seek", "yes"},
        {"audio-pitch-correction", "yes"},
        {"audio-display", "no"},
        {"pause", "yes"},
        {"audio-fallback-to-null", "yes"},
        // No video until the program gives a window to draw into; the picture is stretched
        // over the whole window, and the pointer over it is the program's.
        {"vid", "no"},
        {"vo", "x11"},
        {"keepaspect", "no"},
        {"input-cursor", "no"},
        {"cursor-autohide", "no"},
        // Half the engine's default: the engine decodes this far ahead, and an end mark set
        // once a play has begun cuts only what is not decoded yet.
        {"audio-buffer", "0.1"},
    };
    for (const Option& o : settings) api_->set_option_string(h, o.name, o.value);
    // The engine's own search for a sound output would also try SDL's and JACK's, whose
    // client libraries keep state that is one for the whole process: two engines opening or
    // closing them at once (the voice's beside the player's, an engine made again as another
    // goes) crash in SDL's threads, and hang in JACK's connect, which starts and ends one
    // message thread for the process without a lock (two failed connects at once: one joins
    // the thread the other started, for ever). The outputs of a Linux desktop, in the engine's
    // own order, then silence (audio-fallback-to-null); PipeWire serves JACK's programs too.
    // An engine built without PipeWire's output refuses the first list, and takes the second.
    if (api_->set_option_string(h, "ao", kSoundOutputs) < 0)
        api_->set_option_string(h, "ao", kSoundOutputsWithoutPipeWire);
    if (options.nullOutput) api_->set_option_string(h, "vo", "null");
    if (options.nullOutput || options.nullAudio) {
        api_->set_option_string(h, "ao", "null");
        // The silent output's default 0.2 s buffer makes the reported position move in
        // 50 ms steps; a short buffer behaves like an ordinary desktop sound device. That
        // buffer holds whole chunks of 256 samples only: at 8 or 11.025 kHz 0.02 s holds
        // none and the recording never moves. So the silent output runs at one rate for
        // every recording (each is resampled to it), where 0.02 s holds one chunk and the
        // stop at a sentence's end is as close as before; smaller chunks or a longer
        // buffer stop later.
        api_->set_option_string(h, "ao-null-buffer", "0.02");
        api_->set_option_string(h, "audio-samplerate", "22050");
    }
    if (api_->initialize(h) < 0) {
        api_->terminate_destroy(h);
        error_ = "the media engine could not be started";
        Fail();
        return;
    }
    handle_ = h;
    timesMade_.fetch_add(1, std::memory_order_relaxed);
    std::vector<std::pair<std::string, std::function<void(MpvCore&)>>> kept;
    {
        std::lock_guard<std::mutex> lock(keptMutex_);
        state_.store(State::Made, std::memory_order_release);
        kept.swap(kept_);
    }
    if (setUp_) setUp_(*this);
    for (const auto& [name, set] : kept) set(*this);
}

// An engine that cannot be made drops what was kept for it.
void MpvCore::Fail() {
    std::lock_guard<std::mutex> lock(keptMutex_);
    state_.store(State::Failed, std::memory_order_release);
    kept_.clear();
}

bool MpvCore::KeepForLater(const std::string& name, std::function<void(MpvCore&)> set) {
    if (state_.load(std::memory_order_acquire) != State::NotMade) return false;
    std::lock_guard<std::mutex> lock(keptMutex_);
    if (state_.load(std::memory_order_relaxed) != State::NotMade) return false;
    // Only the last value of a setting counts: an idle engine set over and over keeps one.
    const auto same = std::find_if(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == name; });
    if (same != kept_.end()) kept_.erase(same);
    kept_.emplace_back(name, std::move(set));
    return true;
}

MpvCore::~MpvCore() {
    if (state_.load(std::memory_order_acquire) == State::Made && handle_) api_->terminate_destroy(handle_);
}

bool MpvCore::Command(std::initializer_list<const char*> args) {
    mpv_handle* h = Engine();
    if (!h) return false;
    std::vector<const char*> argv(args);
    argv.push_back(nullptr);
    return api_->command(h, argv.data()) >= 0;
}

bool MpvCore::SetFlag(const char* name, bool on) {
    if (KeepForLater(name, [name = std::string(name), on](MpvCore& c) { c.SetFlag(name.c_str(), on); })) return true;
    int flag = on ? 1 : 0;
    mpv_handle* h = Engine();
    return h && api_->set_property(h, name, MPV_FORMAT_FLAG, &flag) >= 0;
}

bool MpvCore::SetDouble(const char* name, double value) {
    if (KeepForLater(name, [name = std::string(name), value](MpvCore& c) { c.SetDouble(name.c_str(), value); }))
        return true;
    mpv_handle* h = Engine();
    return h && api_->set_property(h, name, MPV_FORMAT_DOUBLE, &value) >= 0;
}

bool MpvCore::SetString(const char* name, const std::string& value) {
    if (KeepForLater(name, [name = std::string(name), value](MpvCore& c) { c.SetString(name.c_str(), value); }))
        return true;
    mpv_handle* h = Engine();
    return h && api_->set_property_string(h, name, value.c_str()) >= 0;
}

double MpvCore::GetDouble(const char* name, double fallback) const {
    double v = 0;
    mpv_handle* h = Engine();
    if (!h || api_->get_property(h, name, MPV_FORMAT_DOUBLE, &v) < 0) return fallback;
    return v;
}

bool MpvCore::GetFlag(const char* name) const {
    int flag = 0;
    mpv_handle* h = Engine();
    return h && api_->get_property(h, name, MPV_FORMAT_FLAG, &flag) >= 0 && flag != 0;
}

std::string MpvCore::GetString(const char* name) const {
    mpv_handle* h = Engine();
    if (!h) return {};
    char* value = api_->get_property_string(h, name);
    if (!value) return {};
    std::string text(value);
    api_->free(value);
    return text;
}

bool MpvCore::ObserveFlag(std::uint64_t id, const char* name) {
    mpv_handle* h = Engine();
    return h && api_->observe_property(h, id, name, MPV_FORMAT_FLAG) >= 0;
}

void MpvCore::IgnoreEvent(mpv_event_id event) {
    if (mpv_handle* h = Engine()) api_->request_event(h, event, 0);
}

const mpv_event& MpvCore::WaitEvent(double timeoutSeconds) const {
    static const mpv_event kNone{};
    mpv_handle* h = Engine();
    return h ? *api_->wait_event(h, timeoutSeconds) : kNone;
}

bool MpvCore::SetWindow(std::int64_t windowId) {
    if (KeepForLater("wid", [windowId](MpvCore& c) { c.SetWindow(windowId); })) return true;
    mpv_handle* h = Engine();
    return h && api_->set_property(h, "wid", MPV_FORMAT_INT64, &windowId) >= 0;
}

}  // namespace platform::real
