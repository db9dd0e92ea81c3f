// Pure rules of the lesson recording download: the address on a mirror, the progress
// figure, and the check a downloaded file must pass before the player may open it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace content {

// A file below this size is an error page or a broken transfer, not a recording.
inline constexpr std::uintmax_t kMinRecordingBytes = 50'000;

// base, identifier, "/", lesson, ".mp3"; "" when the mirror has no base address.
std::string MirrorAddress(std::string_view base, std::string_view identifier, int lesson);

// Whole percent of bytes so far of the total, rounded down; 0 without a total.
int DownloadPercent(std::int64_t soFar, std::int64_t total);

// The first bytes of an MP3 recording: an ID3 tag, or an MPEG audio frame sync.
bool StartsLikeMp3(std::string_view firstBytes);

// A downloaded file may be opened: 50,000 bytes or more, and the start of an MP3.
bool IsUsableRecording(const std::filesystem::path& file);

}  // namespace content
