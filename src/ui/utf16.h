#pragma once
// UTF-8 text measured in UTF-16 code units, as the program counts characters
// (SelStart, SelLength, character positions). Internal to the ui layer.
#include <cstddef>
#include <string>
#include <string_view>

namespace ui::utf16 {

// Decodes the code point at s[pos] and advances pos; invalid bytes decode as U+FFFD.
char32_t Next(std::string_view s, std::size_t& pos);
// UTF-16 units of a code point (1 or 2).
inline int Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }
int Length(std::string_view s);
// UTF-16 units of the character that ends at `unit` (0 at the start).
int UnitsBefore(std::string_view s, int unit);
// UTF-8 of one code point (a typed key's character).
std::string Encode(char32_t c);
// Byte offset of the code unit `unit` (clamped to the text; a unit inside a
// surrogate pair maps to the start of its character).
std::size_t ByteOffset(std::string_view s, int unit);
// The bytes of `length` code units from unit `start` (a selection), clamped alike.
struct ByteSpan {
    std::size_t offset;
    std::size_t size;
};
inline ByteSpan Bytes(std::string_view s, int start, int length) {
    const std::size_t a = ByteOffset(s, start);
    return {a, ByteOffset(s, start + length) - a};
}

}  // namespace ui::utf16
