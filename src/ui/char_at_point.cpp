/*
 * Finds the character at a point by laying the text out line by line until a line's bottom lies
 * below y. The result counts UTF-16 units, and empty text gives -1. Right of a line's end its last
 * character answers.
 */
#include "ui/char_at_point.h"

#include <algorithm>

#include "ui/utf16.h"

namespace ui {

int CharAtPoint(const TextMetrics& m, std::string_view t, const Font& baseFont, double wrapWidth, double x, double y,
                const std::function<const Font&(int unit)>& fontAt) {
    if (t.empty()) return -1;
    const double baseHeight = m.TextHeight(baseFont);
    // The line being laid out: its top, height, width so far, the character under
    // x on it and its last character.
    double top = 0, height = baseHeight, cx = 0;
    int hit = -1, last = -1;
    auto answer = [&](int fallback) { return hit >= 0 ? hit : last >= 0 ? last : fallback; };
    auto nextLine = [&] {
        top += height;
        height = baseHeight, cx = 0, hit = -1, last = -1;
    };
    int unit = 0;
    for (std::size_t pos = 0; pos < t.size();) {
        const std::size_t start = pos;
        const char32_t c = utf16::Next(t, pos);
        const int here = unit;
        unit += utf16::Units(c);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && pos < t.size() && t[pos] == '\n') ++pos, ++unit;
            if (y < top + height) return answer(here);
            nextLine();
            continue;
        }
        const Font& f = fontAt(here);
        const double w = m.TextWidth(f, t.substr(start, pos - start));
        // Requiring cx > 0 lets a character wider than the wrap width stand alone instead of
        // leaving an empty line before it.
        if (wrapWidth > 0 && cx > 0 && cx + w > wrapWidth) {
            if (y < top + height) return answer(here);
            nextLine();
        }
        height = std::max(height, m.TextHeight(f));
        if (hit < 0 && x < cx + w) hit = here;
        cx += w;
        last = here;
    }
    // Points below the text use the last line; after a final line break that line is empty, so
    // "ab\n" gives 2.
    return answer(unit - 1);
}

}  // namespace ui
