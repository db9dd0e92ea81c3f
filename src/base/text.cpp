/*
 * String functions over UTF-8 text whose lengths and positions count UTF-16 code units, the first
 * being position 1. DecodeAt is the one decoder beneath them: it turns a sequence into a code
 * point with its byte and unit counts, and the position helpers walk from the start of the string
 * adding these up, so their cost grows with the distance. Searches run on the raw bytes and turn
 * the offset found back into a unit position. A malformed byte counts as one character of one
 * unit; slicing and case mapping copy it unchanged, while ToUtf16 makes it U+FFFD. Nothing is kept
 * between calls.
 */
#include "base/text.h"

#include <climits>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// `malformed` tells a bad byte from a real U+FFFD in the text, which has the same `cp` but takes
// three bytes.
struct Decoded {
    char32_t cp;  // kReplacement for a malformed byte
    int bytes;    // bytes consumed (1 for a malformed byte)
    int units;    // UTF-16 code units
    bool malformed;
};

// Decodes one UTF-8 sequence at s[i] (i < s.size()).
Decoded DecodeAt(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1, 1, false};
    int need;
    char32_t cp;
    char32_t min;
    // The lead byte gives the number of continuation bytes, the first payload bits, and the
    // smallest code point that needs this length.
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else return {kReplacement, 1, 1, true};
    // The sequence is cut short by the end of the string. Only the lead byte is consumed, so the
    // bytes after it are decoded afresh.
    if (i + need >= s.size()) return {kReplacement, 1, 1, true};
    for (int k = 1; k <= need; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return {kReplacement, 1, 1, true};
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, values past the Unicode range and encoded surrogates. C0 80 gives cp
    // 0, below min 0x80, so C0 is malformed, and then 80 on its own is as well.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {kReplacement, 1, 1, true};
    return {cp, need + 1, cp >= 0x10000 ? 2 : 1, false};
}

// Byte offset of the first byte at unit position `unit0` (0-based); a
// position inside a character above U+FFFF maps to that character's start.
size_t ByteOffsetOfUnit(std::string_view s, int unit0) {
    size_t i = 0;
    int u = 0;
    while (i < s.size() && u < unit0) {
        const Decoded d = DecodeAt(s, i);
        if (u + d.units > unit0) return i;
        u += d.units;
        i += d.bytes;
    }
    // A position past the end gives s.size(), which callers can test for.
    return i;
}

// The way back from a byte offset to units. A character that begins before the offset is counted
// in full.
int UnitsBefore(std::string_view s, size_t byteOffset) {
    int u = 0;
    size_t i = 0;
    while (i < byteOffset && i < s.size()) {
        const Decoded d = DecodeAt(s, i);
        u += d.units;
        i += d.bytes;
    }
    return u;
}

// Units [first0, first0 + count) of s, both already clamped to be >= 0.
std::string Slice(std::string_view s, int first0, int count) {
    std::string out;
    if (count <= 0) return out;
    size_t i = 0;
    int u = 0;
    // Computed in 64 bits because Mid passes INT_MAX as "to the end", and adding first0 to that
    // would overflow an int.
    const long long end = static_cast<long long>(first0) + count;
    while (i < s.size() && u < end) {
        const Decoded d = DecodeAt(s, i);
        const int next = u + d.units;
        if (next > first0) {
            // A character wholly inside the range is copied byte for byte. In "a😀b" the units 0 to
            // 1 take "a" and half of the emoji (units 1 and 2), so the result is "a" and U+FFFD.
            if (u >= first0 && next <= end) {
                out.append(s.substr(i, d.bytes));
            } else {
                AppendUtf8(out, kReplacement);  // half of a surrogate pair
            }
        }
        u = next;
        i += d.bytes;
    }
    return out;
}

// Simple one-to-one case mapping for the scripts a lesson text holds.
char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // U+00F7 is the division sign; subtracting 32 would turn it into the multiplication sign.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    // U+03C2, the final sigma, is left alone because 32 below it lies no letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 32;                // Cyrillic
    // These letters have their capitals 80 below, not 32: U+0451 becomes U+0401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 32;  // full-width
    return c;
}

char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;
    return c;
}

template <typename Map>
std::string MapCase(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(map(b)));
            ++i;
            continue;
        }
        const Decoded d = DecodeAt(s, i);
        // The original byte is copied, not U+FFFD, so changing case loses nothing from damaged
        // text.
        if (d.malformed) out.push_back(s[i]);
        else AppendUtf8(out, map(d.cp));
        i += d.bytes;
    }
    return out;
}

}  // namespace

// Surrogates and values above U+10FFFF have no UTF-8 form and are written as U+FFFD. For three
// bytes, U+4E2D splits into 4, 0x38 and 0x2D and is written as E4 B8 AD.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

