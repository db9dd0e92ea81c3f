/*
 * Sets each label from its already placed predecessor, so a row must be laid out in order.
 */
#include "layout/word_flow.h"

#include "presenter/sentence_rules.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace layout {

void FlowLabel(ui::Label& label, const ui::Label& previous, const ui::Label& first, double limit, double gap) {
    label.SetTop(previous.Top());
    label.SetLeft(previous.Left() + previous.Width());
    // With limit 100, a word 15 wide placed at 90 would end at 105 and wraps; one 10 wide stays.
    if (presenter::EndsInLetter(label.Caption()) && label.Left() + label.Width() > limit) {
        label.SetTop(previous.Top() + previous.Height() + gap);
        label.SetLeft(first.Left());
    }
}

void SpanUnder(ui::Line& line, const ui::Label& label) {
    line.SetX1(label.Left());
    line.SetX2(label.Left() + label.Width());
    line.SetY1(label.Top() + label.Height());
    line.SetY2(label.Top() + label.Height());
}

}  // namespace layout
