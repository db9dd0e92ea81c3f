#include "support/thread_stacks.h"

#include <array>
#include <cstdio>
#include <memory>

namespace testing_support {

std::string ThreadStacksOf(pid_t pid) {
    // timeout(1) bounds gdb itself: a process stopped in the kernel can hold the attach.
    const std::string command = "timeout -k 5 60 gdb -nx -batch -p " + std::to_string(pid) +
                                " -ex 'set pagination off' -ex 'thread apply all bt 40' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return "gdb could not be started\n";
    std::string out;
    std::array<char, 4096> buffer{};
    while (const size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
    // The frames are what tells; gdb's notes on missing debug files are not.
    std::string frames;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        const std::string line = out.substr(start, end - start);
        if (line.starts_with("#") || line.starts_with("Thread ")) frames += line + "\n";
        start = end + 1;
    }
    return frames.empty() ? "gdb printed no stack:\n" + out : frames;
}

}  // namespace testing_support
