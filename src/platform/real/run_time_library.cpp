/*
 * Opens libraries at run time and keeps a table of entry points for each pair of file name and
 * table type. A shared map holds one future per pair: OpenLibrary runs or awaits it,
 * OpenLibraryAhead starts it on another thread, and LibraryOpened only looks at it. A failed
 * opening stays in the map as a null table and is not tried again.
 */
#include "platform/real/run_time_library.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <utility>

#include "platform/real/quiet_sound_system.h"

namespace platform::real {

void* LibraryEntries::Address(const char* name) const { return ::dlsym(library_, name); }

namespace detail {

namespace {

using Table = std::shared_ptr<const void>;

Table OpenNow(const std::string& file, TableMaker make) {
    // RTLD_NOW makes unresolved functions fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols from serving others loaded later.
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    const LibraryEntries entries(library);
    Table table = make(entries);
    if (!table) {
        ::dlclose(library);
        return nullptr;
    }
    // An engine may bring the sound system, which would complain at each device it looks for.
    QuietSoundSystemMessages(entries);
    return table;
}

using Key = std::pair<std::string, std::type_index>;
std::mutex openingsMutex;
std::map<Key, std::shared_future<Table>> openings;

// One opening per file name and kind of table, shared by every thread that asks for it.
std::shared_future<Table> Opening(const Key& key, TableMaker make, std::launch how) {
    std::lock_guard<std::mutex> lock(openingsMutex);
    auto it = openings.find(key);
    if (it == openings.end()) it = openings.emplace(key, std::async(how, OpenNow, key.first, make).share()).first;
    return it->second;
}

}  // namespace

const void* OpenLibrary(const std::string& file, std::type_index table, TableMaker make) {
    // A deferred opening runs inside `get`, after the map's lock is released. The raw pointer
    // stays valid because the map keeps the future that owns the table.
    return Opening({file, table}, make, std::launch::deferred).get().get();
}

void OpenLibraryAhead(const std::string& file, std::type_index table, TableMaker make) {
    // Dropping the returned future does not wait for the thread, as the map holds another
    // reference.
    Opening({file, table}, make, std::launch::async);
}

bool LibraryOpened(const std::string& file, std::type_index table) {
    std::shared_future<Table> opening;
    {
        std::lock_guard<std::mutex> lock(openingsMutex);
        auto it = openings.find({file, table});
        if (it == openings.end()) return false;
        opening = it->second;
    }
    // A deferred opening not yet run reports `deferred`, not `ready`, so the answer is false.
    return opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace detail

}  // namespace platform::real
