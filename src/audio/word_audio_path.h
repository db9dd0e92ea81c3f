#pragma once
// Where a word's own recording lives: "\Word\" & first character & "\" & word & ".wav".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class ProgramFolder;
}

namespace audio {

// The relative path in the program folder's own notation ("\Word\A\Apple.wav"), or nullopt
// when the word could leave its folder (a separator, "..", a control character, empty):
// the word only becomes part of a path after it passed the file-name check.
std::optional<std::string> WordAudioRelativePath(std::string_view word);

// The recording's path under the program folder (found whatever the letter case), or
// nullopt when the word fails the file-name check.
std::optional<std::filesystem::path> WordAudioFile(const base::ProgramFolder& folder, std::string_view word);

// The folder that holds the recordings of words beginning like this word.
std::optional<std::filesystem::path> WordAudioFolder(const base::ProgramFolder& folder, std::string_view word);

}  // namespace audio
