#pragma once
// The font menus the screen audits walk: the ends of each one's range and the modes that show
// its fonts, and a menu's English and Chinese fonts set through their font dialogs.
#include <vector>

#include "app/main_form.h"
#include "fonts/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "qt_test_app.h"

namespace qt_test {

// The ends of a font menu's range, in points. (The subtitles' font menu is walked by the
// video audit.)
struct FontMenuRange {
    const char* name;
    menus::MenuArray& (*menu)(app::MainForm&);
    double smallest, largest;
    std::vector<int> modes;  // the modes that show the menu's fonts
};

inline const std::vector<FontMenuRange>& FontMenuRanges() {
    static const std::vector<FontMenuRange> ranges = {
        {"full-text",
         [](app::MainForm& m) -> menus::MenuArray& { return m.form2.fonts.AllFontSize; },
         9,
         28,
         {modes::ModeAll, modes::ModeText}},
        {"sentence",
         [](app::MainForm& m) -> menus::MenuArray& { return m.form2.fonts.SenSize; },
         9,
         28,
         {modes::ModeSen, modes::ModeWriteWord, modes::ModeVoice, modes::ModeWrite, modes::ModeClick,
          modes::ModeCurrentWord, modes::ModeOrder, modes::ModeBack}},
        {"mini",
         [](app::MainForm& m) -> menus::MenuArray& { return m.form2.fonts.MiniSize; },
         9,
         28,
         {modes::ModeMini}},
    };
    return ranges;
}

constexpr int kEnglishFontItem = 0, kChineseFontItem = 1, kDefaultFontsItem = 3;

// Item `item` of the menu (its English or its Chinese font) at `size` through its font
// dialog, in its own face; false when the dialog never opened.
inline bool SetFontSize(menus::MenuArray& menu, int item, double size) {
    bool answered = false;
    AnswerTheNextFontDialog(size, answered);
    menu.Click(item);
    if (!SettleUntil([&] { return answered; })) return false;
    Settle(100);
    return true;
}

// The menu's English and Chinese fonts at `size`; false when a dialog never opened.
inline bool SetFontSizes(menus::MenuArray& menu, double size) {
    for (int item : {kEnglishFontItem, kChineseFontItem})
        if (!SetFontSize(menu, item, size)) return false;
    return true;
}

}  // namespace qt_test
