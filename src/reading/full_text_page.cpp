// The full-text page: the lesson's word labels flowed in rows across the page, each
// with its underline (shown for the current sentence by the presenter).
#include <algorithm>

#include "app/main_form.h"
#include "reading/reading.h"

namespace reading {

namespace {

// A closing label's caption begins with '#'. The empty check comes first because front() on an
// empty string is undefined.
bool IsSentenceEnd(const ui::Label& l) { return !l.Caption().empty() && l.Caption().front() == '#'; }

}  // namespace

// Places the labels in index order with a running x and y, skipping gaps in the array. A row's
// height is that of its tallest word so far, so it is added to y only when the row ends.
void Reading::SetEnglishMode() {
    ui::PictureBox& page = m.AllWordMainPicture;
    const double r = m.DpiRatio;
    const double rowWidth = std::max(page.Width(), 1500 * r);
    const double lineGap = 60 * r, sentenceGap = 90 * r;
    double x = 0, y = 0, rowHeight = 0;
    for (int i = 1; i <= m.AllWordCount && i <= m.AllWordTextLabel.UBound(); ++i) {
        if (!m.AllWordTextLabel.Exists(i)) continue;
        ui::Label& word = m.AllWordTextLabel[i];
        if (word.Container() != &page) word.SetContainer(&page);
        // The hidden closing label only widens the gap before the next sentence. It never wraps by
        // itself; the next word's width test does that.
        if (IsSentenceEnd(word)) {
            word.Move(x, y);
            word.SetVisible(false);
            x += sentenceGap;
            continue;
        }
        const bool blank = word.Caption() == " ";
        // The x > 0 test keeps a word wider than the row from leaving an empty row above it.
        if (x > 0 && x + word.Width() > rowWidth) {
            x = 0;
            y += rowHeight + lineGap;
            rowHeight = 0;
        }
        if (blank && x == 0) {
            word.Move(0, y);
            word.SetVisible(false);  // no blank at the start of a row
            continue;
        }
        word.Move(x, y);
        word.SetVisible(true);
        x += word.Width();
        rowHeight = std::max(rowHeight, word.Height());
        if (m.AllWordLine.Exists(i)) {
            ui::Line& line = m.AllWordLine[i];
            if (line.Container() != &page) line.SetContainer(&page);
            const double under = word.Top() + word.Height();
            line.SetX1(word.Left());
            line.SetX2(word.Left() + word.Width());
            line.SetY1(under);
            line.SetY2(under);
        }
    }
    // Never shorter than the view, even when the text fills only a few rows.
    page.SetHeight(std::max(y + rowHeight + lineGap, m.AllWordTextPicture.Height()));
}

}  // namespace reading
