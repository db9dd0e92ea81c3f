/*
 * Hands out the window's own label array by reference, so a restyled word changes on the page
 * itself.
 */
#include "reading/full_text_word_labels.h"

#include "app/main_controls.h"
#include "reading/full_text_word_controls.h"

namespace reading {

ui::ControlArray<ui::Label>& FullTextWordLabels(app::MainControls& m) { return m.fullTextWords.AllWordTextLabel; }
const ui::ControlArray<ui::Label>& FullTextWordLabels(const app::MainControls& m) {
    return m.fullTextWords.AllWordTextLabel;
}

}  // namespace reading
