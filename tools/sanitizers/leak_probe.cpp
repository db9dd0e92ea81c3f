// A sanitized program that opens the sound system as the recorder does, so that its plugins are
// loaded and unloaded again, and with --leak leaks a block of its own first. leak_probe_test.sh
// runs it both ways: the sound system's leaks are suppressed (lsan.supp), a leak of ours is not.
// It prints how many of the sound system's plugins were loaded while the recorder lived.
#include <link.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/real/portaudio_recorder.h"

namespace {

// The block's size, which the check finds in the leak report's summary.
constexpr std::size_t kOwnLeakBytes = 4321;

char* volatile lastBlock = nullptr;

// Out of line, so that the leak's stack names it and no copy of the address stays in main's frame.
[[gnu::noinline]] void LeakABlockOfOurOwn() {
    lastBlock = new char[kOwnLeakBytes];
    std::memset(lastBlock, 1, kOwnLeakBytes);
    lastBlock = nullptr;
}

int CountSoundPlugin(dl_phdr_info* info, std::size_t, void* count) {
    if (info->dlpi_name && std::strstr(info->dlpi_name, "/alsa-lib/libasound_module_")) ++*static_cast<int*>(count);
    return 0;
}

int LoadedSoundPlugins() {
    int count = 0;
    dl_iterate_phdr(CountSoundPlugin, &count);
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--leak") LeakABlockOfOurOwn();
    int plugins = 0;
    {
        platform::real::PortAudioRecorder recorder;
        std::string error;
        if (recorder.Start(platform::WaveFormat{11025, 1, 16}, &error)) recorder.Stop();
        plugins = LoadedSoundPlugins();
    }
    std::printf("sound plugins loaded: %d\n", plugins);
    std::fflush(stdout);  // a leak report ends the program without flushing it
    return 0;
}
