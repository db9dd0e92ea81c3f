#include "platform/real/mpv_library.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::real {

namespace {

template <class F>
bool Find(void* library, const char* name, F& entry) {
    entry = reinterpret_cast<F>(::dlsym(library, name));
    return entry != nullptr;
}

// The library is kept open for the rest of the run: engines made from it may live until exit.
const MpvApi* Open(const std::string& file) {
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static std::mutex madeMutex;
    static std::map<std::string, MpvApi> made;
    MpvApi api{};
    const bool complete = Find(library, "mpv_create", api.create) && Find(library, "mpv_initialize", api.initialize) &&
                          Find(library, "mpv_terminate_destroy", api.terminate_destroy) &&
                          Find(library, "mpv_set_option_string", api.set_option_string) &&
                          Find(library, "mpv_command", api.command) &&
                          Find(library, "mpv_set_property", api.set_property) &&
                          Find(library, "mpv_set_property_string", api.set_property_string) &&
                          Find(library, "mpv_get_property", api.get_property) &&
                          Find(library, "mpv_get_property_string", api.get_property_string) &&
                          Find(library, "mpv_free", api.free) &&
                          Find(library, "mpv_observe_property", api.observe_property) &&
                          Find(library, "mpv_request_event", api.request_event) &&
                          Find(library, "mpv_wait_event", api.wait_event);
    if (!complete) {
        ::dlclose(library);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(madeMutex);
    return &(made[file] = api);
}

std::mutex openingsMutex;
std::map<std::string, std::shared_future<const MpvApi*>> openings;

// One opening per library name, shared by every thread that asks for it.
std::shared_future<const MpvApi*> Opening(const std::string& file, std::launch how) {
    std::lock_guard<std::mutex> lock(openingsMutex);
    auto it = openings.find(file);
    if (it == openings.end()) it = openings.emplace(file, std::async(how, Open, file).share()).first;
    return it->second;
}

std::mutex heldMutex;
bool held = false;
std::vector<std::function<void()>> heldOpens;

}  // namespace

const MpvApi* OpenMpvLibrary(const std::string& file) { return Opening(file, std::launch::deferred).get(); }

void OpenMpvLibraryAhead(const std::string& file) { Opening(file, std::launch::async); }

bool MpvLibraryOpened(const std::string& file) {
    std::shared_future<const MpvApi*> opening;
    {
        std::lock_guard<std::mutex> lock(openingsMutex);
        auto it = openings.find(file);
        if (it == openings.end()) return false;
        opening = it->second;
    }
    return opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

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
        if (held) {
            heldOpens.push_back(std::move(open));
            return;
        }
    }
    open();
}

}  // namespace platform::real
