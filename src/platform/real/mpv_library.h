#pragma once
// The media engine's library, opened at run time rather than by the loader before `main`:
// it brings some two hundred libraries of its own, which would hold back the first window.
// The program starts opening it on a thread of its own once its window system is up
// (`OpenAhead`); the first engine made waits for that opening to end.
#include <mpv/client.h>

#include <functional>
#include <string>

#include "platform/real/run_time_library.h"

namespace platform::real {

// The engine's entry points that the program calls.
struct MpvApi {
    decltype(&::mpv_create) create;
    decltype(&::mpv_initialize) initialize;
    decltype(&::mpv_terminate_destroy) terminate_destroy;
    decltype(&::mpv_set_option_string) set_option_string;
    decltype(&::mpv_command) command;
    decltype(&::mpv_set_property) set_property;
    decltype(&::mpv_set_property_string) set_property_string;
    decltype(&::mpv_get_property) get_property;
    decltype(&::mpv_get_property_string) get_property_string;
    decltype(&::mpv_free) free;
    decltype(&::mpv_observe_property) observe_property;
    decltype(&::mpv_request_event) request_event;
    decltype(&::mpv_wait_event) wait_event;
    static bool Bind(const LibraryEntries& library, MpvApi& api);
};

// The engine's library as the system names it.
inline constexpr const char* kMpvLibraryFile = "libmpv.so.2";

// Opens `file` (once per name, from any thread) and finds every entry point; nullptr when the
// library or one of its entry points is missing. Waits while an opening of `file` started by
// `OpenAhead` is still running.
const MpvApi* OpenMpvLibrary(const std::string& file = kMpvLibraryFile);

// Starts opening `file` on a thread of its own and returns at once.
void OpenMpvLibraryAhead(const std::string& file = kMpvLibraryFile);

// Whether an opening of `file` has ended (whatever its outcome), so that asking for it
// does not wait.
bool MpvLibraryOpened(const std::string& file = kMpvLibraryFile);

// The program holds its players' file opens back until its first window has been drawn: a
// recording given to a player meanwhile is opened at the release, the library's opening
// started then (`ReleaseEngineOpens`). Nothing is held back unless the program asks.
void HoldEngineOpens();
void ReleaseEngineOpens();
bool EngineOpensHeld();
// Runs `open` at the release, or now when nothing is held back.
void AtEngineOpensRelease(std::function<void()> open);

}  // namespace platform::real