int Len(std::string_view s) {
    long long units = 0;
    size_t i = 0;
    while (i < s.size()) {
        // ASCII is counted without the decoder, one byte to one unit.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++units;
            ++i;
            continue;
        }
        const Decoded d = DecodeAt(s, i);
        units += d.units;
        i += d.bytes;
    }
    return units > INT_MAX ? INT_MAX : static_cast<int>(units);
}

std::string Mid(std::string_view s, int start, int length) {
    // A start below 1 moves to 1 without shortening the length; a negative length means the rest
    // of the string.
    if (start < 1) start = 1;
    if (length < 0) length = INT_MAX;
    return Slice(s, start - 1, length);
}

std::string Left(std::string_view s, int n) { return Slice(s, 0, n); }

std::string Right(std::string_view s, int n) {
    if (n <= 0) return {};
    const int len = Len(s);
    // Returning early also keeps len - n from going negative.
    if (n >= len) return std::string(s);
    return Slice(s, len - n, n);
}

int InStr(std::string_view hay, std::string_view needle) { return InStr(1, hay, needle); }

// Returns 0 when nothing is found. For "😀ab" and "b" the byte offset is 5, the units before it are
// 2 + 1, and the result is 4.
int InStr(int start, std::string_view hay, std::string_view needle) {
    if (start < 1) start = 1;
    if (hay.empty()) return 0;
    // An empty needle is found at `start` itself, up to one past the end: with "abc", start 4
    // gives 4 and start 5 gives 0.
    if (needle.empty()) return start <= Len(hay) + 1 ? start : 0;
    const size_t from = ByteOffsetOfUnit(hay, start - 1);
    if (from >= hay.size()) return 0;
    const size_t at = hay.find(needle, from);
    if (at == std::string_view::npos) return 0;
    return UnitsBefore(hay, at) + 1;
}

int InStrRev(std::string_view hay, std::string_view needle, int start) {
    const int len = Len(hay);
    // -1 stands for the end of the string; other values below 1 find nothing.
    if (start == -1) start = len;
    if (start < 1 || hay.empty()) return 0;
    if (start > len) return 0;
    if (needle.empty()) return start;
    // Matches must end within the first `start` units.
    const size_t limit = ByteOffsetOfUnit(hay, start);
    if (needle.size() > limit) return 0;
    // With "abcabc", "bc" and start 5, only "abcab" is searched: the later match would end at unit
    // 6, so the result is 2.
    const size_t at = hay.substr(0, limit).rfind(needle);
    if (at == std::string_view::npos) return 0;
    return UnitsBefore(hay, at) + 1;
}

std::string LTrim(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

// Only the space character is removed here and in LTrim and RTrim; tabs and line ends stay.
std::string Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

std::string UCase(std::string_view s) { return MapCase(s, ToUpper); }
std::string LCase(std::string_view s) { return MapCase(s, ToLower); }

std::string Replace(std::string_view s, std::string_view find, std::string_view with) {
    // An empty `find` would match at every position without moving `pos`, and the loop would not
    // end.
    if (find.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    while (true) {
        const size_t at = s.find(find, pos);
        if (at == std::string_view::npos) break;
        out.append(s.substr(pos, at - pos));
        out.append(with);
        // Continues after the match in the source, so inserted text is not searched again: "aaa"
        // with "aa" replaced by "b" gives "ba".
        pos = at + find.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view delim) {
    std::vector<std::string> parts;
    // Empty text gives no parts at all, not one empty part.
    if (s.empty()) return parts;
    if (delim.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    size_t pos = 0;
    while (true) {
        const size_t at = s.find(delim, pos);
        if (at == std::string_view::npos) break;
        parts.emplace_back(s.substr(pos, at - pos));
        pos = at + delim.size();
    }
    // The rest after the last delimiter is a part even when empty: "a,,b," gives "a", "", "b" and
    // "".
    parts.emplace_back(s.substr(pos));
    return parts;
}

std::string Space(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string ChrW(int codePoint) {
    std::string out;
    AppendUtf8(out, codePoint < 0 ? kReplacement : static_cast<char32_t>(codePoint));
    return out;
}

int AscW(std::string_view s) {
    if (s.empty()) return 0;
    const Decoded d = DecodeAt(s, 0);
    // Above U+FFFF only the first code unit is returned: U+1F600 gives 0xD83D.
    if (d.cp >= 0x10000) return 0xD800 + ((d.cp - 0x10000) >> 10);
    return static_cast<int>(d.cp);
}

std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    // Enough for any input, since no sequence yields more units than it has bytes.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const Decoded d = DecodeAt(s, i);
        if (d.cp >= 0x10000) {
            const char32_t v = d.cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(d.cp));
        }
        i += d.bytes;
    }
    return out;
}

std::string FromUtf16(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char16_t c = s[i];
        // A pair is joined only when a low surrogate really follows; otherwise the next unit is
        // handled on its own.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, c);  // lone surrogates become U+FFFD
        }
    }
    return out;
}

}  // namespace base
