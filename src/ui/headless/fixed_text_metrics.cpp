/*
 * Measures text by arithmetic alone, adding half an em or a full em per character: "a中" at 10 pt
 * is 100 + 200 = 300 twips.
 */
#include "ui/headless/fixed_text_metrics.h"

#include "ui/utf16.h"

namespace ui {

double FixedTextMetrics::TextWidth(const Font& font, std::string_view line) const {
    const double em = font.Size * 20;
    double w = 0;
    for (std::size_t pos = 0; pos < line.size();) {
        char32_t c = utf16::Next(line, pos);
        w += c < 0x100 ? em / 2 : em;
    }
    return w;
}

double FixedTextMetrics::TextHeight(const Font& font) const { return font.Size * 20 * 1.25; }

}  // namespace ui
