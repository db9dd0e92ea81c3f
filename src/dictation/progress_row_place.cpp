#include "dictation/progress_row_place.h"

#include "app/main_form.h"
#include "dictation/reverse_position_controls.h"
#include "modes/modes_elements.h"

namespace dictation {

void GiveWayToProgressRow(app::MainForm& m) {
    m.reversePosition.BackSenPosLabel.SetVisible(!m.modesElements.TestProgressPicture().Visible());
}

}  // namespace dictation
