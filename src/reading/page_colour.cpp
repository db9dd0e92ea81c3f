/*
 * Reads the colour from the full text's picture at each call, so no second copy can go stale.
 */
#include "reading/page_colour.h"

#include "app/main_controls.h"
#include "reading/full_text_view_controls.h"

namespace reading {

long PageColour(const app::MainControls& m) { return m.fullTextView.AllWordTextPicture.BackColor(); }

}  // namespace reading
