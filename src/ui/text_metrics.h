#pragma once
// Text measurement for auto-size labels and text widths. The front end measures
// real fonts; headless tests use FixedTextMetrics (headless/fixed_text_metrics.h) so
// layout figures are exact.
#include <string>
#include <string_view>
#include <vector>

#include "ui/types.h"

namespace ui {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width in twips of one line of text (line breaks are not interpreted).
    virtual double TextWidth(const Font& font, std::string_view line) const = 0;
    // Height in twips of one line.
    virtual double TextHeight(const Font& font) const = 0;
    // Twips from a line's top to its baseline: four fifths of the line unless the font
    // says otherwise.
    virtual double TextAscent(const Font& font) const { return 0.8 * TextHeight(font); }
};

// Lines of a text: split at "\r\n", "\n" or "\r".
std::vector<std::string_view> SplitLines(std::string_view text);
// Word-wrapped lines of a text within a width: breaks after blanks, or inside a
// word (and between wide characters) when a word alone is wider than the width.
std::vector<std::string> WrapLines(const TextMetrics& m, const Font& f, std::string_view text, double width);

}  // namespace ui
