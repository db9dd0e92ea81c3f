/*
 * Picks a parser by the leading signature bytes, whatever the file is called, and reads the
 * declared width and height from that format's header. PictureSize loads the start of the file and
 * passes it to PictureSizeFromHeader, which also works on bytes already in memory. The byte
 * helpers do no bounds check, so each parser tests the length first; the sizes then go through
 * Checked.
 */
#include "app/picture_size.h"

#include <fstream>
#include <string>

namespace app {
namespace {

// The cast keeps bytes from 0x80 up positive where char is signed; otherwise 0xFF would widen to a
// huge value.
unsigned Byte(std::string_view b, size_t i) { return static_cast<unsigned char>(b[i]); }
unsigned BigEndian16(std::string_view b, size_t i) { return Byte(b, i) << 8 | Byte(b, i + 1); }
unsigned LittleEndian16(std::string_view b, size_t i) { return Byte(b, i) | Byte(b, i + 1) << 8; }
unsigned long BigEndian32(std::string_view b, size_t i) {
    return static_cast<unsigned long>(BigEndian16(b, i)) << 16 | BigEndian16(b, i + 2);
}

std::optional<PixelSize> Checked(unsigned long w, unsigned long h) {
    constexpr unsigned long kLargest = 1u << 16;
    // 65536 itself passes; the bound also keeps the casts to int lossless.
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) return std::nullopt;
    return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PixelSize> Png(std::string_view b) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return Checked(BigEndian32(b, 16), BigEndian32(b, 20));
}

std::optional<PixelSize> Gif(std::string_view b) {
    if (b.size() < 10) return std::nullopt;
    // Low byte first: 0x40 0x01 gives 320.
    return Checked(LittleEndian16(b, 6), LittleEndian16(b, 8));
}

bool IsStartOfFrame(unsigned marker) {
    // SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PixelSize> Jpeg(std::string_view b) {
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (Byte(b, i) != 0xFF) return std::nullopt;
        const unsigned marker = Byte(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {  // no length
            i += 2;
            continue;
        }
        const unsigned length = BigEndian16(b, i + 2);
        // The length counts its own two bytes, so a smaller one is malformed.
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            if (i + 9 > b.size()) return std::nullopt;
            // The frame header gives height before width.
            return Checked(BigEndian16(b, i + 7), BigEndian16(b, i + 5));
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end, or image data before any frame
        // Two marker bytes plus the length: from 2, a length of 16 leads to 20.
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> PictureSizeFromHeader(std::string_view b) {
    if (b.starts_with("\x89PNG\r\n\x1a\n")) return Png(b);
    if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) return Gif(b);
    if (b.starts_with("\xFF\xD8")) return Jpeg(b);
    return std::nullopt;
}

std::optional<PixelSize> PictureSize(const std::filesystem::path& file) {
    // A frame header lies near the start; a picture whose header needs more is not ours.
    constexpr size_t kHeaderBytes = 256 * 1024;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(kHeaderBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cut to what was read, or the zero padding of a short file would pass the length checks.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return PictureSizeFromHeader(bytes);
}

}  // namespace app
