/*
 * Binds the media engine's C functions into a table through RunTimeLibrary, and queues work that
 * has to wait for a release. While the flag raised by HoldEngineOpens is up, AtEngineOpensRelease
 * stores callbacks; ReleaseEngineOpens lowers it and runs them in the order they came, on its
 * caller's thread. One mutex guards the flag and the queue.
 */
#include "platform/real/mpv_library.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform::real {

bool MpvApi::Bind(const LibraryEntries& library, MpvApi& api) {
    // The chain stops at the first entry not found and leaves the later ones unset, so the table
    // is usable only on true.
    return library.Find("mpv_create", api.create) && library.Find("mpv_initialize", api.initialize) &&
           library.Find("mpv_terminate_destroy", api.terminate_destroy) &&
           library.Find("mpv_set_option_string", api.set_option_string) && library.Find("mpv_command", api.command) &&
           library.Find("mpv_set_property", api.set_property) &&
           library.Find("mpv_set_property_string", api.set_property_string) &&
           library.Find("mpv_get_property", api.get_property) &&
           library.Find("mpv_get_property_string", api.get_property_string) && library.Find("mpv_free", api.free) &&
           library.Find("mpv_observe_property", api.observe_property) &&
           library.Find("mpv_request_event", api.request_event) && library.Find("mpv_wait_event", api.wait_event);
}

namespace {

std::mutex heldMutex;
bool held = false;
std::vector<std::function<void()>> heldOpens;

}  // namespace

const MpvApi* OpenMpvLibrary(const std::string& file) { return RunTimeLibrary<MpvApi>::Open(file); }

void OpenMpvLibraryAhead(const std::string& file) { RunTimeLibrary<MpvApi>::OpenAhead(file); }

bool MpvLibraryOpened(const std::string& file) { return RunTimeLibrary<MpvApi>::Opened(file); }

void HoldEngineOpens() {
    std::lock_guard<std::mutex> lock(heldMutex);
    held = true;
}

void ReleaseEngineOpens() {
    std::vector<std::function<void()>> opens;
    {
        std::lock_guard<std::mutex> lock(heldMutex);
        if (!held) return;
        held = false;
        // Swapped out so that the callbacks run without the lock: one that asks EngineOpensHeld
        // would otherwise lock this mutex twice.
        opens.swap(heldOpens);
    }
    OpenMpvLibraryAhead();
    for (auto& open : opens) open();
}

bool EngineOpensHeld() {
    std::lock_guard<std::mutex> lock(heldMutex);
    return held;
}

void AtEngineOpensRelease(std::function<void()> open) {
    {
        std::lock_guard<std::mutex> lock(heldMutex);
        // Test and push share one lock, so no callback can join the queue just after a release
        // emptied it.
        if (held) {
            heldOpens.push_back(std::move(open));
            return;
        }
    }
    open();
}

}  // namespace platform::real
