// The table of study modes: every row against the facts of its mode, named as the rest of
// the program knows them, and the shape that every row must keep.
#include "modes/mode_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/main_form.h"
#include "audio/menu_entries.h"
#include "dictation/face.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "support/program_fixture.h"
#include "ui/timer.h"

namespace modes {
namespace mode_table_test {

// The array lists the mode constants in the order of their numbers, so index k must hold k + 1:
// ModeAll at index 0 is 1 and ModeMini at index 11 is 12. The table keeps the same order, which
// lets a mode number lead straight to its row, so a new mode or a reordering has to keep constants
// and rows in step.
TEST(ModeValues, AreTheNumbersHeldInModeIndex) {
    const int values[] = {ModeAll,   ModeSen,   ModeText,        ModeWriteWord, ModeVideo, ModeVoice,
                          ModeWrite, ModeClick, ModeCurrentWord, ModeOrder,     ModeBack,  ModeMini};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(values[k], k + 1);
    // The loop below reads Rows() up to index 11, so a table of another size has to end the test
    // here instead of being read out of range.
    ASSERT_EQ(Rows().size(), 12u);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(Rows()[k - 1].mode, k);
        // Addresses are compared, not contents: Row(k) must hand out the table's own element, for
        // example &Rows()[11] for mode 12, and an equal copy would fail.
        EXPECT_EQ(&Row(k), &Rows()[k - 1]);
    }
}

// A mode's row as the program's facts give it; "" and nullptr where the mode has none.
struct Expected {
    // Picks the row to compare through Row(e.mode), so the order of the entries in kExpected does
    // not matter to the checks.
    int mode = 0;
    std::string panel;
    // A place can be shared, since modes 4, 7 and 11 all stand at place 8, each with a tab image
    // of its own. Zero means the mode has no tab, as for mode 12.
    int tabPlace = 0;  // the tab is TabImage(mode) where the mode has one
    std::string focus, settingsMenu;
    std::string repeatTimer;
    // A pointer to member names the field without an object. The test binds it to the form's own
    // Modes object and compares addresses, so a row that points at another counter fails even when
    // both hold the same number.
    double Modes::*readCount = nullptr;
    double Modes::*intervalCode = nullptr;
    std::string readCountMenu, intervalMenu, speedMenu;
    EntryPlay entryPlay = EntryPlay::Never;
    EndAction endAction = EndAction::None;
    bool advances = false;
    bool chineseAfterEveryPlay = false;
    // Always is what a mode gets when its entry says nothing; modes 6 and 9 are the ones that set
    // something else.
    UntimedSpeech untimedSpeech = UntimedSpeech::Always;
    LessonEndTip lessonEndTip = LessonEndTip::None;
    std::string positionLabel;
    // The two defaults for "none" differ because 0 is a real item: mode 4 has studyModeItem 0, so
    // a missing item has to be -1. No entry uses 0 as its writeMode; modes 4, 7 and 11 have 2, 1
    // and 5.
    int writeMode = 0, studyModeItem = -1;
};

using PS = Modes;
// A row gives only what its mode has; the rest keep their defaults on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const Expected kExpected[] = {
    {.mode = 1,
     .panel = "AllWordModePicture",
     .tabPlace = 1,
     .focus = "Combo2",
     .settingsMenu = "AllModeSet",
     .repeatTimer = "Timer5",
     .readCount = &PS::AllReadCount,
     .intervalCode = &PS::Timer5Interval,
     .readCountMenu = "AllModeReadSet",
     .intervalMenu = "AllReadTimeSet",
     .speedMenu = "AllSpeedSet",
     .entryPlay = EntryPlay::ByReadCount,
     .endAction = EndAction::Advance,
     .advances = true},
    {.mode = 2,
     .panel = "SenModePicture",
     .tabPlace = 3,
     .settingsMenu = "SenModeSet",
     .repeatTimer = "Timer3",
     .readCount = &PS::SenReadCount,
     .intervalCode = &PS::Timer3Interval,
     .readCountMenu = "SenModeReadSet",
     .intervalMenu = "SenReadTimeSet",
     .speedMenu = "SenSpeedSet",
     .entryPlay = EntryPlay::ByReadCount,
     .endAction = EndAction::Advance,
     .advances = true,
     .lessonEndTip = LessonEndTip::BackToFirst,
     .positionLabel = "SenPosLabel"},
    {.mode = 3,
     .panel = "TextModePicture",
     .tabPlace = 2,
     .focus = "Combo1",
     .settingsMenu = "Yl",
     .speedMenu = "YlSpeedSet",
     .entryPlay = EntryPlay::Always,
     .chineseAfterEveryPlay = true},
    {.mode = 4,
     .panel = "WriteWordModePicture",
     .tabPlace = 8,
     .focus = "WriteWordText",
     .settingsMenu = "WriteSet",
     .repeatTimer = "Timer4",
     .readCount = &PS::WriteReadCount,
     .intervalCode = &PS::Timer4Interval,
     .readCountMenu = "WriteModeReadSet",
     .intervalMenu = "WriteReadTimeSet",
     .speedMenu = "WriteSpeedSet",
     .entryPlay = EntryPlay::ByReadCount,
     .endAction = EndAction::ChineseOrNothing,
     .lessonEndTip = LessonEndTip::BackToFirst,
     .positionLabel = "WriteSenPosLabel",
     .writeMode = 2,
     .studyModeItem = 0},
    {.mode = 5,
     .panel = "VideoModePicture",
     .tabPlace = 9,
     .settingsMenu = "VideoModeSet",
     .speedMenu = "VideoSpeedSet",
     .entryPlay = EntryPlay::Always,
     .lessonEndTip = LessonEndTip::NextLesson},
    {.mode = 6,
     .panel = "VoiceModePicture",
     .tabPlace = 6,
     .focus = "Text1(3)",
     .settingsMenu = "RecordSet",
     .repeatTimer = "Timer25(12)",
     .readCount = &PS::RecordReadCount,
     .intervalCode = &PS::RecordInterval,
     .readCountMenu = "RecordModeReadSet",
     .intervalMenu = "RecordReadTimeSet",
     .speedMenu = "RecordSpeedSet",
     .entryPlay = EntryPlay::ByReadCount,
     .endAction = EndAction::Advance,
     .advances = true,
     .untimedSpeech = UntimedSpeech::WhenAskedFor,
     .lessonEndTip = LessonEndTip::BackToFirst},
    {.mode = 7,
     .panel = "WriteModePicture",
     .tabPlace = 8,
     .focus = "WriteText",
     .settingsMenu = "PenModeSet",
     .repeatTimer = "Timer7",
     .readCount = &PS::PenReadCount,
     .intervalCode = &PS::Timer7Interval,
     .readCountMenu = "PenModeReadSet",
     .intervalMenu = "PenReadTimeSet",
     .speedMenu = "PenSpeedSet",
     .entryPlay = EntryPlay::ByReadCount,
     .endAction = EndAction::ChineseOrNothing,
     .lessonEndTip = LessonEndTip::BackToFirst,
     .positionLabel = "PenSenPosLabel",
     .writeMode = 1,
     .studyModeItem = 1},
    {.mode = 8,
     .panel = "ClickWordModePicture",
     .tabPlace = 5,
     .settingsMenu = "ClickSet",
     .repeatTimer = "Timer6",
     .readCount = &PS::ClickReadCount,
     .intervalCode = &PS::Timer6Interval,
     .readCountMenu = "ClickModeReadSet",
     .intervalMenu = "ClickReadTimeSet",
     .speedMenu = "ClickSpeedSet",
     .entryPlay = EntryPlay::ByReadCount,
     .endAction = EndAction::ChineseOrNothing,
     .lessonEndTip = LessonEndTip::BackToFirst,
     .positionLabel = "ClickSenPosLabel"},
    {.mode = 9,
     .panel = "CurrentWordModePicture",
     .tabPlace = 7,
     .focus = "CurrentWordWriteText",
     .settingsMenu = "CurrentWordModeSet",
     .speedMenu = "CurrentWordSpeedSet",
     .entryPlay = EntryPlay::Never,
     .chineseAfterEveryPlay = true,
     .untimedSpeech = UntimedSpeech::WhenAskedForAfterWord},
    {.mode = 10,
     .panel = "OrderModePicture",
     .tabPlace = 4,
     .settingsMenu = "OrderSet",
     .repeatTimer = "Timer9",
     .readCount = &PS::OrderReadCount,
     .intervalCode = &PS::Timer9Interval,
     .readCountMenu = "OrderModeReadSet",
     .intervalMenu = "OrderReadTimeSet",
     .speedMenu = "OrderSpeedSet",
     .entryPlay = EntryPlay::ByReadCount,
     .endAction = EndAction::ChineseOrNothing,
     .lessonEndTip = LessonEndTip::BackToFirst,
     .positionLabel = "OrderSenPosLabel"},
    {.mode = 11,
     .panel = "BackModePicture",
     .tabPlace = 8,
     .focus = "BackText",
     .settingsMenu = "BackSet",
     .repeatTimer = "Timer10",
     .readCount = &PS::BackReadCount,
     .intervalCode = &PS::Timer10Interval,
     .readCountMenu = "BackModeReadSet",
     .intervalMenu = "BackReadTimeSet",
     .speedMenu = "BackSpeedSet",
     .entryPlay = EntryPlay::ByReadCount,
     .endAction = EndAction::ChineseOrNothing,
     .lessonEndTip = LessonEndTip::BackToFirst,
     .positionLabel = "BackSenPosLabel",
     .writeMode = 5,
     .studyModeItem = 2},
    {.mode = 12,
     .panel = "MiniModePicture",
     .settingsMenu = "MiniSet",
     .repeatTimer = "Timer12",
     .readCount = &PS::MiniReadCount,
     .intervalCode = &PS::Timer12Interval,
     .readCountMenu = "MiniModeReadSet",
     .intervalMenu = "MiniReadTimeSet",
     .speedMenu = "MiniSpeedSet",
     .entryPlay = EntryPlay::ByReadCount,
     .endAction = EndAction::Advance,
     .advances = true},
};
#pragma GCC diagnostic pop

