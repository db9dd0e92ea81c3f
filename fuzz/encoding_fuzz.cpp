// Fuzz target for the code-page decoding of document files: any bytes decode to
// well-formed UTF-8; GBK encoding of a decoded text reads back and writes back
// the same bytes; every character GBK holds survives encoding and decoding; a
// plain-text file with a byte order mark gives back exactly its text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/document.h"
#include "base/encoding.h"
#include "base/text.h"
#include "fuzz_input.h"

namespace {

constexpr int kCodePages[] = {936,  950,  932,  949,  874, 1250, 1251,  1252,  1253, 1254,
                              1255, 1256, 1257, 1258, 437, 850,  54936, 65001, 12345};

// What encoding to GBK and decoding again makes of a well-formed UTF-8 text:
// each character GBK holds comes back, each other one is a "?".
std::string ThroughGbk(std::string_view utf8) {
    std::string expected;
    const std::u16string units = base::ToUtf16(utf8);
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        std::string ignored;
        if (cp != 0xFFFD && base::AppendGbkChar(ignored, cp)) base::AppendUtf8(expected, cp);
        else expected += '?';
    }
    return expected;
}

std::string Utf16Bytes(std::string_view utf8, bool bigEndian) {
    std::string bytes;
    for (const char16_t unit : base::ToUtf16(utf8)) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsText(data, size);

    const std::string text = base::GbkToUtf8(bytes);
    FUZZ_REQUIRE(base::IsValidUtf8(text));
    std::string appended = "x";
    base::AppendGbkAsUtf8(appended, bytes);
    FUZZ_REQUIRE(appended == "x" + text);

    const std::string gbk = base::Utf8ToGbk(text);
    FUZZ_REQUIRE(base::Utf8ToGbk(base::GbkToUtf8(gbk)) == gbk);

    FUZZ_REQUIRE(base::IsValidUtf8(base::DecodePlainText(bytes)));
    if (base::IsValidUtf8(bytes)) {
        FUZZ_REQUIRE(base::GbkToUtf8(base::Utf8ToGbk(bytes)) == ThroughGbk(bytes));
        FUZZ_REQUIRE(base::DecodePlainText("\xEF\xBB\xBF" + std::string(bytes)) == bytes);
        FUZZ_REQUIRE(base::DecodePlainText("\xFF\xFE" + Utf16Bytes(bytes, false)) == bytes);
        FUZZ_REQUIRE(base::DecodePlainText("\xFE\xFF" + Utf16Bytes(bytes, true)) == bytes);
    }

    if (size > 0) {
        const int codePage = kCodePages[data[0] % std::size(kCodePages)];
        FUZZ_REQUIRE(base::IsValidUtf8(base::CodePageToUtf8(bytes.substr(1), codePage)));
    }
    return 0;
}
