#pragma once
// The engines' libraries are opened at run time rather than by the loader before `main`:
// what they bring of their own would hold back the first window, and a learner who never
// records or downloads never waits for them. Each file is opened once for each kind of table
// made from it, by whichever thread asks first, and stays open for the rest of the run (what
// was made from it may live until exit); its entry points are found into that table, kept with
// it. The sound system an engine brings is quieted as it comes (quiet_sound_system.h).
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace platform::real {

// A library just opened, for finding its entry points.
class LibraryEntries {
public:
    explicit LibraryEntries(void* library) : library_(library) {}
    // Sets `entry` to the library's `name`, looked for among the libraries it brought too;
    // false when there is none.
    template <class F>
    bool Find(const char* name, F& entry) const {
        entry = reinterpret_cast<F>(Address(name));
        return entry != nullptr;
    }

private:
    void* Address(const char* name) const;
    void* library_;
};

namespace detail {
// Makes a library's table of entry points; nullptr when the library is not usable.
using TableMaker = std::shared_ptr<const void> (*)(const LibraryEntries&);
// The table of kind `table` for `file`, opened once for each.
const void* OpenLibrary(const std::string& file, std::type_index table, TableMaker make);
void OpenLibraryAhead(const std::string& file, std::type_index table, TableMaker make);
bool LibraryOpened(const std::string& file, std::type_index table);
}  // namespace detail

// `Api` is a table of entry points with `static bool Bind(const LibraryEntries&, Api&)`,
// which finds each of them, readies the library if it must be, and answers whether it is
// usable.
template <class Api>
struct RunTimeLibrary {
    // The library's table; nullptr when the file or one of its entry points is missing.
    // Waits while an opening of `file` started by `OpenAhead` is still running.
    static const Api* Open(const std::string& file) {
        return static_cast<const Api*>(detail::OpenLibrary(file, typeid(Api), &Make));
    }
    // Starts opening `file` on a thread of its own and returns at once.
    static void OpenAhead(const std::string& file) { detail::OpenLibraryAhead(file, typeid(Api), &Make); }
    // Whether an opening of `file` has ended (whatever its outcome), so that `Open` does not wait.
    static bool Opened(const std::string& file) { return detail::LibraryOpened(file, typeid(Api)); }

private:
    static std::shared_ptr<const void> Make(const LibraryEntries& library) {
        auto api = std::make_shared<Api>();
        if (!Api::Bind(library, *api)) return nullptr;
        return api;
    }
};

}  // namespace platform::real
