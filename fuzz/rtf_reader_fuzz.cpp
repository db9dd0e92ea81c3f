// Fuzz target for the document reader: any bytes give text or a clear
// failure, the text is well-formed UTF-8, and saving that text as RTF reads
// back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/document.h"
#include "base/encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto rtf = base::ParseRtf(bytes);
    if (rtf.has_value() != base::LooksLikeRtf(bytes)) std::abort();
    const std::string text = base::DocumentBytesToText(bytes);
    if (!base::IsValidUtf8(text)) std::abort();
    if (base::ParseRtf(base::MakeRtf(text)) != text) std::abort();
    return 0;
}
