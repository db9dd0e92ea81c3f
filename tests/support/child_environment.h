#pragma once
// The environment of a child the tests start, made before the fork. A child forked from a
// process with threads (a test's window, its player, its bus) must not allocate: another
// thread may have held the allocator's lock as it forked, and under AddressSanitizer the child
// then waits for that lock for ever. So no setenv after the fork: the child gets this array.
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace support {

class ChildEnvironment {
public:
    // This process's environment with `settings` (name, value) put in, each over its old value
    // and over one set earlier in the list, as setenv one after another would.
    explicit ChildEnvironment(const std::vector<std::pair<std::string, std::string>>& settings = {}) {
        for (char** e = environ; e && *e; ++e) {
            const char* eq = std::strchr(*e, '=');
            const std::string name(*e, eq ? std::size_t(eq - *e) : std::strlen(*e));
            bool replaced = false;
            for (const auto& [n, v] : settings) replaced = replaced || n == name;
            if (!replaced) entries_.emplace_back(*e);
        }
        for (std::size_t i = 0; i < settings.size(); ++i) {
            bool setAgainLater = false;
            for (std::size_t j = i + 1; j < settings.size(); ++j)
                setAgainLater = setAgainLater || settings[j].first == settings[i].first;
            if (!setAgainLater) entries_.push_back(settings[i].first + "=" + settings[i].second);
        }
        for (std::string& entry : entries_) pointers_.push_back(entry.data());
        pointers_.push_back(nullptr);
    }
    ChildEnvironment(const ChildEnvironment&) = delete;
    ChildEnvironment& operator=(const ChildEnvironment&) = delete;

    char** Get() { return pointers_.data(); }

private:
    std::vector<std::string> entries_;
    std::vector<char*> pointers_;
};

// In a child just forked: runs `args` (the program first, found on PATH) in `environment`, or
// ends the child with 127. Copies nothing to the heap.
[[noreturn]] inline void RunWith(char** environment, std::initializer_list<const char*> args) {
    const char* argv[32] = {};
    std::size_t i = 0;
    for (const char* a : args)
        if (i + 1 < sizeof argv / sizeof argv[0]) argv[i++] = a;
    execvpe(argv[0], const_cast<char* const*>(argv), environment);
    _exit(127);
}

}  // namespace support