// A control as the program names it: "Timer5", or "Timer25(12)" for an array element.
std::string NameOf(const ui::Control* c) {
    // A null control becomes the empty string, which is also what an unset name in Expected holds,
    // so a part that the mode lacks on both sides compares equal.
    if (!c) return "";
    // A negative index marks a control outside any array. Index 0 is a real element and keeps its
    // suffix, so element 12 of Timer25 reads "Timer25(12)" and its first element would read
    // "Timer25(0)".
    return c->Index() < 0 ? c->Name() : c->Name() + "(" + std::to_string(c->Index()) + ")";
}
// The overload is picked by the pointer type that a row's accessor returns. It names the menu
// array as a whole, so no index is added.
std::string NameOf(const menus::MenuArray* a) { return a ? a->Name() : ""; }

// GoogleTest builds a new fixture object for each TEST_F, so each test starts with a form of its
// own and changes made in one do not reach the next.
class ModeTable : public ::testing::Test {
protected:
    testing_support::ProgramFixture fx_{""};
    // Bound to the form inside fx_, so it must stay declared after fx_: members are initialised in
    // the order of declaration.
    app::MainForm& m = fx_.Form();
};

// Each row's accessors are called on a real form and what they return is turned into names, so the
// test covers the accessor and the control it reaches together. EXPECT is used throughout the loop
// so that one run reports the differences of all modes, with the trace telling which mode each
// belongs to.
TEST_F(ModeTable, EveryRowNamesItsModesPartsAndRules) {
    // The loop visits only the expected entries. Without this check a thirteenth row could be
    // added to the table and never be compared with anything.
    ASSERT_EQ(std::size(kExpected), Rows().size());
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(::testing::Message() << "mode " << e.mode);
        const ModeRow& row = Row(e.mode);
        EXPECT_EQ(row.mode, e.mode);
        EXPECT_EQ(NameOf(row.panel(m)), e.panel);
        EXPECT_EQ(row.tabPlace, e.tabPlace);
        // The index in the name is the mode and not the place: mode 4 at place 8 must give
        // "TabImage(4)". For mode 12 the place is 0, so the expected name is empty and the
        // accessor has to return null.
        EXPECT_EQ(NameOf(row.tab(m)), e.tabPlace ? "TabImage(" + std::to_string(e.mode) + ")" : "");
        EXPECT_EQ(NameOf(row.focus(m)), e.focus);
        // The null test does here what NameOf does for the other parts, so a row without a
        // settings menu would compare as an empty name.
        EXPECT_EQ(row.settingsMenu(m) ? row.settingsMenu(m)->Name() : "", e.settingsMenu);
        EXPECT_EQ(NameOf(row.repeatTimer(m)), e.repeatTimer);
        // The parentheses apply the member pointer to this form's modes object before the address
        // is taken. The row must therefore give the live field itself, through which a caller can
        // change the count.
        EXPECT_EQ(row.readCount(m), e.readCount ? &(m.modes.*e.readCount) : nullptr);
        EXPECT_EQ(row.intervalCode(m), e.intervalCode ? &(m.modes.*e.intervalCode) : nullptr);
        EXPECT_EQ(NameOf(row.readCountMenu(m)), e.readCountMenu);
        EXPECT_EQ(NameOf(row.intervalMenu(m)), e.intervalMenu);
        EXPECT_EQ(NameOf(row.speedMenu(m)), e.speedMenu);
        EXPECT_EQ(row.entryPlay, e.entryPlay);
        EXPECT_EQ(row.endAction, e.endAction);
        // Only the presence of the procedure is compared; it is not run, so the form keeps its
        // state for the rows that follow.
        EXPECT_EQ(static_cast<bool>(row.advance), e.advances);
        EXPECT_EQ(row.chineseAfterEveryPlay, e.chineseAfterEveryPlay);
        EXPECT_EQ(row.untimedSpeech, e.untimedSpeech);
        EXPECT_EQ(row.lessonEndTip, e.lessonEndTip);
        EXPECT_EQ(NameOf(row.positionLabel(m)), e.positionLabel);
        EXPECT_EQ(row.dictation.writeMode, e.writeMode);
        EXPECT_EQ(row.dictation.studyModeItem, e.studyModeItem);
    }
}

