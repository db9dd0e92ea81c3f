#pragma once
// Where a control of a form stands and shows, for the screen audits: its box in form
// coordinates, what its container leaves its children, its text's letters, and which of two
// controls the screen draws above the other.
#include <string>
#include <vector>

#include "ui/control.h"

namespace testing_support::screen_geometry {

bool IsTextKind(ui::Kind k);
bool IsWindowed(ui::Kind k);

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool Contains(const Box& b, double tol) const {
        return b.left >= left - tol && b.top >= top - tol && b.right <= right + tol && b.bottom <= bottom + tol;
    }
    bool Meets(const Box& b, double tol) const;
};

Box FormBox(const ui::Control& c);
// The part of c's box that its containers leave in sight.
Box SeenBox(const ui::Control& c);
// A page that scrolls inside its view (the full text's, translation practice's): what of it
// lies beyond the view is scrolled out of sight by design.
bool IsScrolledPage(const ui::Control& c);
// Where a container's children can show.
Box ClientBox(const ui::Control& c);
// The control's path, its container's and its caption, for a finding.
std::string Where(const ui::Control& c);

// A shown text and where its letters stand.
struct Text {
    const ui::Control* control;
    Box ink;               // form coordinates
    double width, height;  // of the text itself
};
Text Measure(const ui::Control& c);

// The controls from the form down to c, the form's child first.
std::vector<const ui::Control*> Chain(const ui::Control& c);
// Whether a is drawn above b.
bool Above(const ui::Control& a, const ui::Control& b);
bool Opaque(const ui::Control& c);
// Whether c lies inside outer, at any depth.
bool Holds(const ui::Control& outer, const ui::Control& c);
// Whether an edge of a shape, or a line, runs across `letters` (form coordinates), more than
// `px` inside them.
bool EdgeCrosses(const ui::Control& shapeOrLine, const Box& letters, double px);

}  // namespace testing_support::screen_geometry
