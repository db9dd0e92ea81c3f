/*
 * Builds a recording's address on a mirror, turns received bytes into a percentage, and accepts a
 * downloaded file only when both its size and its first bytes fit.
 */
#include "content/download_rules.h"

#include <cmath>
#include <fstream>

namespace content {

std::string MirrorAddress(std::string_view base, std::string_view identifier, int lesson) {
    if (base.empty()) return {};
    return std::string(base) + std::string(identifier) + "/" + std::to_string(lesson) + ".mp3";
}

int DownloadPercent(std::int64_t soFar, std::int64_t total) {
    if (total == 0) return 0;
    return static_cast<int>(std::floor(static_cast<double>(soFar) / static_cast<double>(total) * 100.0));
}

bool StartsLikeMp3(std::string_view b) {
    if (b.size() >= 3 && b.substr(0, 3) == "ID3") return true;
    // The casts matter where char is signed: 0xFF would read as -1 and never match. FF FB passes,
    // since FB & E0 is E0.
    return b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xFF &&
           (static_cast<unsigned char>(b[1]) & 0xE0) == 0xE0;
}

bool IsUsableRecording(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size < kMinRecordingBytes) return false;
    std::ifstream in(file, std::ios::binary);
    char head[3] = {};
    in.read(head, sizeof head);
    // After a failed open or a short read, only the bytes really read are judged.
    return StartsLikeMp3(std::string_view(head, static_cast<size_t>(in.gcount())));
}

}  // namespace content
