// The RTF writer: the document a standard rich-text control saves for a
// plain text in the Chinese code page.
#include <string>
#include <string_view>

#include "base/document.h"
#include "base/encoding.h"
#include "base/text.h"

namespace base {
namespace {

constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
    "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ";
constexpr std::string_view kFooter = "\\par\r\n}\r\n";

void AppendHexByte(std::string& out, unsigned char b) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\'";
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
}

// \uN takes a signed 16-bit number; "?" is the fallback that \uc1 skips.
void AppendUnicodeEscape(std::string& out, char16_t unit) {
    out += "\\u";
    out += std::to_string(unit > 0x7FFF ? static_cast<int>(unit) - 65536 : static_cast<int>(unit));
    out.push_back('?');
}

void AppendCharacter(std::string& out, char32_t cp) {
    std::string gbk;
    if (cp != 0xFFFD && AppendGbkChar(gbk, cp)) {
        for (const char b : gbk) AppendHexByte(out, static_cast<unsigned char>(b));
        return;
    }
    if (cp >= 0x10000) {
        const char32_t v = cp - 0x10000;
        AppendUnicodeEscape(out, static_cast<char16_t>(0xD800 + (v >> 10)));
        AppendUnicodeEscape(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
        AppendUnicodeEscape(out, static_cast<char16_t>(cp));
    }
}

}  // namespace

std::string MakeRtf(std::string_view text) {
    std::string out;
    out.reserve(kHeader.size() + text.size() * 2 + kFooter.size());
    out += kHeader;
    // Decode through UTF-16 so malformed bytes become U+FFFD in one place.
    const std::u16string units = ToUtf16(text);
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        switch (u) {
            case '\\': out += "\\\\"; continue;
            case '{': out += "\\{"; continue;
            case '}': out += "\\}"; continue;
            case '\t': out += "\\tab "; continue;
            case '\r':
                if (i + 1 < units.size() && units[i + 1] == '\n') {
                    out += "\\par\r\n";
                    ++i;
                    continue;
                }
                break;
            default: break;
        }
        if (u >= 0x20 && u < 0x7F) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x80) {
            AppendUnicodeEscape(out, u);  // a lone line end or other control character
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size()) {
            AppendCharacter(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendCharacter(out, u);
        }
    }
    out += kFooter;
    return out;
}

}  // namespace base
