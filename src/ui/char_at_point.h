#pragma once
// The character under a point of a laid-out text, shared by the text box and the
// rich-text box so both answer the platform's character-from-point query alike.
#include <functional>
#include <string_view>

#include "ui/text_metrics.h"

namespace ui {

// The UTF-16 index of the character at (x, y), twips from the text's top left.
// Lines break at line breaks and, when wrapWidth is above 0, before a character
// that would pass it. A point past a line's end gives its last character; below
// the last line, the last line. -1 for an empty text. fontAt gives the font of
// the character at a UTF-16 index; baseFont sets the height of an empty line.
int CharAtPoint(const TextMetrics& m, std::string_view text, const Font& baseFont, double wrapWidth, double x, double y,
                const std::function<const Font&(int unit)>& fontAt);

}  // namespace ui
