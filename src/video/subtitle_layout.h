#pragma once
// The rules of the subtitle overlay's layout, on plain figures (twips inside the overlay).
#include <vector>

namespace video {

// One subtitle label: where it stands and whether its caption ends in a Latin letter
// (only such a token may start a line).
struct SubtitleWord {
    double left = 0, top = 0, width = 0, height = 0;
    bool endsInLetter = false;
};

// The width the subtitles may fill in an overlay `barWidth` wide: all but `margin` on each
// side, so that no letter touches the video's edge; a bar under four margins wide keeps none.
double SubtitleRoom(double barWidth, double margin);

// Lays words 1..N (words[0] is label 1) out for an overlay `barWidth` wide, given
// `rowWidth`, the width of all of them end to end, in the room the margins leave. Narrower
// than the room: one line centred. Otherwise n = rowWidth \ room + 1 (both rounded) sets the
// target length of a line: every line starts at the first line's left edge, which is centred
// for rowWidth / n, and a word starts a new line once its right edge would lie more than
// (rowWidth + its width) / n right of that edge. A line that would then run into the right
// margin moves the lines left, as far as the left margin. Label 1 keeps its top. A bar less
// than a twip wide lays nothing out.
void LayOutSubtitleWords(std::vector<SubtitleWord>& words, double barWidth, double rowWidth, double margin);

// The Chinese line's box: one line as measured, or, when wider than the bar, m lines
// (m = width \ barWidth + 1, both rounded) of (width + allowance) / m, each lineHeight high.
struct ChineseLineBox {
    bool wrapped = false;
    double width = 0, height = 0;
};
ChineseLineBox FitChineseLine(double width, double height, double barWidth, double allowance, double lineHeight);

}  // namespace video
