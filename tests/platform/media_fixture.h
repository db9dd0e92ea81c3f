#pragma once
// Test recordings made on the spot: espeak-ng speaks a text to WAV and lame makes the MP3.
#include <cstdlib>
#include <filesystem>
#include <string>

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

// Speaks `text` into `wav` (and, when `mp3` is not empty, encodes it); false when a tool failed.
bool MakeSpokenRecording(const std::string& text, const std::filesystem::path& wav, const std::filesystem::path& mp3);

// About six seconds of speech.
inline const char* kLongText =
    "This is a short recording made for the tests. It has several sentences. "
    "Each sentence is spoken slowly and clearly. The player must stop at the end of each one.";

}  // namespace platform::testing
