// The dictation sub-mode: which of the three dictation panels the one dictation tab opens.
#include <utility>

#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/main_form.h"
#include "dictation/dictation.h"
#include "dictation/menu_entries.h"
#include "dictation/spelling_controls.h"
#include "menus/form2.h"
#include "menus/shared_lists.h"
#include "modes/face.h"
#include "modes/mode_table.h"

namespace dictation {
namespace {

// The item of the three sub-mode menus that opens `mode`; -1 for none.
int SubModeItemOf(int mode) {
    for (int i = 0; i < 3; ++i)
        if (menus::ValueAt(menus::SharedList::SubModes, i) == mode) return i;
    return -1;
}

// The hidden pairs "句子拼写" (1) and "单词拼写" (2) of the word and the free-spelling menus:
// the item of free spelling or of word dictation; reverse dictation has neither.
void TickSpellingPairs(app::MainForm& m, int mode, bool untickOthers) {
    const bool sentence = mode == modes::ModeWrite, word = mode == modes::ModeWriteWord;
    using Pair = std::pair<ui::Menu*, ui::Menu*>;
    DictationMenus& d = DictationMenusOf(m.form2);
    for (auto [one, two] : {Pair{&d.WordMode1, &d.WordMode2}, Pair{&d.PenMode1, &d.PenMode2}}) {
        if (sentence || untickOthers) one->SetChecked(sentence);
        if (word || untickOthers) two->SetChecked(word);
    }
}

}  // namespace

void Inside::WriteModeLoad() {
    // The sub-mode menu's item names the mode; the mode's row names its WriteMode.
    const int modeIndex = menus::ValueAt(menus::SharedList::SubModes, m.form2.WriteSubMode);
    const modes::DictationFacts& facts = modes::Row(modeIndex).dictation;
    if (facts.writeMode != 0) {
        if (modeIndex == modes::ModeWriteWord) m.loaderTimers.Timer18.Restart();
        m.modePanels.BackModePicture.SetVisible(modeIndex == modes::ModeBack);
        m.modePanels.WriteWordModePicture.SetVisible(modeIndex == modes::ModeWriteWord);
        m.spelling.WriteModePicture.SetVisible(modeIndex == modes::ModeWrite);
        m.ModeIndex = modeIndex;
        for (const modes::ModeRow& row : modes::Rows())
            if (row.dictation.writeMode != 0) row.tab(m)->SetVisible(row.mode == modeIndex);
        WriteMode = facts.writeMode;
        DictationMenusOf(m.form2).WriteModeSet.TickOnly(facts.studyModeItem);
        TickSpellingPairs(m, modeIndex, true);
        m.modes.ModeSelect();
    }
    m.loaderTimers.SetFocusTimer.SetEnabled(true);
}

void Inside::SetWriteMode() {
    if (modes::Row(m.ModeIndex).dictation.writeMode != 0) {
        for (const modes::ModeRow& row : modes::Rows()) {
            if (row.dictation.writeMode != WriteMode) continue;
            m.ModeIndex = row.mode;
            // Only the mode's own click area stays on the dictation tab; no item is unticked.
            for (const modes::ModeRow& other : modes::Rows())
                if (other.dictation.writeMode != 0) other.tab(m)->SetVisible(other.mode == row.mode);
            if (const int item = SubModeItemOf(row.mode); item >= 0) {
                DictationMenus& d = DictationMenusOf(m.form2);
                for (menus::MenuArray* subModes : {&d.LookWriteModeSet, &d.PenWriteModeSet, &d.BackWriteModeSet})
                    if (subModes->Exists(item)) (*subModes)[item].SetChecked(true);
            }
            TickSpellingPairs(m, row.mode, false);
        }
    }
    if (m.ModeIndex == modes::ModeWrite) {
        m.spelling.WriteModePicture.SetVisible(true);
        m.modePanels.WriteWordModePicture.SetVisible(false);
        m.modePanels.ClickWordModePicture.SetVisible(false);
    } else if (m.ModeIndex == modes::ModeWriteWord) {
        m.modePanels.WriteWordModePicture.SetVisible(true);
        m.spelling.WriteModePicture.SetVisible(false);
        m.modePanels.ClickWordModePicture.SetVisible(false);
    }
}

}  // namespace dictation
