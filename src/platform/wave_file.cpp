/*
 * Turns PCM samples and their format into the bytes of a WAV file and back. Encoding puts a
 * 44-byte header before the samples; decoding walks the chunks of a byte string and gives up with
 * nothing when the content does not fit. The two file functions only add disk access around these.
 * Numbers go through the Put and Get helpers, which work low byte first whatever the machine's own
 * byte order.
 */
#include "platform/wave_file.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "base/atomic_file.h"

namespace platform {

namespace {
// The largest figure WaveFormat computes with.
constexpr std::uint64_t kMaxCount = std::numeric_limits<int>::max();

void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}
// The caller makes sure that four bytes exist from `at`. The bytes 24 00 00 00 (hex) read as 36;
// the cast to unsigned char keeps a byte of 0x80 or more from sign-extending into the upper bits.
std::uint32_t Get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
std::uint16_t Get16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}
}  // namespace

std::string EncodeWav(const WaveFormat& format, const std::vector<std::uint8_t>& samples) {
    std::string out;
    out.reserve(44 + samples.size());
    out += "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data chunk's
    // header, then the samples; 1000 sample bytes give 1036.
    Put32(out, static_cast<std::uint32_t>(36 + samples.size()));
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(format.channels));
    Put32(out, static_cast<std::uint32_t>(format.samplesPerSecond));
    Put32(out, static_cast<std::uint32_t>(format.BytesPerSecond()));
    Put16(out, static_cast<std::uint16_t>(format.BlockAlign()));
    Put16(out, static_cast<std::uint16_t>(format.bitsPerSample));
    out += "data";
    Put32(out, static_cast<std::uint32_t>(samples.size()));
    out.append(reinterpret_cast<const char*>(samples.data()), samples.size());
    return out;
}

bool WriteWavFile(const std::filesystem::path& path, const WaveFormat& format,
                  const std::vector<std::uint8_t>& samples) {
    return base::AtomicWriteFile(path, EncodeWav(format, samples));
}

std::optional<WavContent> DecodeWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
    WavContent wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = Get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the string, so the subtraction cannot wrap. A data
        // chunk that claims more than is there is cut to what is left; another chunk doing so
        // rejects the file.
        if (size > bytes.size() - body) {
            if (id != "data") return std::nullopt;
        }
        const std::size_t usable = std::min<std::size_t>(size, bytes.size() - body);
        if (id == "fmt ") {
            if (usable < 16 || Get16(bytes, body) != 1) return std::nullopt;
            const std::uint32_t rate = Get32(bytes, body + 4);
            wav.format.channels = Get16(bytes, body + 2);
            wav.format.bitsPerSample = Get16(bytes, body + 14);
            // A format whose bytes per second cannot be counted describes no recording.
            const std::uint64_t bitsPerBlock =
                static_cast<std::uint64_t>(wav.format.channels) * wav.format.bitsPerSample;
            // The sums run in 64 bits, and each factor is bounded before the product is. 16-bit
            // mono at 11025 gives 11025 * 2 = 22050, which passes.
            if (bitsPerBlock > kMaxCount || rate > kMaxCount || rate * (bitsPerBlock / 8) > kMaxCount)
                return std::nullopt;
            wav.format.samplesPerSecond = static_cast<int>(rate);
            haveFormat = true;
        } else if (id == "data") {
            // Samples mean nothing without their format, so fmt has to come before data.
            if (!haveFormat) return std::nullopt;
            wav.samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                               bytes.begin() + static_cast<std::ptrdiff_t>(body + usable));
            return wav;
        }
        // Chunks start at even distances: a body at 20 with 5 bytes puts the next chunk at 26.
        at = body + usable + (usable & 1);
    }
    return std::nullopt;
}

std::optional<WavContent> ReadWavFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeWav(bytes);
}

}  // namespace platform
