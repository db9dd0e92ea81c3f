#include "app/main_form.h"
#include "dictation/dictation.h"
#include "menus/form2.h"
#include "menus/shared_lists.h"
#include "modes/mode_table.h"

namespace dictation {

void Dictation::WriteModeLoad() {
    // The sub-mode menu's item names the mode; the mode's row names its WriteMode.
    const int modeIndex = menus::ValueAt(menus::SharedList::SubModes, m.form2.WriteSubMode);
    const modes::DictationFacts& facts = modes::Row(modeIndex).dictation;
    if (facts.writeMode == 0) return;
    m.ModeIndex = modeIndex;
    WriteMode = facts.writeMode;
    m.form2.WriteModeSet.TickOnly(facts.studyModeItem);
    // PENDING: the panel, the tab images, the ticks of WordMode1/WordMode2 and PenMode1/PenMode2, showing the mode and the focus timer
}

void Dictation::SetWriteMode() {
    if (modes::Row(m.ModeIndex).dictation.writeMode == 0) return;
    for (const modes::ModeRow& row : modes::Rows()) {
        if (row.dictation.writeMode == WriteMode) m.ModeIndex = row.mode;
    }
    for (const modes::ModeRow& row : modes::Rows()) {
        if (row.dictation.writeMode != 0) row.tab(m)->SetVisible(row.mode == m.ModeIndex);
    }
    // PENDING: ticks the sub-mode menu items of the mode and shows its panel
}

}  // namespace dictation
