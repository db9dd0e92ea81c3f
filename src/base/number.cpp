/*
 * Reads numbers out of text, writes them as text and does the whole-number division of layouts,
 * with no dependence on the process locale. Val gathers the characters that count before
 * converting them, or hands prefixed numbers to RadixValue. RoundHalfEven feeds LayoutIntDiv, on
 * which WrapLineCount builds. Text without a number and a zero divisor give 0, and no state is
 * kept between calls.
 */
#include "base/number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace base {
namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

int DigitValue(char c, int radix) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    // With radix 8 a '9' has become 9 here and is refused; a character that is no digit at all is
    // still -1 and comes out as such.
    return v < radix ? v : -1;
}

// "&H..." / "&O..." after the '&'; `i` points past the radix letter.
double RadixValue(std::string_view s, size_t i, int radix) {
    unsigned long long v = 0;
    bool any = false;
    for (; i < s.size(); ++i) {
        if (IsSkipped(s[i])) continue;
        const int d = DigitValue(s[i], radix);
        if (d < 0) break;
        any = true;
        // At most 2^60 - 1 may go on: times 16 plus a digit of 15 makes 2^64 - 1, the largest
        // value v can hold.
        if (v > (std::numeric_limits<unsigned long long>::max() >> 4)) return 0;  // overflow
        v = v * radix + d;
    }
    if (!any) return 0;
    // The width follows from the value, not from the digits typed: &H8000 is 32768 - 65536 =
    // -32768, while &H10000 falls in the 32-bit range and stays 65536.
    if (v <= 0xFFFF) return v > 0x7FFF ? static_cast<double>(v) - 65536.0 : static_cast<double>(v);
    if (v <= 0xFFFFFFFFULL) return v > 0x7FFFFFFFULL ? static_cast<double>(v) - 4294967296.0 : static_cast<double>(v);
    return static_cast<double>(v);
}

}  // namespace

double Val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsSkipped(s[i])) ++i;
    if (i + 1 < s.size() && s[i] == '&') {
        size_t j = i + 1;
        while (j < s.size() && IsSkipped(s[j])) ++j;
        if (j < s.size() && (s[j] == 'H' || s[j] == 'h')) return RadixValue(s, j + 1, 16);
        if (j < s.size() && (s[j] == 'O' || s[j] == 'o')) return RadixValue(s, j + 1, 8);
        return 0;
    }
    // Gather the number's characters without the skipped blanks, then convert.
    std::string num;
    auto skip = [&] {
        while (i < s.size() && IsSkipped(s[i])) ++i;
    };
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    // After the loop, i stands on the first character that is not part of the number, where the
    // exponent test goes on.
    for (;; ++i) {
        skip();
        if (i >= s.size()) break;
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            num.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            num.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exp = "e";
        while (j < s.size() && IsSkipped(s[j])) ++j;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        bool expDigits = false;
        for (;; ++j) {
            while (j < s.size() && IsSkipped(s[j])) ++j;
            if (j >= s.size() || s[j] < '0' || s[j] > '9') break;
            exp.push_back(s[j]);
            expDigits = true;
        }
        // An exponent counts only with digits of its own, so "2 Dogs" is 2.
        if (expDigits) num += exp;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as 0 as well; only overflow would have been an error.
        return 0;
    }
    if (ec != std::errc()) return 0;
    return negative ? -value : value;
}

std::string NumText(double value) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // to_chars is independent of the process locale (Qt sets one at start-up).
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string out(buf, res.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

long long RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // As a double this is 2^63, one above the largest long long, so equality must be clamped too:
    // the cast below would be undefined.
    constexpr double kMax = 9223372036854775807.0;
    if (value >= kMax) return std::numeric_limits<long long>::max();
    if (value <= -kMax) return std::numeric_limits<long long>::min();
    const double r = std::round(value);
    // std::round takes halves away from zero; move them back to the even neighbour.
    if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(r, 2.0) != 0) {
        // 2.5 was rounded to 3, which is odd, and goes back to 2; 3.5 became 4 and never gets
        // here.
        return static_cast<long long>(value > 0 ? r - 1 : r + 1);
    }
    return static_cast<long long>(r);
}

long long IntDiv(long long a, long long b) {
    if (b == 0) return 0;
    // The smallest long long has no positive counterpart, so dividing it by -1 would overflow.
    if (b == -1) return a == std::numeric_limits<long long>::min() ? a : -a;
    return a / b;
}

long long LayoutIntDiv(double a, double b) { return IntDiv(RoundHalfEven(a), RoundHalfEven(b)); }

long long WrapLineCount(double width, double rowWidth, double dpiRatio) {
    if (RoundHalfEven(rowWidth) <= 0 || !(width > rowWidth)) return 1;
    return LayoutIntDiv(width + 45 * dpiRatio, rowWidth) + 1;
}

long long Mod(long long a, long long b) {
    if (b == 0 || b == -1) return 0;
    return a % b;
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

}  // namespace base
