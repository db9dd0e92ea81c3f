#include "base/document.h"

#include "base/atomic_file.h"
#include "base/encoding.h"
#include "base/text.h"
#include "base/write_failure.h"

namespace base {
namespace {

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a)));
    }
    std::string out = FromUtf16(units);
    if (bytes.size() % 2 != 0) AppendUtf8(out, 0xFFFD);  // a last byte cut short
    return out;
}

// Well-formed UTF-8 holding at least one character of three or more bytes
// (every Chinese character is one). Short GBK texts can pass as two-byte
// UTF-8 ("某" is C4 B3), but hardly ever as this.
bool LooksLikeUtf8Text(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) return false;
    for (const char c : bytes)
        if ((static_cast<unsigned char>(c) & 0xF0) >= 0xE0) return true;
    return false;
}

}  // namespace

std::string DecodePlainText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return FromUtf16(ToUtf16(bytes.substr(3)));
    if (bytes.substr(0, 2) == "\xFF\xFE") return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.substr(0, 2) == "\xFE\xFF") return Utf16ToUtf8(bytes.substr(2), true);
    if (LooksLikeUtf8Text(bytes)) return std::string(bytes);
    return GbkToUtf8(bytes);
}

std::string DocumentBytesToText(std::string_view bytes) {
    if (auto text = ParseRtf(bytes)) return std::move(*text);
    return DecodePlainText(bytes);
}

DocumentReading ReadDocumentBytes(std::string_view bytes) {
    DocumentReading reading;
    if (auto text = ParseRtf(bytes, &reading.whole)) {
        reading.text = std::move(*text);
        return reading;
    }
    reading.text = DecodePlainText(bytes);
    // UTF-8 taken as it stands may hold U+FFFD of its own; any other comes from a byte lost.
    reading.whole = reading.text == bytes || reading.text.find("\xEF\xBF\xBD") == std::string::npos;
    return reading;
}

std::optional<std::string> WholeDocumentAt(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::string bytes;
    int error = 0;
    if (ReadRegularFile(path, maxBytes, bytes, error) != RegularFileRead::Read) return std::nullopt;
    DocumentReading reading = ReadDocumentBytes(bytes);
    if (!reading.whole) return std::nullopt;
    return std::move(reading.text);
}

std::optional<std::string> ReadDocumentText(const std::filesystem::path& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return DocumentBytesToText(*bytes);
}

std::optional<StyledText> ReadStyledDocument(const std::filesystem::path& path) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    if (auto styled = ParseStyledRtf(*bytes)) return styled;
    return StyledText{DecodePlainText(*bytes), {}};
}

bool WriteDocumentText(SeenFiles* seen, const std::filesystem::path& path, std::string_view text, int* error,
                       MergeRule rule, std::string* written) {
    // A file written into once more between the look and the rename is looked at afresh.
    constexpr int kTries = 3;
    int failure = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        WritePlan plan;
        if (seen) plan = seen->PlanWrite(path, text, rule);
        else plan.text = text;
        failure = plan.refusal;
        if (failure != 0) break;
        AtomicFileWriter writer(path);
        writer.GoOnlyOver(plan);
        if (writer.Write(MakeRtf(plan.text)) && writer.Commit()) {
            if (seen) seen->SeeWritten(path, plan, text);
            if (error) *error = 0;
            if (written) *written = plan.text;
            return true;
        }
        failure = writer.ErrorNumber();
        if (failure != kErrorChangedOnDisk) break;
    }
    if (error) *error = failure;
    return false;
}

bool WriteDocumentText(const std::filesystem::path& path, std::string_view text, int* error) {
    return WriteDocumentText(nullptr, path, text, error);
}

}  // namespace base
