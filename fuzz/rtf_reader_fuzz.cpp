// Fuzz target for the document reader: any bytes give text or a clear
// failure, the text is well-formed UTF-8, and saving that text as RTF reads
// back exactly and whole. The styled read gives the same text, with runs that start in order inside
// it, each on a character boundary.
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
    // What is saved reads back whole: a file the program wrote is never taken as damaged.
    bool savedWhole = false;
    if (base::ParseRtf(base::MakeRtf(text), &savedWhole) != text || !savedWhole) std::abort();
    if (base::ReadDocumentBytes(bytes).text != text) std::abort();
    bool whole = false, styledWhole = false;
    base::ParseRtf(bytes, &whole);
    const auto styled = base::ParseStyledRtf(bytes, &styledWhole);
    if (styled.has_value() != rtf.has_value()) std::abort();
    if (styled) {
        // The styled reader, which the rich-text box's files take, judges damage as the plain one.
        if (styled->text != *rtf || styledWhole != whole) std::abort();
        size_t last = 0;
        for (size_t i = 0; i < styled->runs.size(); ++i) {
            const size_t at = styled->runs[i].begin;
            if (at >= styled->text.size() || (i > 0 && at <= last)) std::abort();
            if ((static_cast<unsigned char>(styled->text[at]) & 0xC0) == 0x80) std::abort();
            if (i > 0 && styled->runs[i].style == styled->runs[i - 1].style) std::abort();
            last = at;
        }
    }
    return 0;
}
