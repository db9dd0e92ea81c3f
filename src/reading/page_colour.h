#pragma once
// The page colour that every panel paints its pages and covers with, held by the full text's
// view: for the subsystems that read it without the view's group
// (reading/full_text_view_controls.h).

namespace app {
class MainControls;
}

namespace reading {

long PageColour(const app::MainControls& m);

}  // namespace reading
