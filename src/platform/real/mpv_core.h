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

#include <string>

namespace platform::real {

struct MpvOptions {
    bool nullOutput = false;
    bool nullAudio = false;  // silent audio, video still drawn
    // True when TAVRILO_NULL_MEDIA=1 is set in the environment.
    static bool NullOutputFromEnvironment();
    // True when TAVRILO_NULL_AUDIO=1 is set in the environment.
    static bool NullAudioFromEnvironment();
};

class MpvCore {
public:
    explicit MpvCore(const MpvOptions& options);
    ~MpvCore();
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    bool Ok() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }
    mpv_handle* Handle() const { return handle_; }

    bool Command(std::initializer_list<const char*> args);
    bool SetFlag(const char* name, bool on);
    bool SetDouble(const char* name, double value);
    bool SetString(const char* name, const std::string& value);
    double GetDouble(const char* name, double fallback) const;
    bool GetFlag(const char* name) const;
    std::string GetString(const char* name) const;  // empty when the engine has none

private:
    mpv_handle* handle_ = nullptr;
    std::string error_;
};

}  // namespace platform::real
