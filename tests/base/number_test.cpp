/*
 * Pins down the number rules in tables of inputs and expected results: reading a number from the
 * start of a text, writing one back, rounding, whole division and the line count of a wrapped row.
 * The later tables build on the earlier rules, as layout division rounds its operands half to even
 * before it divides.
 */
#include "base/number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace number_test {

using namespace base;

TEST(NumberTest, ValTable) {
    struct Case {
        const char* s;
        double want;
    };
    // Reading stops at the first character that cannot continue the number, and blanks in between
    // are skipped, so "1 2 3" is 123. An exponent without digits is dropped ("3e" is 3), and a
    // value too large for a double gives 0. Hex wraps by size: &HFFFF is -1 as a 16-bit value,
    // while &H10000 needs more bits and stays 65536.
    const Case cases[] = {
        {"12.5abc", 12.5},  {"abc", 0},         {"", 0},        {"  42", 42}, {"\t-3.25", -3.25}, {"+7", 7},
        {"1 2 3", 123},     {"1.5.6", 1.5},     {".5", 0.5},    {"5.", 5},    {"1e3", 1000},      {"1E-2x", 0.01},
        {"2D2", 200},       {"3e", 3},          {"3e+", 3},     {"&H10", 16}, {"&hFF", 255},      {"&HFFFF", -1},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&O17", 15},   {"&", 0},     {"&Hzz", 0},        {"-", 0},
        {".", 0},           {"0.1#0.2", 0.1},   {"12\r\n", 12}, {"1e999", 0}, {"- 5", -5},        {"1e-400", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.s), c.want) << '"' << c.s << '"';
}

TEST(NumberTest, NumTextTable) {
    struct Case {
        double v;
        const char* want;
    };
    // At most 15 significant digits are written, which hides binary noise: 0.2 + 0.1 is slightly
    // above 0.3 and still gives "0.3". A whole number of 15 digits stays plain, 1e15 with its 16
    // turns to exponent form, and negative zero loses its sign.
    const Case cases[] = {
        {0.2 + 0.1, "0.3"},
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1.5, "-1.5"},
        {12.25, "12.25"},
        {1e16, "1E+16"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {3.7 - 1.2, "2.5"},
        {100, "100"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumText(c.v), c.want) << c.v;
}

TEST(NumberTest, RoundHalfEvenTable) {
    struct Case {
        double v;
        long long want;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A value beyond the range ends
    // at the largest long long, and NaN gives 0.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-0.4, 0},
        {7, 7},
        {1e30, 9223372036854775807LL},
        {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.want) << c.v;
}

TEST(NumberTest, IntegerDivisionAndMod) {
    struct Case {
        long long a, b, div, mod;
    };
    // The quotient is cut toward zero and the remainder takes the sign of the dividend: -7 is 2 *
    // -3 - 1. INT64_MIN / -1 has its own row because the true quotient does not fit, which is
    // undefined behaviour for the plain C++ operator.
    const Case cases[] = {
        {7, 2, 3, 1},
        {-7, 2, -3, -1},
        {7, -2, -3, 1},
        {-7, -2, 3, -1},
        {0, 5, 0, 0},
        {5, 0, 0, 0},  // guarded divisor
        {INT64_MIN, -1, INT64_MIN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntDiv(c.a, c.b), c.div) << c.a << " \\ " << c.b;
        EXPECT_EQ(Mod(c.a, c.b), c.mod) << c.a << " Mod " << c.b;
    }
}

TEST(NumberTest, LayoutDivisionRoundsEachOperandFirst) {
    struct Case {
        double a, b;
        long long div;
    };
    const Case cases[] = {
        {330.5, 2, 165},                  // 330.5 rounds to the even 330
        {331.5, 2, 166},                  // 331.5 rounds to 332
        {255, 2, 127},                    // the remainder dropped
        {-7.5, 2, -4},                    // -7.5 rounds to -8, the quotient cut toward zero
        {13045, 6000, 2}, {100, 0.4, 0},  // a divisor that rounds to 0 is guarded
        {100, 2.5, 50},                   // 2.5 rounds to 2
    };
    for (const auto& c : cases) EXPECT_EQ(LayoutIntDiv(c.a, c.b), c.div) << c.a << " \\ " << c.b;
}

TEST(NumberTest, WrapLineCountOfARow) {
    struct Case {
        double width, row, dpi;
        long long lines;
    };
    const Case cases[] = {
        {13000, 6000, 1, 3},                         // (13000 + 45) \ 6000 + 1
        {6001, 6000, 1, 2},  {6000, 6000, 1, 1},     // exactly the row's width: not wrapped
        {12000, 5000, 1, 3}, {12000, 5000, 0.8, 3},  // (12000 + 36) \ 5000 + 1
        {9970, 5000, 1, 3},                          // the 45 twips push it over
        {9950, 5000, 1, 2},  {12000, 0, 1, 1},       // no row to wrap into: one line
        {12000, -300, 1, 1}, {12000, 0.4, 1, 1},     // a row that rounds to 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapLineCount(c.width, c.row, c.dpi), c.lines) << c.width << " in " << c.row << " at " << c.dpi;
}

// Int goes down to the next whole number and Fix cuts toward zero, so they differ only for
// negative fractions.
TEST(NumberTest, IntAndFix) {
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.7), 2);
    EXPECT_EQ(Int(-0.1), -1);
}

}  // namespace number_test
