/*
 * Turns a control's place in its container into boxes in form coordinates, so that controls from
 * different containers can be compared directly. Containment and overlap questions are answered by
 * walking up the container links, and drawing order by comparing two such walks from the form
 * down. Text is measured with the metrics of the control's own environment, giving the rectangle
 * its letters cover rather than the control's box. Nothing is cached, so each answer reflects the
 * controls as they stand at the call.
 */
#include "support/screen_geometry.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "ui/containers.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"
#include "ui/text_metrics.h"

namespace testing_support::screen_geometry {

// The shared extent must exceed tol on both axes, so boxes that only touch do not meet at tol 0.
// Spans 0 to 10 and 9 to 20 share 1, which is not enough at tol 1.
bool Box::Meets(const Box& b, double tol) const {
    return std::min(right, b.right) - std::max(left, b.left) > tol &&
           std::min(bottom, b.bottom) - std::max(top, b.top) > tol;
}

bool IsTextKind(ui::Kind k) { return k == ui::Kind::Label || k == ui::Kind::Button; }
// Any kind not listed counts as windowed, so a new drawn kind must be added here or Above will
// rank it over the labels beside it.
bool IsWindowed(ui::Kind k) {
    return k != ui::Kind::Label && k != ui::Kind::Image && k != ui::Kind::Shape && k != ui::Kind::Line;
}

Box FormBox(const ui::Control& c) {
    const ui::Point p = c.FormPosition();
    return {p.X, p.Y, p.X + c.Width(), p.Y + c.Height()};
}

// A control wholly out of sight gives an inverted box, not an empty one: 50 to 80 in a container 0
// to 40 wide becomes left 50, right 40, width -10.
Box SeenBox(const ui::Control& c) {
    Box seen = FormBox(c);
    for (const ui::Control* p = c.Container(); p; p = p->Container()) {
        const Box by = FormBox(*p);
        seen = {std::max(seen.left, by.left), std::max(seen.top, by.top), std::min(seen.right, by.right),
                std::min(seen.bottom, by.bottom)};
    }
    return seen;
}

bool IsScrolledPage(const ui::Control& c) { return c.Name() == "AllWordMainPicture" || c.Name() == "MainPicture"; }

// Where a container's children can show: a picture box with a border draws it a pixel wide
// inside its edges and its children start inside it, so they lose two pixels of room, what
// the box's inside size leaves them.
Box ClientBox(const ui::Control& c) {
    Box box = FormBox(c);
    if (c.kind() == ui::Kind::PictureBox) {
        const auto& picture = static_cast<const ui::PictureBox&>(c);
        box.right = box.left + picture.ScaleWidth();
        box.bottom = box.top + picture.ScaleHeight();
    }
    return box;
}

std::string Where(const ui::Control& c) {
    std::ostringstream s;
    s << c.Path();
    if (c.Container()) s << " in " << c.Container()->Path();
    if (!c.Caption().empty()) s << " \"" << c.Caption() << "\"";
    return s.str();
}

Text Measure(const ui::Control& c) {
    const ui::TextMetrics& metrics = c.Parent().Env().Metrics();
    std::vector<std::string> lines;
    const auto* label = c.kind() == ui::Kind::Label ? static_cast<const ui::Label*>(&c) : nullptr;
    if (label && label->WordWrap()) lines = ui::WrapLines(metrics, c.Font(), c.Caption(), c.Width());
    else
        for (std::string_view l : ui::SplitLines(c.Caption())) lines.emplace_back(l);
    // For a line of blanks only, find_last_not_of gives npos, and adding 1 wraps to 0, so the line
    // measures as empty.
    double width = 0;
    // A wrapped line keeps the blanks it broke at, which draw nothing.
    for (const std::string& l : lines)
        width =
            std::max(width, metrics.TextWidth(c.Font(), std::string_view(l).substr(0, l.find_last_not_of(' ') + 1)));
    const double height = metrics.TextHeight(c.Font()) * static_cast<double>(lines.size());
    const Box box = FormBox(c);
    Text t{&c, box, width, height};
    // The offset may go negative: a centred text 120 wide in a control 100 wide starts 10 left of
    // it, so the overflow stays visible to a containment check.
    double left = box.left;
    if (!label || label->Alignment() == ui::Alignment::Center) left += (c.Width() - width) / 2;
    else if (label->Alignment() == ui::Alignment::Right) left += c.Width() - width;
    const double top = label ? box.top : box.top + (c.Height() - height) / 2;
    t.ink = {left, top, left + width, top + height};
    return t;
}

std::vector<const ui::Control*> Chain(const ui::Control& c) {
    std::vector<const ui::Control*> chain;
    for (const ui::Control* p = &c; p; p = p->Container()) chain.push_back(p);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Whether a is drawn above b: windowed controls stand above the drawn ones of their
// container, and within each kind the later z-order is on top.
bool Above(const ui::Control& a, const ui::Control& b) {
    const auto ca = Chain(a), cb = Chain(b);
    std::size_t k = 0;
    while (k < ca.size() && k < cb.size() && ca[k] == cb[k]) ++k;
    // If b's chain ran out first, a lies inside b and is drawn over it. A control compared with
    // itself also gives true.
    if (k == ca.size() || k == cb.size()) return k == cb.size();  // one holds the other
    // The first controls that differ decide, as everything inside them is drawn with them; z-keys
    // deeper down are not comparable.
    const ui::Control& x = *ca[k];
    const ui::Control& y = *cb[k];
    if (IsWindowed(x.kind()) != IsWindowed(y.kind())) return IsWindowed(x.kind());
    return x.ZKey() > y.ZKey();
}

bool Opaque(const ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::PictureBox:
        case ui::Kind::Frame:
        case ui::Kind::TextBox:
        case ui::Kind::RichTextBox:
        case ui::Kind::ListBox:
        case ui::Kind::TreeView:
        case ui::Kind::Button: return true;
        case ui::Kind::Label: return c.BackStyle() == ui::Opaque;
        default: return false;
    }
}

// The walk starts at c's container, so a control does not hold itself.
bool Holds(const ui::Control& outer, const ui::Control& c) {
    for (const ui::Control* p = c.Container(); p; p = p->Container())
        if (p == &outer) return true;
    return false;
}

namespace {

// A segment from (x1, y1) to (x2, y2), level or upright, across the box.
bool SegmentCrosses(double x1, double y1, double x2, double y2, const Box& b, double px) {
    // With px 1 and letters from 0 to 50, an upright at x = 1 does not count but one at 2 does, if
    // it also runs more than 1 along their height. Slanted segments never count.
    if (x1 == x2)
        return x1 > b.left + px && x1 < b.right - px &&
               std::min(std::max(y1, y2), b.bottom) - std::max(std::min(y1, y2), b.top) > px;
    if (y1 == y2)
        return y1 > b.top + px && y1 < b.bottom - px &&
               std::min(std::max(x1, x2), b.right) - std::max(std::min(x1, x2), b.left) > px;
    return false;
}

}  // namespace

bool EdgeCrosses(const ui::Control& c, const Box& letters, double px) {
    if (c.kind() == ui::Kind::Line) {
        const auto& line = static_cast<const ui::Line&>(c);
        // A line's ends are relative to its container, so they are shifted to form coordinates
        // before the comparison.
        const ui::Point at = c.Container() ? c.Container()->FormPosition() : ui::Point{};
        return SegmentCrosses(at.X + line.X1(), at.Y + line.Y1(), at.X + line.X2(), at.Y + line.Y2(), letters, px);
    }
    if (c.kind() != ui::Kind::Shape) return false;
    const Box b = FormBox(c);
    // Each edge is tested alone, so a shape that surrounds the letters with room to spare does not
    // cross them.
    return SegmentCrosses(b.left, b.top, b.left, b.bottom, letters, px) ||
           SegmentCrosses(b.right, b.top, b.right, b.bottom, letters, px) ||
           SegmentCrosses(b.left, b.top, b.right, b.top, letters, px) ||
           SegmentCrosses(b.left, b.bottom, b.right, b.bottom, letters, px);
}

}  // namespace testing_support::screen_geometry
