#pragma once
// Widgets for the windowed control kinds: text boxes, rich text, trees, lists,
// combo boxes, sliders, progress bars, buttons, options and check boxes, each kind's
// view in a file of its own (qt/native_view_kinds.h).
#include <memory>

#include "qt/control_view.h"

namespace qt {

// nullptr for kinds that are drawn or have no look.
std::unique_ptr<ControlView> MakeNativeView(FormWindow& window, ui::Control& c, QWidget* parent);

}  // namespace qt
