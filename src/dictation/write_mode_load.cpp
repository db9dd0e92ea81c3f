#include "app/main_form.h"
#include "dictation/dictation.h"

namespace dictation {

namespace {
struct SubMode {
    int modeIndex;
    int writeMode;
    int studyModeItem;  // the item of the never-shown StudyMode menu that is ticked
};
// Sub-mode 0 word dictation, 1 reverse dictation, 2 free spelling.
constexpr SubMode kSubModes[] = {{4, 2, 0}, {11, 5, 2}, {7, 1, 1}};
}  // namespace

void Dictation::WriteModeLoad() {
    int sub = m.form2.WriteSubMode;
    if (sub < 0 || sub > 2) return;
    const SubMode& s = kSubModes[sub];
    m.ModeIndex = s.modeIndex;
    m.WriteMode = s.writeMode;
    m.form2.WriteModeSet.TickOnly(s.studyModeItem);
    // PENDING: the panel, the tab images, the ticks of WordMode1/WordMode2 and PenMode1/PenMode2, showing the mode and the focus timer
}

}  // namespace dictation
