/*
 * Keeps a label's size in step with its caption, font and wrapping while AutoSize is on. Text and
 * font changes, and the setters that affect the measurement, all end in Fit, which does nothing
 * when AutoSize is off. Setters return early when the value is unchanged, so no needless
 * notification goes out.
 */
#include "ui/label.h"

#include <algorithm>

#include "ui/environment.h"
#include "ui/form.h"
#include "ui/text_metrics.h"

namespace ui {

Label::Label(const ControlInit& init) : Control(init, Kind::Label) { SetSizeSilently(1215, 255); }

void Label::SetAutoSize(bool b) {
    if (b == autoSize_) return;
    autoSize_ = b;
    // Turning AutoSize off leaves the label at its last fitted size.
    Fit();
}

void Label::SetAlignment(ui::Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    Notify(Prop::Appearance);
}

void Label::SetWordWrap(bool b) {
    if (b == wordWrap_) return;
    wordWrap_ = b;
    Notify(Prop::Appearance);
    Fit();
}

void Label::SetBorderStyle(int b) {
    if (b != 0 && b != 1) throw Error("BorderStyle of " + Path() + " must be 0 or 1");
    if (b == borderStyle_) return;
    borderStyle_ = b;
    Notify(Prop::Appearance);
}

void Label::Fit() {
    if (!autoSize_) return;
    const TextMetrics& m = Parent().Env().Metrics();
    const double lineHeight = m.TextHeight(Font());
    if (wordWrap_) {
        auto lines = WrapLines(m, Font(), Caption(), Width());
        // An empty caption still takes the height of one line.
        SetSizeSilently(Width(), lineHeight * double(std::max<std::size_t>(1, lines.size())));
        return;
    }
    const std::string& caption = Caption();
    if (caption.find_first_of("\r\n") == std::string::npos) {
        // One line, as almost every label has: measured without splitting it first.
        SetSizeSilently(std::max(0.0, m.TextWidth(Font(), caption)), lineHeight);
        return;
    }
    double w = 0;
    auto lines = SplitLines(caption);
    for (auto line : lines) w = std::max(w, m.TextWidth(Font(), line));
    SetSizeSilently(w, lineHeight * double(std::max<std::size_t>(1, lines.size())));
}

void Label::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    // The source must itself be a Label, as the cast isn't checked.
    auto& o = static_cast<const Label&>(other);
    alignment_ = o.alignment_;
    borderStyle_ = o.borderStyle_;
    autoSize_ = o.autoSize_;
    wordWrap_ = o.wordWrap_;
    useMnemonic_ = o.useMnemonic_;
}

}  // namespace ui
