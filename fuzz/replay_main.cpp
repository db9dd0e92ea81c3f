// Runs saved fuzz inputs through a fuzz target without libFuzzer, so that the
// corpus is replayed by every test run with the normal compiler.
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

const char* current = nullptr;

// A failed property aborts: name the input that showed it.
void SayWhichInput(int signal) {
    if (current) {
        const char* what = "replay: failed on ";
        (void)!::write(2, what, std::strlen(what));
        (void)!::write(2, current, std::strlen(current));
        (void)!::write(2, "\n", 1);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        if (fs::is_directory(arg)) {
            for (const auto& entry : fs::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) inputs.push_back(entry.path());
        } else {
            inputs.push_back(arg);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs found\n");
        return 1;
    }
    for (int s : {SIGABRT, SIGSEGV, SIGFPE, SIGBUS}) std::signal(s, SayWhichInput);
    for (const auto& path : inputs) {
        const std::string name = path.string();
        current = name.c_str();
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    current = nullptr;
    std::printf("replay: %zu inputs passed\n", inputs.size());
    return 0;
}
