#pragma once
// Laying the word labels of a sentence out left to right: the rules that the presenter's
// first layout and the re-flow after a size change share.
namespace ui {
class Label;
class Line;
}  // namespace ui

namespace layout {

// Puts `label` right after `previous`, on its line; a word (a caption whose last
// character is a Latin letter) whose right edge passes `limit` begins a new line at the
// Left of the row's first label, `gap` under `previous`. A separator never begins a line,
// and a right edge exactly on the limit stays.
void FlowLabel(ui::Label& label, const ui::Label& previous, const ui::Label& first, double limit, double gap);

// The line runs along the label's bottom edge, from its left to its right.
void SpanUnder(ui::Line& line, const ui::Label& label);

}  // namespace layout
