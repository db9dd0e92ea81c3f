#pragma once
// One libmpv instance set up for the program: no terminal, no scripts, no input bindings,
// the file kept open at its end (and at an end mark) with the engine running on, so that the
// sound device plays out what it holds, exact seeks, pitch kept at other speeds. Audio falls back
// to silent output when the machine has no sound device, so playback (and its clock) still
// runs; `nullOutput` forces silent audio and no video, for tests and benchmarks. Video is
// drawn only into a window the program gives (an X11 output, which XWayland serves too),
// never into a window of the engine's own; that window takes neither pointer nor keys, so
// they reach the program's window under it.
#include <mpv/client.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/real/mpv_library.h"

namespace platform::real {

// The sound outputs an engine may open, tried in this order; never SDL's nor JACK's (mpv_core.cpp).
inline constexpr const char* kSoundOutputs = "pipewire,pulse,alsa";
inline constexpr const char* kSoundOutputsWithoutPipeWire = "pulse,alsa";

struct MpvOptions {
    bool nullOutput = false;
    bool nullAudio = false;                 // silent audio, video still drawn
    std::string library = kMpvLibraryFile;  // the engine's library file
    // True when TAVRILO_NULL_MEDIA=1 is set in the environment.
    static bool NullOutputFromEnvironment();
    // True when TAVRILO_NULL_AUDIO=1 is set in the environment.
    static bool NullAudioFromEnvironment();
};

// The engine is made at its first use, not with this object: the program's first window
// need not wait for the engine's library. Any call may come first, from any thread. Setting
// a property does not make the engine: it is kept (the last value of each), and set in order
// once the engine is made. An engine let go (LetGo) is made again, the same way, at the next
// call that needs it: each engine holds threads and their heaps, which an idle role need not.
class MpvCore {
public:
    // `setUp` runs right after the engine is made (each time), within the call that made it.
    explicit MpvCore(const MpvOptions& options, std::function<void(MpvCore&)> setUp = {});
    ~MpvCore();
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    // Makes the engine now if it is not made yet; false when it cannot be made.
    bool Ok() const { return Engine() != nullptr; }
    const std::string& Error() const;
    // Whether the engine is made now (or its making failed), without making it.
    bool Made() const { return state_.load(std::memory_order_acquire) != State::NotMade; }
    // Ends the engine and its threads; what was set on it is gone with it. The caller makes
    // sure no other thread uses the engine meanwhile. Nothing when it is not made.
    void LetGo();
    // How many times an engine was made for this object.
    int TimesMade() const { return timesMade_.load(std::memory_order_relaxed); }

    bool Command(std::initializer_list<const char*> args);
    bool SetFlag(const char* name, bool on);
    bool SetDouble(const char* name, double value);
    bool SetString(const char* name, const std::string& value);
    double GetDouble(const char* name, double fallback) const;
    bool GetFlag(const char* name) const;
    std::string GetString(const char* name) const;  // empty when the engine has none
    bool ObserveFlag(std::uint64_t id, const char* name);
    void IgnoreEvent(mpv_event_id event);
    // The next event, waiting up to `timeoutSeconds`; MPV_EVENT_NONE when none came (and
    // at once without an engine).
    const mpv_event& WaitEvent(double timeoutSeconds) const;
    bool SetWindow(std::int64_t windowId);

private:
    mpv_handle* Engine() const;
    void Make();
    void Fail();
    // True when the engine is not made and `set` has been kept for it, in the place of what
    // was kept before under the same `name`.
    bool KeepForLater(const std::string& name, std::function<void(MpvCore&)> set);

    enum class State { NotMade, Made, Failed };
    MpvOptions options_;
    std::function<void(MpvCore&)> setUp_;
    mutable std::mutex makeMutex_;  // making and letting go
    // Made is set before `setUp_` runs, so that it and the kept settings reach the engine.
    std::atomic<State> state_{State::NotMade};
    std::atomic<int> timesMade_{0};
    std::mutex keptMutex_;
    std::vector<std::pair<std::string, std::function<void(MpvCore&)>>> kept_;
    const MpvApi* api_ = nullptr;
    mpv_handle* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform::real
