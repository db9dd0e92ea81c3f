#include "base/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "base/text.h"

namespace base {
namespace {

const std::string kReplacementUtf8 = "\xEF\xBF\xBD";

// One iconv descriptor per (to, from) pair and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

    // Converts as much as possible; returns iconv's result and errno in `err`.
    size_t Run(const char*& in, size_t& inLeft, char*& out, size_t& outLeft, int& err) {
        char* inPtr = const_cast<char*>(in);
        errno = 0;
        const size_t r = iconv(cd_, &inPtr, &inLeft, &out, &outLeft);
        err = errno;
        in = inPtr;
        return r;
    }

private:
    iconv_t cd_;
};

using Converters = std::map<std::pair<std::string, std::string>, std::unique_ptr<Converter>>;

Converter& Take(Converters& converters, const std::string& to, const std::string& from) {
    auto& slot = converters[{to, from}];
    if (!slot) slot = std::make_unique<Converter>(to.c_str(), from.c_str());
    return *slot;
}

// Each thread's converters. A thread's own objects go first when it ends, and exit() ends
// the window's thread before it runs the save at a lost window system: from then on that
// thread takes its converters from a table that is never destroyed.
thread_local bool ownConvertersGone = false;
struct OwnConverters {
    Converters converters;
    ~OwnConverters() { ownConvertersGone = true; }
};

Converter& Get(const std::string& to, const std::string& from) {
    if (!ownConvertersGone) {
        thread_local OwnConverters own;
        return Take(own.converters, to, from);
    }
    struct Late {
        std::mutex mutex;
        Converters converters;
    };
    static auto& late = *new Late;
    std::lock_guard lock(late.mutex);
    return Take(late.converters, to, from);
}

// Tries to read one character at `in` with the given converter; returns
// the bytes used (0 when it cannot) and appends the character.
size_t DecodeOneWith(Converter& conv, std::string_view in, std::string& out) {
    if (!conv.ok()) return 0;
    for (size_t n = 1; n <= 4 && n <= in.size(); ++n) {
        conv.Reset();
        char buf[16];
        const char* src = in.data();
        size_t srcLeft = n;
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        int err = 0;
        const size_t r = conv.Run(src, srcLeft, dst, dstLeft, err);
        if (r != static_cast<size_t>(-1) && srcLeft == 0 && dst != buf) {
            out.append(buf, dst - buf);
            return n;
        }
        if (err == EILSEQ) return 0;
    }
    return 0;
}

// Decodes `bytes` from code page `from` into UTF-8; a sequence that
// `from` cannot read becomes U+FFFD and the reader moves one byte on.
std::string DecodeWith(std::string_view bytes, const char* from) {
    std::string out;
    Converter& conv = Get("UTF-8", from);
    if (!conv.ok()) {
        // No such converter on this system: keep ASCII, mark the rest.
        for (char c : bytes) {
            if (static_cast<unsigned char>(c) < 0x80) out.push_back(c);
            else out += kReplacementUtf8;
        }
        return out;
    }
    conv.Reset();
    out.resize(bytes.size() * 3 + 16);
    const char* in = bytes.data();
    size_t inLeft = bytes.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (inLeft > 0) {
        int err = 0;
        const size_t r = conv.Run(in, inLeft, dst, dstLeft, err);
        if (r != static_cast<size_t>(-1)) break;
        if (err == E2BIG) {
            // Cannot happen with 3 bytes out per byte in, but stay safe.
            const size_t used = dst - out.data();
            out.resize(out.size() * 2);
            dst = out.data() + used;
            dstLeft = out.size() - used;
            continue;
        }
        // EILSEQ or EINVAL (cut short): U+FFFD for one byte.
        const std::string_view one = kReplacementUtf8;
        const size_t used = 1;
        in += used;
        inLeft -= used;
        conv.Reset();
        if (dstLeft < one.size()) {
            const size_t at = dst - out.data();
            out.resize(out.size() + one.size() + inLeft * 3 + 16);
            dst = out.data() + at;
            dstLeft = out.size() - at;
        }
        for (char c : one) *dst++ = c;
        dstLeft -= one.size();
    }
    out.resize(dst - out.data());
    return out;
}

bool AllAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Each malformed UTF-8 byte becomes U+FFFD, everything else is kept.
std::string SanitiseUtf8(std::string_view s) { return FromUtf16(ToUtf16(s)); }

// Two-byte GBK <-> UTF-16 tables, built once from iconv (code page 936 first,
// GB18030 for the pairs it lacks) so that decoding needs no call per text.
struct GbkTables {
    char16_t decode[126][191] = {};    // [lead - 0x81][trail - 0x40], 0 = none
    std::uint16_t encode[65536] = {};  // GBK code, 0 = none

