/*
 * Computes positions for a sentence's tokens and the Chinese text below them, without touching any
 * control. Tokens flow left to right, each placed from the one before; the Chinese block then
 * starts under the last token, and the overall size follows from both.
 */
#include "dictionary/sen_tip_layout.h"

#include <algorithm>

#include "base/number.h"

namespace dictionary {

// The last byte alone decides: "3rd" counts as a word, "word," does not.
bool IsTipWord(std::string_view caption) {
    if (caption.empty()) return false;
    char last = caption.back();
    if (last >= 'A' && last <= 'Z') last = static_cast<char>(last - 'A' + 'a');
    return last >= 'a' && last <= 'z';
}

SenTipLayout LayOutSenTip(const SenTipInput& in) {
    const double d = in.ratio;
    SenTipLayout out;
    double prevLeft = in.firstLeft, prevTop = in.top, prevHeight = in.lineHeight, prevWidth = 0;
    for (const SenTipToken& t : in.tokens) {
        SenTipPlace p{prevLeft + prevWidth, prevTop};
        // Only a word moves to the next line; punctuation stays at the end of a full one.
        if (t.word && p.left + t.width > in.room - 60 * d) p = {in.firstLeft, prevTop + prevHeight};
        out.tokens.push_back(p);
        // Overwritten for each token, so it ends as the last token's right edge plus 180, not the
        // widest line's.
        out.width = p.left + t.width + 180;
        prevLeft = p.left, prevTop = p.top, prevHeight = t.height, prevWidth = t.width;
    }
    out.chineseLeft = in.firstLeft - 15 * d;
    out.chineseWidth = in.chineseWidth;
    out.chineseHeight = in.chineseHeight;
    const double chineseRight = out.chineseLeft + in.chineseWidth;
    if (chineseRight > out.width) out.width = chineseRight;
    if (in.tokens.empty()) {
        out.chineseTop = in.top;
    } else {
        // A last token below the first line means the text wrapped, so the full room is taken.
        if (out.tokens.back().top > in.top) out.width = in.room;
        out.chineseTop = prevTop + prevHeight + 60 * d;
    }
    const double left = in.room - out.chineseLeft - 90 * d;
    // This becomes the divisor below, hence the check that it is above zero.
    const long long wholeLeft = base::RoundHalfEven(left);
    if (in.chineseWidth > left && wholeLeft > 0) {
        out.chineseWraps = true;
        // With ratio 1, width 355 and 200 left: 400 / 200 + 1 = 3 lines.
        const long long lines = base::IntDiv(base::RoundHalfEven(in.chineseWidth + 45 * d), wholeLeft) + 1;
        out.chineseHeight = double(lines) * in.chineseHeight;
        out.chineseWidth = left;
    }
    out.width = std::max(0.0, out.width);
    out.height = out.chineseTop + out.chineseHeight + 90 * d;
    return out;
}

}  // namespace dictionary
