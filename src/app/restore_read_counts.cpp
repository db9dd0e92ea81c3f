// Start-up step 18: the read count and interval code of the nine repeating modes, the mini
// player's rule at a lesson's end, the notebook in use and the automatic hints.
#include <algorithm>

#include "app/main_form.h"
#include "app/startup.h"
#include "audio/playback_rules.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "fillin/menu_entries.h"
#include "modes/mode_table.h"
#include "presenter/face.h"
#include "reading/mini_player_menu.h"
#include "ui/guarded.h"

namespace app {

namespace {

// The field of each mode's read count; its interval code is the next field.
struct ModeFields {
    int mode;
    int readCountField;
};
constexpr ModeFields kModeFields[] = {
    {modes::ModeSen, 9},    {modes::ModeWriteWord, 11}, {modes::ModeAll, 13},
    {modes::ModeClick, 15}, {modes::ModeWrite, 17},     {modes::ModeOrder, 35},
    {modes::ModeBack, 37},  {modes::ModeMini, 42},      {modes::ModeVoice, 69},
};

constexpr int kNoteBookCount = 10;

// The item of the read-count menu whose count is `count`; none for any other value.
void TickReadCount(menus::MenuArray& menu, double count) {
    const auto& values = audio::kReadCountValues;
    const auto at = std::find(values.begin(), values.end(), count);
    if (at != values.end()) ui::Guarded([&] { menu[int(at - values.begin())].SetChecked(true); });
}

}  // namespace

void StartUp::RestoreReadCounts() {
    // The groups arrive without ticks (ResetMenuTicks); the presenter ticks the interval of each mode
    // when it shows the first sentence.
    for (const ModeFields& f : kModeFields) {
        const modes::ModeRow& row = modes::Row(f.mode);
        Restore(f.readCountField);
        if (const double* count = row.readCount(m); count && row.readCountMenu)
            TickReadCount(*row.readCountMenu(m), *count);
        Restore(f.readCountField + 1);
    }

    Restore(48);
    ui::Guarded([&] { reading::MiniPlayerMenuOf(m.form2).LessonReturnSet[0].SetChecked(m.MiniNextLesson == 0); });
    ui::Guarded([&] { reading::MiniPlayerMenuOf(m.form2).LessonReturnSet[1].SetChecked(m.MiniNextLesson != 0); });

    Restore(57);
    for (int item = 0; item < kNoteBookCount; ++item)
        ui::Guarded([&] {
            content::ContentMenusOf(m.form2).CurrentNoteIndex[item].SetChecked(item == m.content.NoteBookIndex - 1);
        });

    Restore(50, 54);
    Restore(55);
    const bool autoHints = m.presenter.AutoCueMode != 0;
    fillin::FillInMenusOf(m.form2).OpenAutoCue.SetCaption(autoHints ? "关闭自动提示" : "开启自动提示");
    fillin::FillInMenusOf(m.form2).CueOption.SetVisible(autoHints);
}

}  // namespace app
