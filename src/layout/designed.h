#pragma once
// One row of the main window's design: a control's container, place and size in twips
// at 96 dpi, applied once when the window is built (layout/designed_layout.cpp walks the
// tables in order). A panel whose controls live with their subsystem keeps its rows
// beside its group. An element of the window's shared arrays is given by the name its
// elements header (<folder>/*_elements.h) gives it, so that a row says what it places.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Form;
}

namespace layout {

struct Designed {
    const char* name;
    int index;       // -1 for a single control
    const char* in;  // the container; nullptr for the window itself
    int inIndex;
    double left, top, width, height;
    int shown;  // Keep, Hide or Show
};

inline constexpr double K = std::numeric_limits<double>::quiet_NaN();  // keep what the control has
inline constexpr int Keep = -1, Hide = 0, Show = 1;

// Whether the window's design places the control (index -1 for a single control): by a row
// of its own, or, for an element of an array of rows (a sentence's words, a button row), by
// its template's row and the code that loads the element beside the one before. The
// elements of the window's shared arrays (Label1, Picture7, IconImage, ...) are controls of
// their own, each with its own row.
bool HasDesignedPlace(std::string_view name, int index);

// The rows of the window's design (places and pictures) whose control or container the
// built window does not hold, as "name(index)" or "name(index) in container(index)". The
// design passes such a row over, so a misspelt name would otherwise go unseen.
std::vector<std::string> DesignRowsWithoutControl(const ui::Form& window);

}  // namespace layout
