#pragma once
// Test recordings made on the spot (header only: the benchmarks use it too): espeak-ng speaks a text to WAV and lame makes the MP3;
// ffmpeg makes a video of plain colours.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::testing {

// A folder of its own under the system's temporary folder, removed by the destructor.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Speaks `text` into `wav` (and, when `mp3` is not empty, encodes it, at `mp3SampleRateKhz`
// such as "8" or "11.025" when given); false when a tool failed.
bool MakeSpokenRecording(const std::string& text, const std::filesystem::path& wav, const std::filesystem::path& mp3,
                         const std::string& mp3SampleRateKhz = "");

// About six seconds of speech.
inline const char* kLongText =
    "This is a short recording made for the tests. It has several sentences. "
    "Each sentence is spoken slowly and clearly. The player must stop at the end of each one.";

namespace detail {
inline bool Run(std::vector<std::string> args) {
    // Made before the fork: the child of a process with threads (a test's window, its player)
    // must not allocate, as another thread may have held the allocator's lock as it forked, and
    // under AddressSanitizer the child then waits for that lock for ever.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace detail

inline ScratchFolder::ScratchFolder(const std::string& name) {
    path_ = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

inline ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

inline bool MakeSpokenRecording(const std::string& text, const std::filesystem::path& wav,
                                const std::filesystem::path& mp3, const std::string& mp3SampleRateKhz) {
    if (!detail::Run({"espeak-ng", "-s", "130", "-w", wav.string(), text})) return false;
    if (mp3.empty()) return true;
    if (mp3SampleRateKhz.empty()) return detail::Run({"lame", "--quiet", wav.string(), mp3.string()});
    return detail::Run({"lame", "--quiet", "--resample", mp3SampleRateKhz, wav.string(), mp3.string()});
}

// A WMV video (with a silent sound track) showing each colour ("0xRRGGBB") for `secondsEach`
// in turn, 320 x 240 pixels; false when ffmpeg failed or is missing.
inline bool MakeColourVideo(const std::vector<std::string>& colours, double secondsEach,
                            const std::filesystem::path& wmv) {
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-y", "-loglevel", "error"};
    const std::string each = std::to_string(secondsEach);
    for (const std::string& c : colours) {
        args.insert(args.end(), {"-f", "lavfi", "-i", "color=c=" + c + ":s=320x240:r=25:d=" + each});
    }
    args.insert(args.end(), {"-f", "lavfi", "-i", "anullsrc=r=22050:cl=mono"});
    std::string graph;
    for (std::size_t i = 0; i < colours.size(); ++i) graph += "[" + std::to_string(i) + ":v]";
    graph += "concat=n=" + std::to_string(colours.size()) + ":v=1:a=0[v]";
    const std::string total = std::to_string(secondsEach * double(colours.size()));
    args.insert(args.end(), {"-filter_complex", graph, "-map", "[v]", "-map", std::to_string(colours.size()) + ":a",
                             "-t", total, "-c:v", "wmv2", "-b:v", "400k", "-c:a", "wmav2", "-f", "asf", wmv.string()});
    return detail::Run(args);
}

}  // namespace platform::testing
