// The popup-menu window on a headless main window: built entries, radio styling at
// load, handler binding, choice groups, popups from the main window, inert members.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/controls/loader_timers.h"
#include "audio/menu_entries.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/face.h"
#include "dictation/menu_entries.h"
#include "dictionary/menu_entries.h"
#include "editing/menu_entries.h"
#include "fillin/face.h"
#include "fillin/menu_entries.h"
#include "menu_window_fixture.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "menus/menu_table.h"
#include "menus/radio_groups.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_study_menu.h"

namespace menus {
namespace form2_test {

// Holds the built menu window against the static menu table and the radio-group list, then picks
// entries and reads back ticks and application state. Table rows are matched to live items by name
// and index through Entry, while members of an item array share one handler on their array.
// EnsureLoaded is the dividing line: design captions, design ticks and the lack of radio styling
// are checked before it, styling and traded captions after it. Clicks arrive either through
// Choose, given a top-level menu and the item to pick, or directly through RaiseClick.
std::vector<std::string> VisibleCaptions(const ui::Menu& menu) {
    std::vector<std::string> captions;
    for (const ui::Menu* c : menu.VisibleChildren()) captions.push_back(c->Caption());
    return captions;
}

using MenusForm = MenuWindowTest;

TEST_F(MenusForm, EveryTableEntryIsBuiltWithItsStateAndParent) {
    const auto& table = MenuTable();
    int menusOnForm = 0;
    for (const auto& c : menus().Controls())
        if (c->kind() == ui::Kind::Menu) ++menusOnForm;
    // The same number as the table has rows. The loop further down starts from the table, so only
    // this count would notice a surplus menu control on the window.
    EXPECT_EQ(menusOnForm, 565);
    ASSERT_EQ(menus().TopLevelMenus().size(), 17u);
    for (const auto& e : table) {
        const ui::Menu& item = menus().Entry(e.name, e.index);
        EXPECT_EQ(item.Caption(), e.caption) << e.name;
        EXPECT_EQ(item.Checked(), e.ticked) << e.name;
        EXPECT_EQ(item.Visible(), !e.hidden) << e.name;
        EXPECT_EQ(item.Enabled(), !e.disabled) << e.name;
        // EnsureLoaded has not been called in this test, so radio styling must come from loading
        // and not from building the entries.
        EXPECT_FALSE(item.RadioLook()) << e.name << " styled before load";
        if (e.parent >= 0) {
            // The parent field is a row number in this same table. Comparing addresses rather than
            // names proves that the item hangs under the very object Entry returns for that row.
            const auto& p = table[e.parent];
            EXPECT_EQ(item.ParentMenu(), &menus().Entry(p.name, p.index)) << e.name;
        } else {
            EXPECT_EQ(item.ParentMenu(), nullptr);
        }
    }
    // Children keep the table's order.
    EXPECT_EQ(VisibleCaptions(menus().editing.ytg[4]),
              (std::vector<std::string>{"句子编辑", "语音调整", "音标教程", "语法教程", "统计信息", "自建课本"}));
    // This array starts at index 1, which is why element 0 throws below although the array exists.
    // Loops over an item array have to start at LBound, not at zero.
    EXPECT_EQ(menus().audio.bjk.LBound(), 1);
    EXPECT_EQ(menus().audio.bjk.UBound(), 4);
    EXPECT_THROW(menus().Entry("NoSuchEntry"), ui::Error);
    EXPECT_THROW(menus().audio.bjk[0], ui::Error);
}

// Collects the styled entries from the live window and the wanted ones from the group list, then
// compares the two as whole sets, so a missing style and an extra one both fail.
TEST_F(MenusForm, LoadStylesExactlyTheFiftyThreeGroups) {
    menus().EnsureLoaded();
    std::set<std::string> styled;
    for (const auto& e : MenuTable()) {
        if (!menus().Entry(e.name, e.index).RadioLook()) continue;
        // A single entry gets its index appended too. It can then never equal an expected label,
        // because those are built from array names only, and a wrongly styled single entry shows
        // up in the difference.
        styled.insert(std::string(e.name) + "(" + std::to_string(e.index) + ")");
    }
    std::set<std::string> expected;
    for (const auto& g : RadioGroups())
        for (int i = 0; i < g.items; ++i) expected.insert(std::string(g.name) + "(" + std::to_string(i) + ")");
    // The expected set is derived from the group list itself, so equality alone would still hold
    // if groups were lost there. The fixed count closes that gap.
    EXPECT_EQ(styled.size(), 303u);
    EXPECT_EQ(styled, expected);
    // Plain check marks stay where the choice is no radio group or the item a command.
    for (auto* plain : {&menus().BackColorSet[3], &menus().BackColorSet[4], &menus().dictionary.WordDic[0],
                        &menus().dictionary.WordDic[3], &menus().dictation.WordMode1, &menus().dictation.PenMode2,
                        &menus().content.AutoNextLesson, &menus().fillin.CueChinese, &menus().fillin.CurrentWordRead})
        EXPECT_FALSE(plain->RadioLook()) << plain->Path();
    EXPECT_TRUE(menus().dictation.WriteModeSet[2].RadioLook());  // styled although never shown
    // Loading sets no tick: whole groups still carry their design ticks.
    EXPECT_EQ(menus().dictation.BackModeReadSet.TickCount(), 8);
}

// Items 1 and 2 swap captions when the window loads, but the objects, their indices and their
// handlers stay where they were. Code that goes by index must therefore use the meaning shown
// after loading: 1 is reverse dictation and 2 is free spelling.
TEST_F(MenusForm, SubModeEntriesTradeCaptionsAtLoadAndKeepTheirHandlers) {
    const std::vector<std::string> created = {"单词顺序听写", "句子自由拼写", "听出哪词写哪词"};
    const std::vector<std::string> shown = {"单词顺序听写", "听出哪词写哪词", "句子自由拼写"};
    // Pairs a top-level menu with the sub-mode array that fills its first three visible positions.
    struct Case {
        ui::Menu* menu;
        MenuArray* array;
    };
    const Case cases[] = {{&menus().dictation.WriteSet, &menus().dictation.LookWriteModeSet},
                          {&menus().dictation.PenModeSet, &menus().dictation.PenWriteModeSet},
                          {&menus().dictation.BackSet, &menus().dictation.BackWriteModeSet}};
    for (const auto& c : cases) {
        auto top = VisibleCaptions(*c.menu);
        // Only the first three captions belong to the sub-modes, since the menus go on with other
        // entries. The slice needs at least three visible children, or the iterator would run past
        // the end.
        EXPECT_EQ(std::vector<std::string>(top.begin(), top.begin() + 3), created);
    }
    menus().EnsureLoaded();
    for (const auto& c : cases) {
        auto top = VisibleCaptions(*c.menu);
        EXPECT_EQ(std::vector<std::string>(top.begin(), top.begin() + 3), shown) << c.array->Name();
        EXPECT_EQ(c.menu->VisibleChildren()[1], &(*c.array)[1]);  // position 1 is still item 1
    }
    // Choosing the entry that reads "听出哪词写哪词" picks reverse dictation and puts the
    // bullet on that same entry, in all three menus and in the never-shown StudyMode.
    ui::Menu& second = *menus().dictation.WriteSet.VisibleChildren()[1];
    Choose(menus().dictation.WriteSet, second);
    EXPECT_EQ(menus().WriteSubMode, 1);
    EXPECT_EQ(m().ModeIndex, modes::ModeBack);
    EXPECT_EQ(m().dictation.WriteMode, 5);
    // The pick was made in WriteSet alone, yet the other two arrays must follow, because all three
    // display the same sub-mode.
    for (const auto& c : cases) {
        EXPECT_EQ(c.array->TickedIndex(), 1);
        EXPECT_EQ(c.array->TickCount(), 1);
        EXPECT_TRUE(c.menu->VisibleChildren()[1]->Checked());
    }
    // The index differs between the two kinds of array: sub-mode 1 ticks item 2 of WriteModeSet,
    // and sub-mode 2 ticks item 1 there, as the second pick below shows.
    EXPECT_EQ(menus().dictation.WriteModeSet.TickedIndex(), 2);
    EXPECT_EQ(menus().dictation.WriteModeSet.TickCount(), 1);
    // The third entry ("句子自由拼写") is item 2: free spelling.
    Choose(menus().dictation.PenModeSet, *menus().dictation.PenModeSet.VisibleChildren()[2]);
    EXPECT_EQ(m().ModeIndex, modes::ModeWrite);
    EXPECT_EQ(m().dictation.WriteMode, 1);
    EXPECT_EQ(menus().dictation.WriteModeSet.TickedIndex(), 1);
    EXPECT_EQ(menus().dictation.BackWriteModeSet.TickedIndex(), 2);
}

// SetRadioMenu follows a path of visible positions to a menu, then takes a position inside it.
// When either step finds nothing it returns false and leaves the item unstyled, so a failed call
// must not be mistaken for a styled entry.
TEST_F(MenusForm, RadioCallThatReachesNothingIsSkipped) {
    const ui::Menu& item = menus().sentenceStudy.SenReadSet[0];
    // Menus are numbered 0 to 16, so 17 is the first number without one.
    EXPECT_FALSE(menus().SetRadioMenu(item, "x", {17}, 0));     // no such menu
    EXPECT_FALSE(menus().SetRadioMenu(item, "x", {10, 3}, 0));  // a separator, no submenu
    // Here the path itself resolves, to SetPlayMode, and it is the position 2 inside that menu
    // which fails.
    EXPECT_FALSE(menus().SetRadioMenu(item, "x", {10, 7}, 2));  // past the last entry
    // One item was passed to all three failing calls, so this single check covers any styling they
    // might have left behind.
    EXPECT_FALSE(menus().sentenceStudy.SenReadSet[0].RadioLook());
    // Positions count visible entries only, so a hidden entry shifts later ones up.
    menus().content.SetKeySen.SetVisible(false);
    EXPECT_TRUE(menus().SetRadioMenu(menus().content.CurrentNoteIndex[0], "第1笔记本", {11, 3}, 0));
    EXPECT_TRUE(menus().content.CurrentNoteIndex[0].RadioLook());
    // With the speed submenu hidden its path reaches a separator, and the call fails.
    menus().audio.PlayRate.SetVisible(false);
    // Position 17 of menu 11 is the speed submenu as long as it is visible. Once it is hidden, the
    // entry after it moves up into that position.
    EXPECT_FALSE(menus().SetRadioMenu(menus().audio.AllSpeedSet[0], "常速", {11, 17}, 0));
    EXPECT_FALSE(menus().audio.AllSpeedSet[0].RadioLook());
}

TEST_F(MenusForm, EveryClickableEntryHasAHandler) {
    // The entries with no handler of their own: the sub-mode ticks of StudyMode and the
    // hidden spelling pairs.
    const std::set<std::string_view> noHandler = {"WriteModeSet", "WordMode1", "WordMode2", "PenMode1", "PenMode2"};
    for (const auto& e : MenuTable()) {
        const ui::Menu& item = menus().Entry(e.name, e.index);
        // Separators, submenu parents and the top-level menus themselves have nothing to run, so
        // they are left out of the check.
        if (item.IsSeparator() || item.HasChildren() || e.depth == 0) continue;
        // Array members are bound once on the array, whose handler receives the index. Looking at
        // the member's own Click would report them as unbound.
        bool bound = e.IsArrayMember() ? static_cast<bool>(menus().Array(e.name).Click) : static_cast<bool>(item.Click);
        // Works both ways: an entry listed above must stay unbound, and an entry outside the list
        // must be bound.
        EXPECT_EQ(bound, noHandler.count(e.name) == 0) << e.name << "(" << e.index << ")";
    }
}

TEST_F(MenusForm, ChoiceGroupClickMovesTheTickAndStoresTheValue) {
    menus().EnsureLoaded();
    // After loading, whole groups still carry their design ticks, so the ticks are reset before
    // the cases start counting them.
    m().menus.ResetMenuTicks();
    struct Case {
        std::string_view array;
        int index;
        std::vector<std::string_view> inStep;  // arrays that must carry the same tick
        // Looks at the application state after the click. Cases that simply return true, such as
        // WordOrderTab, check the tick alone.
        std::function<bool(app::MainForm&)> stored;
    };
    // The stored value is often not the index: WordReadNumSet(3) stores 5 readings, RSW(0) stores
    // click mode 2, and BackReadTimeSet(11) stores 90000. All cases run in order on one window, so
    // a pair such as SenReadSet 1 and then 0 also proves that the value changes back.
    const Case cases[] = {
        {"SenReadSet", 1, {}, [](auto& m) { return m.reading.PlayMode == 1; }},
        {"SenReadSet", 0, {}, [](auto& m) { return m.reading.PlayMode == 0; }},
        {"LessonReturnSet", 1, {}, [](auto& m) { return m.MiniNextLesson == 1; }},
        {"RecordModeSet", 1, {}, [](auto& m) { return !m.fillin.WordAutoMode; }},
        {"RecordModeSet", 0, {}, [](auto& m) { return m.fillin.WordAutoMode; }},
        {"WordReadNumSet", 3, {}, [](auto& m) { return m.fillin.WordReadCount == 5; }},
        {"WordIntTimeSet", 4, {}, [](auto& m) { return m.loaderTimers.RecordWordTimer().Interval() == 5000; }},
        {"WordIntTimeSet", 0, {}, [](auto& m) { return m.loaderTimers.RecordWordTimer().Interval() == 10; }},
        {"WriteFraSet", 2, {"SetPass"}, [](auto& m) { return m.menus.SetFraction == 80; }},
        {"SetPass", 4, {"WriteFraSet"}, [](auto& m) { return m.menus.SetFraction == 100; }},
        {"PenStudySet", 1, {"BackTestSet"}, [](auto& m) { return m.WriteTestMode == 1; }},
        {"BackTestSet", 0, {"PenStudySet"}, [](auto& m) { return m.WriteTestMode == 0; }},
        {"CueOrderNum", 1, {"BackOrderNum"}, [](auto& m) { return m.menus.CueOrderMode == 2; }},
        {"BackOrderNum", 0, {"CueOrderNum"}, [](auto& m) { return m.menus.CueOrderMode == 1; }},
        {"CurrentNoteIndex", 9, {}, [](auto& m) { return m.content.NoteBookIndex == 10; }},
        {"SenRecSet", 1, {}, [](auto& m) { return m.menus.RecordMode == 2; }},
        {"ReadEnd", 2, {}, [](auto& m) { return m.menus.TM10 == "2"; }},
        {"ReadEnd", 0, {}, [](auto& m) { return m.menus.TM10 == "0"; }},
        {"WordDic", 3, {}, [](auto& m) { return m.menus.DicIndex == 3; }},
        {"RSW", 0, {}, [](auto& m) { return m.ClickMode == 2; }},
        {"RSW", 1, {}, [](auto& m) { return m.ClickMode == 1; }},
        {"RSW", 2, {}, [](auto& m) { return m.ClickMode == 3; }},
        {"WordPoint", 2, {}, [](auto& m) { return m.menus.WordStudyIndex == 2; }},
        {"WordOrderTab", 1, {}, [](auto&) { return true; }},
        {"AllSpeedSet", 1, {}, [](auto& m) { return m.form2.PlaySpeed == 1; }},
        {"VideoSpeedSet", 0, {}, [](auto& m) { return m.form2.PlaySpeed == 0; }},
        {"BackColorSet", 1, {}, [](auto&) { return true; }},
        {"SenModeReadSet", 3, {}, [](auto& m) { return m.modes.SenReadCount == 3; }},
        {"MiniModeReadSet", 0, {}, [](auto& m) { return m.modes.MiniReadCount == 0; }},
        {"RecordModeReadSet", 7, {}, [](auto& m) { return m.modes.RecordReadCount == 20; }},
        {"AllReadTimeSet", 4, {}, [](auto& m) { return m.modes.Timer5Interval == 5000; }},
        {"BackReadTimeSet", 11, {}, [](auto& m) { return m.modes.Timer10Interval == 90000; }},
        {"RecordReadTimeSet", 0, {}, [](auto& m) { return m.modes.RecordInterval == 10; }},
    };
    for (const auto& c : cases) {
        MenuArray& a = menus().Array(c.array);
        ui::Menu& item = a[c.index];
        // Choose needs the top-level menu, so the loop climbs the parents. WordDic(3), at path 14,
        // 5, 6, 3, takes three steps to reach WordMenu.
        ui::Menu* top = &item;
        while (top->ParentMenu()) top = top->ParentMenu();
        Choose(*top, item);
        EXPECT_EQ(a.TickedIndex(), c.index) << c.array;
        // A matching ticked index does not rule out a second tick left in the group, hence the
        // count as well.
        EXPECT_EQ(a.TickCount(), 1) << c.array;
        for (auto other : c.inStep) {
            EXPECT_EQ(menus().Array(other).TickedIndex(), c.index) << other;
            EXPECT_EQ(menus().Array(other).TickCount(), 1) << other;
        }
        EXPECT_TRUE(c.stored(m())) << c.array << "(" << c.index << ")";
    }
    // "自定义" is a command: it takes no tick from the colour schemes.
    menus().BackColorSet[4].RaiseClick();
    // Index 1 is the scheme picked by the BackColorSet case in the loop above, so this check
    // depends on that case having run.
    EXPECT_EQ(menus().BackColorSet.TickedIndex(), 1);
    EXPECT_FALSE(menus().BackColorSet[4].Checked());
}

TEST_F(MenusForm, TogglesWhoseTickIsTheSettingFlip) {
    for (ui::Menu* toggle : {&menus().dictation.BackReadWord, &menus().dictation.WriteReadWord, &menus().fillin.CueWord,
                             &menus().fillin.CurrentWordFrist, &menus().fillin.ReadWordSen, &menus().fillin.WordLate}) {
        // Starting ticks differ, for example BackReadWord is ticked in the table and CueWord is
        // not, so the test compares with the state it finds. The second click brings that state
        // back.
        bool before = toggle->Checked();
        toggle->RaiseClick();
        EXPECT_NE(toggle->Checked(), before) << toggle->Path();
        toggle->RaiseClick();
        EXPECT_EQ(toggle->Checked(), before) << toggle->Path();
    }
}

TEST_F(MenusForm, InertArrayMembersDoNothing) {
    // Both handlers write to one list, with an offset of 100 for MiniExit, so that index 1 of
    // either array stays distinguishable as 1 or 101. Assigning Click also replaces the regular
    // handlers, which keeps their effects out of this test.
    std::vector<int> clicked;
    menus().editing.ytg.Click = [&](int i) { clicked.push_back(i); };
    menus().miniPlayer.MiniExit.Click = [&](int i) { clicked.push_back(100 + i); };
    menus().editing.ytg[3].RaiseClick();          // separator
    menus().editing.ytg[4].RaiseClick();          // submenu parent
    menus().miniPlayer.MiniExit[0].RaiseClick();  // separator
    EXPECT_TRUE(clicked.empty());
    menus().editing.ytg[1].RaiseClick();
    menus().miniPlayer.MiniExit[1].RaiseClick();
    EXPECT_EQ(clicked, (std::vector<int>{1, 101}));
    // A popup never delivers a separator.
    Choose(menus().fullText.AllModeSet, menus().editing.ytg[0]);
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(MenusForm, EachMenuPopsUpFromTheMainWindowAndRunsTheChoiceBeforeReturning) {
    // Tells the switch below what to expect of the ticks: unchanged, flipped, moved to one item of
    // the group, or absent from the whole group.
    enum Effect { Command, Toggle, Choice, NoHandler };
    struct Case {
        std::string_view menu, item;
        int index;
        Effect effect;
    };
    // One case for each top-level menu, in menu order, so the position of a case is also its menu
    // number.
    const Case cases[] = {
        {"WordCueMenu", "WordCueMenuSet", 2, Command},
        {"RecordSet", "WordLate", kNoIndex, Toggle},
        {"StudyMode", "WriteModeSet", 1, NoHandler},
        {"MiniSet", "MiniPause", kNoIndex, Command},
        {"BackSet", "BackReadWord", kNoIndex, Toggle},
        {"OrderSet", "WordOrderTab", 1, Choice},
        {"RightMenu", "PlaySpeedSet", 1, Choice},
        {"Yl", "RSW", 1, Choice},
        {"WriteSet", "CueChinese", kNoIndex, Toggle},
        {"ClickSet", "ClickSpeedSet", 1, Choice},
        {"SenModeSet", "SenReadSet", 1, Choice},
        {"AllModeSet", "TwoSen", 1, Command},
        {"PenModeSet", "PenSpeedSet", 1, Choice},
        {"CurrentWordModeSet", "ReadWordSen", kNoIndex, Toggle},
        {"WordMenu", "WordDic", 2, Choice},
        {"VideoModeSet", "VideoSize", 3, Command},
        {"WordListSet", "WebListWord", 2, Command},
    };
    ASSERT_EQ(std::size(cases), 17u);
    for (const auto& c : cases) {
        ui::Menu& item = menus().Entry(c.item, c.index);
        const bool tickedBefore = item.Checked();
        int runs = 0;
        // The handler is kept so that the counting wrapper can pass the click on and the entry can
        // be restored. An array member may have no handler of its own, so the wrapper tests it
        // before calling.
        auto bound = item.Click;
        item.Click = [&] {
            ++runs;
            if (bound) bound();
        };
        Choose(menus().Entry(c.menu), item);
        // The wrapper refers to locals of this loop pass, so it has to be removed before they go
        // out of scope.
        item.Click = bound;
        EXPECT_EQ(runs, 1) << c.menu;
        // The new tick shows as soon as PopupMenu returns.
        switch (c.effect) {
            case Toggle: EXPECT_NE(item.Checked(), tickedBefore) << c.item; break;
            case Choice:
                // PlaySpeedSet has both items ticked in the table, so a choice must clear the
                // other tick as well as set its own.
                EXPECT_EQ(menus().Array(c.item).TickedIndex(), c.index) << c.item;
                EXPECT_EQ(menus().Array(c.item).TickCount(), 1) << c.item;
                break;
            case NoHandler: EXPECT_EQ(menus().Array(c.item).TickCount(), 0) << c.item; break;
            case Command: EXPECT_EQ(item.Checked(), tickedBefore) << c.item; break;
        }
    }
    // One recorded popup for each case. The assertion stops the test before the list is indexed if
    // popups are missing.
    ASSERT_EQ(env_.services.popups.size(), 17u);
    EXPECT_EQ(env_.services.popups[6].menu, "RightMenu");
}

TEST_F(MenusForm, HiddenEntriesNeverShowAndTakeNoPosition) {
    auto shown = menus().dictation.WriteSet.VisibleChildren();
    for (ui::Menu* e : shown) {
        EXPECT_NE(e, &menus().dictation.ModeSelect);
        EXPECT_NE(e->Name(), "ms1");
    }
    // These positions match the paths {8, 4}, {12, 4} and {10, 7} in the table tests, so the live
    // window and the table lookup must skip hidden entries in the same way.
    EXPECT_EQ(shown[4]->Name(), "ToTestMode");
    EXPECT_EQ(menus().dictation.PenModeSet.VisibleChildren()[4]->Name(), "PenModeRead");
    EXPECT_EQ(menus().sentenceStudy.SenModeSet.VisibleChildren()[7]->Name(), "SetPlayMode");
}

}  // namespace form2_test
}  // namespace menus
