/*
 * Checks the scale between twips and pixels at several DPI values, and that rectangles laid side
 * by side still meet after rounding.
 */
#include "qt/twips.h"

#include <gtest/gtest.h>

namespace twips_test {

TEST(TwipScale, FifteenTwipsPerPixelAt96Dpi) {
    qt::TwipScale s(96);
    EXPECT_DOUBLE_EQ(s.TwipsPerPixel(), 15.0);
    EXPECT_EQ(s.ToPixels(12255), 817);
    EXPECT_DOUBLE_EQ(s.ToTwips(817), 12255);
    qt::TwipScale large(144);
    EXPECT_DOUBLE_EQ(large.TwipsPerPixel(), 10.0);
    // 12255 / 10 is 1225.5, which rounds up.
    EXPECT_EQ(large.ToPixels(12255), 1226);
    // A missing DPI does not divide by zero.
    EXPECT_DOUBLE_EQ(qt::TwipScale(0).TwipsPerPixel(), 15.0);
}

TEST(TwipScale, EdgeToEdgeRectsStayEdgeToEdge) {
    qt::TwipScale s(120);  // 12 twips per pixel: widths below do not divide evenly
    double left = 0;
    int previousRight = 0;
    for (double width : {25.0, 17.0, 40.0, 7.0, 100.0, 3.0}) {
        QRect r = s.ToPixelRect(left, 0, width, 100);
        // Edges are rounded, not widths: 25 and 42 twips lie at 2.08 and 3.5 pixels, so the second
        // rectangle spans 2 to 4, though 17 twips alone round to 1.
        EXPECT_EQ(r.x(), previousRight) << "gap or overlap at twip " << left;
        previousRight = r.x() + r.width();
        left += width;
    }
    EXPECT_EQ(previousRight, s.ToPixels(left));
    // Negative sizes are cut to zero.
    EXPECT_EQ(s.ToPixelRect(10, 10, -50, -5).size(), QSize(0, 0));
}

}  // namespace twips_test
