// Fuzz target for the WAV reader: any bytes give a recording or nothing; a
// recording read is written back and reads back the same; a recording made of
// the input reads back exactly, and a cut-short copy reads back as a part of it
// or as nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "platform/wave_file.h"

namespace {

using platform::DecodeWav;
using platform::EncodeWav;
using platform::WavContent;
using platform::WaveFormat;

bool SameFormat(const WaveFormat& a, const WaveFormat& b) {
    return a.samplesPerSecond == b.samplesPerSecond && a.channels == b.channels && a.bitsPerSample == b.bitsPerSample;
}

void CheckWriteBack(const WavContent& wav) {
    const auto back = DecodeWav(EncodeWav(wav.format, wav.samples));
    FUZZ_REQUIRE(back && SameFormat(back->format, wav.format) && back->samples == wav.samples);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto wav = DecodeWav(bytes)) {
        FUZZ_REQUIRE(wav->samples.size() <= bytes.size());
        (void)wav->format.BytesPerSecond();  // what the capture device asks of a file it loads
        CheckWriteBack(*wav);
    }

    // A recording as the recorder saves one, with format and samples from the input.
    if (size < 4) return 0;
    WaveFormat format;
    format.channels = 1 + (data[0] & 1);
    format.bitsPerSample = data[0] & 2 ? 16 : 8;
    format.samplesPerSecond = 1 + (data[1] | data[2] << 8) * 16;
    const std::vector<std::uint8_t> samples(data + 4, data + size);
    const std::string encoded = EncodeWav(format, samples);
    CheckWriteBack({format, samples});
    const std::size_t cut = data[3] * encoded.size() / 256;
    if (const auto part = DecodeWav(encoded.substr(0, cut))) {
        FUZZ_REQUIRE(SameFormat(part->format, format));
        FUZZ_REQUIRE(part->samples.size() <= samples.size());
        FUZZ_REQUIRE(std::equal(part->samples.begin(), part->samples.end(), samples.begin()));
    }
    return 0;
}
