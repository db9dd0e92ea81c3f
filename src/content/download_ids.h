// The mirrors keep each course's recordings in a folder named by a short identifier.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace content {

struct DownloadIdRow {
    std::string_view title;
    std::string_view id;
};

inline constexpr int kDownloadIdRows = 28;
const std::array<DownloadIdRow, kDownloadIdRows>& DownloadIdTable();

// The identifier of a course title (exact match), or empty when it has none.
std::string_view DownloadIdFor(std::string_view courseTitle);

// Mirror base (ending in "/") & identifier & "/" & lesson & ".mp3"; nullopt when the
// course has no identifier, so no other course's recording is ever fetched in its place.
std::optional<std::string> DownloadAddress(std::string_view mirrorBase, std::string_view downloadId, int lessonNumber);

}  // namespace content
