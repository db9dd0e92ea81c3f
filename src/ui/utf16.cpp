/*
 * Walks UTF-8 text one code point at a time through Next, so that positions counted in UTF-16
 * units can be turned into byte offsets. Each call scans from the start of the text and keeps no
 * state.
 */
#include "ui/utf16.h"

namespace ui::utf16 {

// The caller keeps pos below s.size(), as the first byte is read unchecked. Every path advances
// pos, which ends the loops below.
char32_t Next(std::string_view s, std::size_t& pos) {
    auto b = static_cast<unsigned char>(s[pos]);
    if (b < 0x80) {
        ++pos;
        return b;
    }
    int extra;
    char32_t c;
    if ((b & 0xE0) == 0xC0) {
        extra = 1, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, c = b & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        auto k = static_cast<unsigned char>(s[pos + i]);
        if ((k & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so C3 41 gives U+FFFD and then 'A'.
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (k & 0x3F);
    }
    pos += extra + 1;
    return c;
}

int Length(std::string_view s) {
    int n = 0;
    for (std::size_t pos = 0; pos < s.size();) n += Units(Next(s, pos));
    return n;
}

std::size_t ByteOffset(std::string_view s, int unit) {
    std::size_t pos = 0;
    int n = 0;
    while (pos < s.size()) {
        std::size_t before = pos;
        n += Units(Next(s, pos));
        // With "a😀b", unit 2 falls inside the pair: the count goes from 1 to 3, and byte 1 is
        // returned.
        if (n > unit) return before;
    }
    return s.size();
}

}  // namespace ui::utf16

namespace ui::utf16 {

int UnitsBefore(std::string_view s, int unit) {
    if (unit <= 0) return 0;
    std::size_t end = ByteOffset(s, unit), start = end;
    while (start > 0 && (static_cast<unsigned char>(s[start - 1]) & 0xC0) == 0x80) --start;
    if (start > 0) --start;
    // Empty text ends here, before Next could read past it.
    if (start >= s.size()) return 0;
    std::size_t p = start;
    return Units(Next(s, p));
}

// U+20AC takes the three-byte branch and gives E2 82 AC.
std::string Encode(char32_t c) {
    std::string u;
    if (c < 0x80) {
        u += char(c);
    } else if (c < 0x800) {
        u += char(0xC0 | (c >> 6));
        u += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        u += char(0xE0 | (c >> 12));
        u += char(0x80 | ((c >> 6) & 0x3F));
        u += char(0x80 | (c & 0x3F));
    } else {
        u += char(0xF0 | (c >> 18));
        u += char(0x80 | ((c >> 12) & 0x3F));
        u += char(0x80 | ((c >> 6) & 0x3F));
        u += char(0x80 | (c & 0x3F));
    }
    return u;
}

}  // namespace ui::utf16
