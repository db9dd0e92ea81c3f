// The rows of the popup menu of playback ("右键菜单"), entry by entry in menu order. The menu window
// builds every menu in menu-bar order (menus/menu_rows.h).
#include "menus/menu_rows.h"

namespace audio {
namespace {

using namespace menus::rows;

constexpr menus::MenuRow kRightMenuRows[] = {
    M("RightMenu", "右键菜单"),
    L(1, "PlaySpeedSet", Speeds, kAllTicked),
};

}  // namespace

menus::MenuRows RightMenuRows() { return kRightMenuRows; }

}  // namespace audio
