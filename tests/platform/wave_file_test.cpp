// The WAV reader on files whose format fields hold figures no recording has
// (found by the wave_file fuzz target).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/wave_file.h"

namespace platform {
namespace wave_file_test {

// A PCM file with the given format fields and four sample bytes.
std::string WavWithFormat(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    std::string bytes = EncodeWav(WaveFormat{8000, 1, 8}, {1, 2, 3, 4});
    auto put = [&](std::size_t at, std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    put(22, channels, 2);
    put(24, rate, 4);
    put(34, bits, 2);
    return bytes;
}

TEST(WaveFileTest, AFormatWhoseByteRateCannotBeCountedIsNoRecording) {
    const struct {
        const char* name;
        std::uint16_t channels;
        std::uint32_t rate;
        std::uint16_t bits;
        bool read;
    } cases[] = {
        {"the fuzzer's input: 15362 channels at 4730185 Hz", 15362, 4730185, 8, false},
        {"a rate above the largest int", 1, 0x80000000u, 16, false},
        {"channels times bits above the largest int", 65535, 1, 65535, false},
        {"byte rate just above the largest int", 1, 1073741824u, 16, false},
        {"byte rate the largest int", 1, 2147483647u, 8, true},
        {"CD quality", 2, 44100, 16, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wav = DecodeWav(WavWithFormat(c.channels, c.rate, c.bits));
        ASSERT_EQ(wav.has_value(), c.read);
        if (!wav) continue;
        EXPECT_EQ(wav->format.BytesPerSecond(), static_cast<std::int64_t>(c.rate) * c.channels * c.bits / 8);
        EXPECT_EQ(wav->samples.size(), 4u);
    }
}

}  // namespace wave_file_test
}  // namespace platform
