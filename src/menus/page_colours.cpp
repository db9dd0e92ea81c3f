#include "menus/page_colours.h"

#include <array>

namespace menus {

namespace {

using ui::RGB;

// Start-up derives the light-grey scheme's header one step darker than the command sets it.
constexpr std::array<PageColourScheme, 3> kSchemes = {{
    {0, RGB(255, 255, 255), RGB(245, 245, 245), RGB(245, 245, 245), RGB(240, 240, 240), RGB(235, 235, 235)},
    {1, RGB(241, 245, 251), RGB(238, 238, 238), RGB(237, 237, 237), RGB(230, 230, 230), RGB(225, 225, 225)},
    {2, RGB(199, 237, 204), RGB(227, 227, 227), RGB(227, 227, 227), RGB(220, 220, 220), RGB(215, 215, 215)},
}};

}  // namespace

std::span<const PageColourScheme> PageColourSchemes() { return kSchemes; }

std::optional<PageColourScheme> SchemeOfPageColour(long page) {
    for (const PageColourScheme& s : kSchemes) {
        if (s.page == page) return s;
    }
    return std::nullopt;
}

}  // namespace menus
