#pragma once
// Number rules of the program's original language, in one place.
#include <string>
#include <string_view>

namespace base {

// The leading number of a text, 0 when there is none. Blanks, tabs and line
// feeds are skipped everywhere (" 1 2.5" is 12.5); then an optional sign,
// digits with one decimal point, an optional exponent (E or D, with sign).
// "&H" / "&O" read hexadecimal / octal whole numbers; as in the original, a
// value that fits 16 (or 32) bits is read as a signed number of that width,
// so "&HFFFF" is -1. A number too large for a double gives 0 (the original
// raised an overflow error).
double Val(std::string_view s);

// Number to text as the original's CStr of a Double: up to 15 significant
// digits, trailing zeros dropped, no blank before positives, a leading "0"
// before the point, exponent form ("1E+16", "1E-05") when the exponent is
// below -4 or 15 and above. 0.2 + 0.1 gives "0.3"; -0 gives "0".
std::string NumText(double value);

// Rounding to a whole number, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2), as the original's CInt/CLng. NaN gives 0; values
// beyond the range of long long are clamped.
long long RoundHalfEven(double value);

// Integer division truncated toward zero and the remainder with the sign of
// the dividend, as the original's "\" and Mod. A divisor of 0 gives 0 (the
// original raised an error).
long long IntDiv(long long a, long long b);
long long Mod(long long a, long long b);

// The integer division of layout rules: each operand rounded to a whole number (halves to
// the even neighbour), then the quotient cut toward zero. A divisor that rounds to 0 gives 0.
long long LayoutIntDiv(double a, double b);

// Lines a text `width` twips wide on one line takes in a row `rowWidth` wide, as the
// layouts count them: (width + 45 x dpiRatio) \ rowWidth + 1 when it is wider than the row,
// else 1. A row that is not positive, or rounds to 0, holds everything on one line.
long long WrapLineCount(double width, double rowWidth, double dpiRatio);

// Largest whole number not above the value (Int(-2.5) = -3) and the whole
// part toward zero (Fix(-2.5) = -2).
double Int(double value);
double Fix(double value);

}  // namespace base
