#pragma once
// The pixel size a picture file declares in its header (JPEG, PNG or GIF), read without
// decoding the picture: an image that does not stretch shows its picture at this size.
#include <filesystem>
#include <optional>
#include <string_view>

namespace app {

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The size from the header bytes of a picture; nothing for another format or a header cut short.
std::optional<PixelSize> PictureSizeFromHeader(std::string_view bytes);
// The size of the picture file; nothing when it cannot be read or is not a known picture.
std::optional<PixelSize> PictureSize(const std::filesystem::path& file);

}  // namespace app