// The captions stand in the order of the mode numbers and not of the tab places, so captions[k -
// 1] belongs to mode k. The names of the menus are checked above; here it is the text on them.
TEST_F(ModeTable, SettingsMenusAreTheOnesTheLearnerKnowsByTheirCaptions) {
    const std::string captions[] = {"全文模式设置", "句子浏览设置", "英汉互译设置", "听写测试设置",
                                    "视频播放设置", "跟读对比",     "自由拼写设置", "句子回想设置",
                                    "单词填空设置", "句子排序设置", "逆向听写设置", "迷你模式设置"};
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        // The next line reads the caption through this pointer, so a missing menu has to stop the
        // test first.
        ASSERT_NE(Row(k).settingsMenu(m), nullptr);
        EXPECT_EQ(Row(k).settingsMenu(m)->Caption(), captions[k - 1]);
    }
}

// The values 0 and 13 lie just outside the valid range of 1 to 12, and -1 and 99 show that neither
// a negative nor a far larger number is used as an index. The accessors of the empty row must
// still be callable and return null, which spares callers a range check before they use a row.
TEST_F(ModeTable, AValueThatIsNoModeHasAnEmptyRow) {
    for (int value : {0, -1, 13, 99}) {
        SCOPED_TRACE(value);
        const ModeRow& row = Row(value);
        // The row reports 0 and not the value asked for, so a caller can tell from the row itself
        // that there was no such mode.
        EXPECT_EQ(row.mode, 0);
        EXPECT_EQ(row.panel(m), nullptr);
        EXPECT_EQ(row.tab(m), nullptr);
        EXPECT_EQ(row.focus(m), nullptr);
        EXPECT_EQ(row.settingsMenu(m), nullptr);
        EXPECT_EQ(row.repeatTimer(m), nullptr);
        EXPECT_EQ(row.readCount(m), nullptr);
        EXPECT_EQ(row.intervalCode(m), nullptr);
        EXPECT_EQ(row.readCountMenu(m), nullptr);
        EXPECT_EQ(row.intervalMenu(m), nullptr);
        EXPECT_EQ(row.speedMenu(m), nullptr);
        EXPECT_EQ(row.positionLabel(m), nullptr);
        EXPECT_EQ(row.entryPlay, EntryPlay::Never);
        EXPECT_EQ(row.endAction, EndAction::None);
        EXPECT_FALSE(row.advance);
        row.advance(m);  // an empty procedure does nothing
        EXPECT_FALSE(row.chineseAfterEveryPlay);
        EXPECT_EQ(row.untimedSpeech, UntimedSpeech::Always);
        EXPECT_EQ(row.lessonEndTip, LessonEndTip::None);
        EXPECT_EQ(row.dictation.writeMode, 0);
    }
}

