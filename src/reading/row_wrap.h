#pragma once
// A text wider than its row wraps inside a label of the row's width, one line high per
// started row; a row width that is not positive leaves the label on one line.
namespace ui {
class Label;
}

namespace reading {

void WrapToRow(ui::Label& label, double lineHeight, double rowWidth, double r);

}  // namespace reading
