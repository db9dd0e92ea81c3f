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

struct MpvOptions {
    bool nullOutput = false;
    bool nullAudio = false;  // silent audio, video still drawn
    std::string library = kMpvLibraryFile;  // the engine's library file
    // True when TAVRILO_NULL_MEDIA=1 is set in the environment.
    static bool NullOutputFromEnvironment();
    // True when TAVRILO_NULL_AUDIO=1 is set in the environment.
    static bool NullAudioFromEnvironment();
};

// The engine is made at its first use, not with this object: the program's first window
// need not wait for the engine's library. Any call may come first, from any thread. Setting
// a property does not make the engine: it is kept, and set in order once the engine is made.
class MpvCore {
public:
    // `setUp` runs right after the engine is made, within the call that made it.
    explicit MpvCore(const MpvOptions& options, std::function<void(MpvCore&)> setUp = {});
    ~MpvCore();
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    // Makes the engine now if it is not made yet; false when it cannot be made.
    bool Ok() const { return Engine() != nullptr; }
    const std::string& Error() const;
    // Whether the engine has been made (or tried), without making it.
    bool Made() const { return made_.load(std::memory_order_acquire); }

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
    // True when the engine is not made yet and `set` has been kept for it.
    bool KeepForLater(std::function<void(MpvCore&)> set);

    MpvOptions options_;
    std::function<void(MpvCore&)> setUp_;
    mutable std::once_flag once_;
    std::atomic<bool> made_{false};  // the engine has been tried (set before `setUp_` runs)
    std::mutex keptMutex_;
    std::vector<std::function<void(MpvCore&)>> kept_;
    const MpvApi* api_ = nullptr;
    mpv_handle* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform::real