// A repeat needs all of its parts, and only a mode that repeats has an end action; a row
// that got one of them from another mode shows here as a shared part.
TEST_F(ModeTable, RepeatPartsComeTogetherAndNoTwoModesShareOne) {
    // Addresses are kept as plain void pointers so that controls, menus and number fields can
    // share one set. It is declared outside the loop because the comparison has to span all rows.
    std::set<const void*> seen;
    // Null passes each time, since several modes may lack the same part. For a real part, insert
    // reports false in second when the address is already there, so the second mode to use it is
    // the one that fails.
    auto unique = [&](const void* part) { return !part || seen.insert(part).second; };
    for (const ModeRow& row : Rows()) {
        SCOPED_TRACE(::testing::Message() << "mode " << row.mode);
        // The timer decides whether the mode counts as repeating, and the checks below must agree
        // with it in both directions. Modes 3, 5 and 9 have no timer, so they may not have a read
        // count, an interval, either of the two menus or an end action.
        const bool repeats = row.repeatTimer(m) != nullptr;
        EXPECT_EQ(row.readCount(m) != nullptr, repeats);
        EXPECT_EQ(row.intervalCode(m) != nullptr, repeats);
        EXPECT_EQ(row.readCountMenu(m) != nullptr, repeats);
        EXPECT_EQ(row.intervalMenu(m) != nullptr, repeats);
        EXPECT_EQ(row.endAction != EndAction::None, repeats);
        // Playing by read count needs a count to go by, so it goes with the repeating modes. The
        // others use Always, as modes 3 and 5 do, or Never, as mode 9 does.
        EXPECT_EQ(row.entryPlay == EntryPlay::ByReadCount, repeats);
        // The procedure and the end action must be given together: modes 1, 2, 6 and 12 have both,
        // while a mode with ChineseOrNothing repeats but has no procedure.
        EXPECT_EQ(static_cast<bool>(row.advance), row.endAction == EndAction::Advance);
        EXPECT_NE(row.speedMenu(m), nullptr);  // every mode's settings menu has one
        // The tab is listed but its place is not, because modes 4, 7 and 11 rightly share place 8
        // and would fail a test for uniqueness.
        const void* parts[] = {row.panel(m),         row.repeatTimer(m),  row.readCount(m), row.intervalCode(m),
                               row.readCountMenu(m), row.intervalMenu(m), row.speedMenu(m), row.positionLabel(m),
                               row.settingsMenu(m),  row.tab(m)};
        for (const void* part : parts) EXPECT_TRUE(unique(part));
    }
    // This has to come after the loop, when the set holds the speed menu of every row.
    EXPECT_EQ(seen.count(&m.form2.audio.PlaySpeedSet), 0u) << "the play buttons' speed menu is no mode's";
}

}  // namespace mode_table_test
}  // namespace modes
