#include "video/subtitle_layout.h"

#include <algorithm>

#include "base/number.h"

namespace video {

namespace {

// a \ b + 1 on the rounded figures.
long long LineCount(double a, double b) { return base::IntDiv(base::RoundHalfEven(a), base::RoundHalfEven(b)) + 1; }

}  // namespace

double SubtitleRoom(double barWidth, double margin) { return barWidth > 4 * margin ? barWidth - 2 * margin : barWidth; }

void LayOutSubtitleWords(std::vector<SubtitleWord>& words, double barWidth, double rowWidth, double margin) {
    if (words.empty() || base::RoundHalfEven(barWidth) == 0) return;
    const double room = SubtitleRoom(barWidth, margin), side = (barWidth - room) / 2;
    SubtitleWord& first = words.front();
    if (rowWidth < room) {
        first.left = barWidth / 2 - rowWidth / 2;
        for (std::size_t i = 1; i < words.size(); ++i) {
            words[i].top = words[i - 1].top;
            words[i].left = words[i - 1].left + words[i - 1].width;
        }
        return;
    }
    const double n = double(LineCount(rowWidth, room));
    first.left = barWidth / 2 - rowWidth / n / 2;
    for (std::size_t i = 1; i < words.size(); ++i) {
        SubtitleWord& w = words[i];
        const SubtitleWord& previous = words[i - 1];
        w.top = previous.top;
        w.left = previous.left + previous.width;
        if (w.endsInLetter && w.left + w.width - first.left > (rowWidth + w.width) / n) {
            w.top = previous.top + previous.height;
            w.left = first.left;
        }
    }
    // Lines of about equal length may still run into the margin by a word's share: the block
    // moves left so that the widest line ends at the margin.
    // A blank between words draws nothing; the sentence's closing mark does.
    double right = words.back().left + words.back().width;
    for (const SubtitleWord& w : words)
        if (w.endsInLetter) right = std::max(right, w.left + w.width);
    const double shift = std::min(first.left - side, right - (barWidth - side));
    if (shift > 0)
        for (SubtitleWord& w : words) w.left -= shift;
}

ChineseLineBox FitChineseLine(double width, double height, double barWidth, double allowance, double lineHeight) {
    if (!(width > barWidth) || base::RoundHalfEven(barWidth) == 0) return {false, width, height};
    const double m = double(LineCount(width, barWidth));
    return {true, (width + allowance) / m, m * lineHeight};
}

}  // namespace video
