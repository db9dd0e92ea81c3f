/*
 * Builds the place of a word's recording inside the program folder, grouped by the word's first
 * character: "apple" gives "\Word\a\apple.wav". A word that cannot serve as a file name yields
 * nothing, and both public lookups pass that on.
 */
#include "audio/word_audio_path.h"

#include <string>

#include "base/paths.h"

namespace audio {

namespace {

// The first character of a UTF-8 text, whole.
std::string_view FirstCharacter(std::string_view s) {
    if (s.empty()) return s;
    const auto lead = static_cast<unsigned char>(s[0]);
    // The lead byte of UTF-8 gives the character's length, so a Chinese character such as "中" is
    // taken as 3 bytes, not cut.
    std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A text that ends inside a character gives just the bytes it has.
    if (n > s.size()) n = s.size();
    return s.substr(0, n);
}

std::optional<std::string> WordFolderRelative(std::string_view word) {
    if (!base::IsSafeFileName(word)) return std::nullopt;
    const std::string_view first = FirstCharacter(word);
    // The folder name needs its own check: for ".net" it would be ".", which names the current
    // folder.
    if (!base::IsSafeFileName(first)) return std::nullopt;
    return "\\Word\\" + std::string(first);
}

}  // namespace

std::optional<std::string> WordAudioRelativePath(std::string_view word) {
    auto folder = WordFolderRelative(word);
    if (!folder) return std::nullopt;
    return *folder + "\\" + std::string(word) + ".wav";
}

std::optional<std::filesystem::path> WordAudioFile(const base::ProgramFolder& folder, std::string_view word) {
    auto rel = WordAudioRelativePath(word);
    if (!rel) return std::nullopt;
    return folder.Resolve(*rel);
}

std::optional<std::filesystem::path> WordAudioFolder(const base::ProgramFolder& folder, std::string_view word) {
    auto rel = WordFolderRelative(word);
    if (!rel) return std::nullopt;
    return folder.Resolve(*rel);
}

}  // namespace audio