    GbkTables() {
        Converter& cp936 = Get("UTF-16LE", "CP936");
        Converter& gb18030 = Get("UTF-16LE", "GB18030");
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F) continue;
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                char16_t unit = DecodePair(cp936, pair);
                const bool fromCp936 = unit != 0;
                if (!fromCp936) unit = DecodePair(gb18030, pair);
                if (unit == 0) continue;
                decode[lead - 0x81][trail - 0x40] = unit;
                if (fromCp936 && encode[unit] == 0) encode[unit] = static_cast<std::uint16_t>(lead << 8 | trail);
            }
        }
        encode[0x20AC] = 0x80;  // Windows code page 936 keeps the Euro sign in one byte
    }

    static char16_t DecodePair(Converter& conv, const char* pair) {
        if (!conv.ok()) return 0;
        conv.Reset();
        char16_t out[4];
        const char* src = pair;
        size_t srcLeft = 2;
        char* dst = reinterpret_cast<char*>(out);
        size_t dstLeft = sizeof out;
        int err = 0;
        const size_t r = conv.Run(src, srcLeft, dst, dstLeft, err);
        if (r == static_cast<size_t>(-1) || srcLeft != 0 || dstLeft != sizeof out - 2) return 0;
        return out[0] >= 0xD800 && out[0] <= 0xDFFF ? 0 : out[0];
    }
};

const GbkTables& Tables() {
    static const auto* tables = new GbkTables();  // kept for the life of the process
    return *tables;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    if (AllAscii(gbk)) return std::string(gbk);
    std::string out;
    out.reserve(gbk.size() + gbk.size() / 2);
    AppendGbkAsUtf8(out, gbk);
    return out;
}

void AppendGbkAsUtf8(std::string& out, std::string_view gbk) {
    const GbkTables& tables = Tables();
    const size_t n = gbk.size();
    size_t i = 0;
    while (i < n) {
        const auto b = static_cast<unsigned char>(gbk[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        if (b == 0x80) {
            out += "\xE2\x82\xAC";
            ++i;
            continue;
        }
        if (b <= 0xFE && i + 1 < n) {
            const auto t = static_cast<unsigned char>(gbk[i + 1]);
            if (t >= 0x40 && t <= 0xFE) {
                const char16_t unit = tables.decode[b - 0x81][t - 0x40];
                if (unit != 0) {
                    AppendUtf8(out, unit);
                    i += 2;
                    continue;
                }
            } else if (t >= 0x30 && t <= 0x39 && i + 3 < n) {
                // A four-byte GB18030 sequence: rare, so iconv reads it.
                std::string one;
                if (DecodeOneWith(Get("UTF-8", "GB18030"), gbk.substr(i, 4), one) == 4) {
                    out += one;
                    i += 4;
                    continue;
                }
            }
        }
        out += kReplacementUtf8;  // the next byte is read again on its own
        ++i;
    }
}

bool AppendGbkChar(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
        return true;
    }
    if (cp > 0xFFFF) return false;
    const std::uint16_t code = Tables().encode[cp];
    if (code == 0) return false;
    if (code > 0xFF) out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
    return true;
}

std::string Utf8ToGbk(std::string_view utf8) {
    if (AllAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    // Decode through UTF-16 so malformed input is handled in one place.
    const std::u16string units = ToUtf16(utf8);
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size()) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        if (cp == 0xFFFD || !AppendGbkChar(out, cp)) out.push_back('?');
    }
    return out;
}

std::string CodePageToUtf8(std::string_view bytes, int codePage) {
    if (codePage == 936) return GbkToUtf8(bytes);
    if (AllAscii(bytes)) return std::string(bytes);
    if (codePage == 65001) return SanitiseUtf8(bytes);
    // Never destroyed: the save at a lost window system runs from exit().
    static const auto& kNames = *new std::map<int, const char*>{
        {950, "CP950"},   {932, "CP932"},   {949, "CP949"},   {874, "CP874"},     {1250, "CP1250"}, {1251, "CP1251"},
        {1252, "CP1252"}, {1253, "CP1253"}, {1254, "CP1254"}, {1255, "CP1255"},   {1256, "CP1256"}, {1257, "CP1257"},
        {1258, "CP1258"}, {437, "CP437"},   {850, "CP850"},   {54936, "GB18030"},
    };
    const auto it = kNames.find(codePage);
    return DecodeWith(bytes, it != kNames.end() ? it->second : "CP1252");
}

bool IsValidUtf8(std::string_view bytes) {
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int need;
        char32_t cp;
        if ((b & 0xE0) == 0xC0) {
            need = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            need = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            need = 3;
            cp = b & 0x07;
        } else return false;
        if (i + need >= n) return false;
        for (int k = 1; k <= need; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = cp << 6 | (c & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[need] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += need + 1;
    }
    return true;
}

}  // namespace base
