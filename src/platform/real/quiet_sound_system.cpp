#include "platform/real/quiet_sound_system.h"

#include <dlfcn.h>

namespace platform::real {

namespace {
void Quiet(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void QuietSoundSystemMessages() {
    static const bool done = [] {
        // Looked up at run time: the library is there only as a dependency of the engines.
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
            set(&Quiet);
        return true;
    }();
    (void)done;
}

}  // namespace platform::real
