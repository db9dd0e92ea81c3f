#pragma once
// Small helpers of the layout files: every assignment of a layout step is tried on its
// own, and a failing one (an array element that is not loaded) is skipped.
#include "base/number.h"
#include "ui/control.h"
#include "ui/guarded.h"

namespace layout {

template <class Step>
void Try(Step&& step) {
    ui::Guarded(std::forward<Step>(step));
}

inline double Right(const ui::Control& c) { return c.Left() + c.Width(); }
inline double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

// A length rounded to whole twips and halved, the remainder dropped.
inline double WholeHalf(double length) { return double(base::IntDiv(base::RoundHalfEven(length), 2)); }

}  // namespace layout
