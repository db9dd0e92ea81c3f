#pragma once
// Conversion between UTF-8 (used everywhere inside) and the code pages that
// document files use, above all the Chinese code page (GBK / code page 936).
// None of these throw: bytes that do not decode become U+FFFD, characters
// that cannot be encoded become "?".
#include <string>
#include <string_view>

namespace base {

// GBK bytes to UTF-8. Reads code page 936 as Windows does (0x80 is "€") and
// also the four-byte GB18030 sequences, so that no character is lost.
std::string GbkToUtf8(std::string_view gbk);

// Appends the UTF-8 form of GBK bytes to `out` (as GbkToUtf8, without a
// temporary string).
void AppendGbkAsUtf8(std::string& out, std::string_view gbk);

// UTF-8 to GBK; a character GBK lacks (and malformed UTF-8) becomes "?".
std::string Utf8ToGbk(std::string_view utf8);

// Encodes one character into GBK, appending to `out`; false (and nothing
// appended) when GBK has no such character.
bool AppendGbkChar(std::string& out, char32_t cp);

// Bytes in a Windows code page (936, 950, 932, 949, 125x, 874, 65001, ...)
// to UTF-8. An unknown code page is read as 1252.
std::string CodePageToUtf8(std::string_view bytes, int codePage);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

}  // namespace base
