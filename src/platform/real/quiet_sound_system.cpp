#include "platform/real/quiet_sound_system.h"

#include <atomic>

#include "platform/real/run_time_library.h"

namespace platform::real {

namespace {
void Quiet(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void QuietSoundSystemMessages(const LibraryEntries& engine) {
    // The sound system is one in the process whichever engine brought it: quieted once.
    static std::atomic<bool> quiet{false};
    if (quiet.load(std::memory_order_acquire)) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    int (*setHandler)(Handler) = nullptr;
    if (!engine.Find("snd_lib_error_set_handler", setHandler)) return;
    setHandler(&Quiet);
    quiet.store(true, std::memory_order_release);
}

}  // namespace platform::real
