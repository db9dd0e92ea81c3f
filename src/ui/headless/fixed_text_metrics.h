#pragma once
// The text metric of headless tests: exact figures without any font.
#include "ui/text_metrics.h"

namespace ui {

// The headless metric, chosen so that figures are easy to work out by hand:
//   em = font size in points * 20 twips (one point is 20 twips);
//   a character below U+0100 (ASCII and Latin-1) is em/2 wide, any other
//   character em wide (a character above U+FFFF counts once, em wide);
//   bold adds nothing; a line is em * 1.25 high.
// So "ab" in 9 pt is 180 twips wide and 225 twips high, "中文" 360 wide.
class FixedTextMetrics final : public TextMetrics {
public:
    double TextWidth(const Font& font, std::string_view line) const override;
    double TextHeight(const Font& font) const override;
};

}  // namespace ui
