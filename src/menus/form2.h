#pragma once
// The popup-menu window. It is never shown; it owns every popup menu of the program,
// built from the menu table, and the main window pops its menus up. Ticks and some
// captions here are program state that other parts read and set, through the named
// entries below or Entry()/Array() by name. Each menu's rows and named entries are
// declared with the subsystem that owns it (menus/menu_rows.h, <folder>/menu_entries.h),
// so a change to one subsystem's menus rebuilds that subsystem and this window only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menus/entry_index.h"
#include "menus/menu_array.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace app {
class MainForm;
}
namespace audio {
struct AudioMenus;
}
namespace content {
struct ContentMenus;
}
namespace dictation {
struct DictationMenus;
}
namespace dictionary {
struct DictionaryMenus;
}
namespace editing {
struct EditingMenus;
}
namespace fillin {
struct FillInMenus;
}
namespace fonts {
struct FontMenus;
}
namespace practice {
struct PracticeMenus;
}
namespace reading {
struct MiniPlayerMenu;
struct SentenceStudyMenu;
struct FullTextMenu;
}
namespace scores {
struct ScoresMenus;
}
namespace video {
struct VideoMenus;
}

namespace menus {

class Form2 : public ui::Form {
public:
    Form2(ui::Environment& env, app::MainForm& main);
    ~Form2() override;

    // Binds the menu entries whose handlers are the window's own, the page and cover
    // colours; each subsystem binds its own menus' entries.
    void BindHandlers();

    // Loads the window on its first use; loading styles the radio groups.
    void EnsureLoaded();

    // Entries by name (and index for an array member); ui::Error when there is none.
    ui::Menu& Entry(std::string_view name, int index = kNoIndex) const;
    ui::Menu* FindEntry(std::string_view name, int index = kNoIndex) const;
    MenuArray& Array(std::string_view name) const;
    // The top-level menus in menu-bar order.
    const std::vector<ui::Menu*>& TopLevelMenus() const { return topLevel_; }

    // One radio styling call: the entry at `position` of the menu reached through `path`
    // (top-level menu number, then submenu positions, counting visible entries only)
    // gets the radio look and the caption of `item`. A step that reaches nothing leaves
    // everything as it is. Returns whether an entry was styled.
    bool SetRadioMenu(const ui::Menu& item, std::string_view itemCaption, const std::vector<int>& path, int position);

    // The one speed of every mode: item `item` (kSpeedNormal or kSpeedSlow) ticked in all
    // thirteen speed menus and kept in PlaySpeed.
    void TickEverySpeedMenu(int item);
    // Gives the page colour (AllWordTextPicture's) to the mode panels' shapes, the note and
    // input boxes and the small panels beside them; the first step refused ends it.
    void SpreadPageColour();

    // Page colour schemes and cover colours.
    // Items 0 to 2 apply a scheme (ticked, the lesson reloaded in it), 4 a page colour from
    // the colour dialog (no scheme ticked); Cancel changes nothing.
    void BackColorSet_Click(int index);
    // Item 0 the English, 1 the Chinese cover colour from the colour dialog; black is kept
    // as RGB(1, 1, 1). Cancel changes nothing.
    void FaceColor_Click(int index);

    // The window's own variables.
    int WriteSubMode = 0;  // dictation sub-mode last chosen: 0, 1 or 2
    int PlaySpeed = 0;     // kSpeedNormal or kSpeedSlow, one speed for every mode

private:
    bool Build();
    void StyleRadioGroups();

    app::MainForm& m;
    std::vector<ui::Menu*> byTablePosition_;
    std::vector<ui::Menu*> topLevel_;
    std::map<std::string, std::unique_ptr<MenuArray>, std::less<>> arrays_;
    bool built_ = Build();
    struct Owned;
    std::unique_ptr<Owned> owned_;

public:
    // The entries the program reaches by name, declared with the subsystem that owns each
    // menu or entry (the header named beside each), bound once the window is built. Other
    // files reach them through that header's accessor (menus/owner_entries.cpp).
    fillin::FillInMenus& fillin;                // fillin/menu_entries.h
    dictation::DictationMenus& dictation;       // dictation/menu_entries.h
    reading::MiniPlayerMenu& miniPlayer;        // reading/mini_player_menu.h
    reading::SentenceStudyMenu& sentenceStudy;  // reading/sentence_study_menu.h
    reading::FullTextMenu& fullText;            // reading/full_text_menu.h
    content::ContentMenus& content;             // content/menu_entries.h
    audio::AudioMenus& audio;                   // audio/menu_entries.h
    dictionary::DictionaryMenus& dictionary;    // dictionary/menu_entries.h
    practice::PracticeMenus& practice;          // practice/menu_entries.h
    video::VideoMenus& video;                   // video/menu_entries.h
    fonts::FontMenus& fonts;                    // fonts/menu_entries.h
    editing::EditingMenus& editing;             // editing/menu_entries.h
    scores::ScoresMenus& scores;                // scores/menu_entries.h

    // The page colour schemes and cover colours, the window's own commands.
    MenuArray& BackColorSet = Array("BackColorSet");
    MenuArray& FaceColor = Array("FaceColor");
};

}  // namespace menus
