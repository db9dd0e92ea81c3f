#pragma once
// One row of the main window's design: a control's container, place and size in twips
// at 96 dpi, applied once when the window is built (layout/designed_layout.cpp walks the
// tables in order). A panel whose controls live with their subsystem keeps its rows
// beside its group.
#include <limits>

namespace layout {

struct Designed {
    const char* name;
    int index;            // -1 for a single control
    const char* in;       // the container; nullptr for the window itself
    int inIndex;
    double left, top, width, height;
    int shown;            // Keep, Hide or Show
};

inline constexpr double K = std::numeric_limits<double>::quiet_NaN();  // keep what the control has
inline constexpr int Keep = -1, Hide = 0, Show = 1;

}  // namespace layout
