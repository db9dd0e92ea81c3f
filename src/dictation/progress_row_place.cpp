/*
 * Derives the position label's visibility from the progress picture's current state, so call it
 * after changing that picture.
 */
#include "dictation/progress_row_place.h"

#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/reverse_position_controls.h"

namespace dictation {

void GiveWayToProgressRow(app::MainForm& m) {
    m.reversePosition.BackSenPosLabel.SetVisible(!m.dictationElements.TestProgressPicture().Visible());
}

}  // namespace dictation
