// The four font menus: what each of the sixteen items gives each member, the dialog's
// preset and options, Cancel, an empty face, the separator, the leftovers of a longer
// lesson, the subtitle menu in full screen and the mini player rebuilt.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/controls/lesson_texts.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "fonts/fonts_fixture.h"
#include "fonts/menu_entries.h"
#include "modes/mode_index.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_row_controls.h"
#include "reading/face.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "video/face.h"
#include "video/menu_entries.h"
#include "video/video_bar_controls.h"
#include "video/video_timer_controls.h"

namespace fonts_test {
namespace font_menus_test {

using F = app::MainForm;
using Pick = std::function<ui::Control&(F&)>;

// Drives the four font menus and checks the fonts that result. Item 0 sets an English font and
// item 1 a Chinese one, both through a font dialog; item 2 is a separator and item 3 restores the
// defaults. The table in Cases lists expected faces and sizes, which one test checks in a new
// window per case; later tests look at the dialog request, Cancel, leftovers, layout, full screen
// and saved settings. The dialog's answer is queued before the item is chosen, because the dialog
// takes it during that call. These two fonts differ from the expected defaults in face and size.
const ui::Font kEnglish{"Courier New", 20};
const ui::Font kChinese{"楷体", 12};

// One expected font of one control. The label goes into the failure trace, since many controls
// share a face and size and the values alone would not tell which one failed.
struct Member {
    const char* what;
    // A function and not a reference: the table outlives the windows, and a new one is opened per
    // case, so the control can only be found once its form exists.
    Pick control;
    const char* face;  // nullptr: not looked at
    double size;       // 0: not looked at
};

// One menu item with what should hold after it was chosen. Besides the controls it changes, the
// list may name some that must stay as they are, such as the Chinese master under the English
// item.
struct MenuCase {
    const char* menu;
    int index;
    std::vector<Member> members;
};

// Turns a name from the tables into the menu of the given window. The last return takes whatever
// did not match above, so the names must be spelt exactly.
menus::MenuArray& MenuOf(F& m, std::string_view name) {
    if (name == "AllFontSize") return m.form2.fonts.AllFontSize;
    if (name == "SenSize") return m.form2.fonts.SenSize;
    if (name == "MiniSize") return m.form2.fonts.MiniSize;
    return m.form2.fonts.VideoSize;
}

// Shortens the table rows for controls that are reached through Label1. k is captured by value
// because the lambda is called long after L1 has returned.
Pick L1(int k) {
    return [k](F& m) -> ui::Control& { return m.Label1[k]; };
}

// Built on the first call and kept for the rest of the run, so the reference handed out stays
// valid. The order of the cases carries no meaning, as each gets its own window. Three kinds of
// expectation are mixed: a member that takes the chosen font, one whose size is a share of it, and
// one that keeps what it had, such as the phonetic labels with their own "pron" face.
const std::vector<MenuCase>& Cases() {
    // Odd sizes are shares of a master's size. The meaning column takes 0.74 of the English
    // master: 20 gives 14.8, and when only the Chinese font is chosen it is 14.25 x 0.74 = 10.545
    // in the new face. In the sentence menu the word study row takes 0.79 (20 gives 15.8, 18 gives
    // 14.22) and the current word 1.458 (29.16 and 26.244). The meaning hint and the note box
    // follow the Chinese size: 12 x 0.857 = 10.284. After a restore the meaning column is 10.5,
    // not 10.545.
    static const std::vector<MenuCase> cases = {
        {"AllFontSize",
         0,
         {{"english master", [](F& m) -> ui::Control& { return m.fullTextWords.AllWordTextLabel[0]; }, "Courier New",
           20},
          {"a page word", [](F& m) -> ui::Control& { return m.fullTextWords.AllWordTextLabel[1]; }, "Courier New", 20},
          {"row template", [](F& m) -> ui::Control& { return m.lessonTexts.EnglishTextLabel[0]; }, "Courier New", 20},
          {"a row", [](F& m) -> ui::Control& { return m.lessonTexts.EnglishTextLabel[2]; }, "Courier New", 20},
          {"a row box", [](F& m) -> ui::Control& { return m.lessonTexts.Text2[2]; }, "Courier New", 20},
          {"word column", [](F& m) -> ui::Control& { return m.wordListRows.WordEnglishLabel[0]; }, "Courier New", 20},
          {"phonetic column", [](F& m) -> ui::Control& { return m.wordListRows.WordPronLabel[0]; }, "pron", 13.68},
          {"meaning column", [](F& m) -> ui::Control& { return m.wordListRows.WordChineseLabel[0]; }, "新宋体", 14.8},
          {"chinese master", [](F& m) -> ui::Control& { return m.lessonTexts.AllChineseLabel[0]; }, "新宋体", 10.5}}},
        {"AllFontSize",
         1,
         {{"chinese master", [](F& m) -> ui::Control& { return m.lessonTexts.AllChineseLabel[0]; }, "楷体", 12},
          {"a chinese line", [](F& m) -> ui::Control& { return m.lessonTexts.AllChineseLabel[3]; }, "楷体", 12},
          {"row chinese", [](F& m) -> ui::Control& { return m.lessonTexts.ChineseTextLabel[0]; }, "楷体", 12},
          {"a row chinese", [](F& m) -> ui::Control& { return m.lessonTexts.ChineseTextLabel[1]; }, "楷体", 12},
          {"meaning column", [](F& m) -> ui::Control& { return m.wordListRows.WordChineseLabel[0]; }, "楷体", 10.545},
          {"english master", [](F& m) -> ui::Control& { return m.fullTextWords.AllWordTextLabel[0]; },
           "Times New Roman", 14.25}}},
        {"AllFontSize",
         2,
         {{"english master", [](F& m) -> ui::Control& { return m.fullTextWords.AllWordTextLabel[0]; },
           "Times New Roman", 14.25}}},
        {"AllFontSize",
         3,
         {{"english master", [](F& m) -> ui::Control& { return m.fullTextWords.AllWordTextLabel[0]; },
           "Times New Roman", 14.25},
          {"a page word", [](F& m) -> ui::Control& { return m.fullTextWords.AllWordTextLabel[4]; }, "Times New Roman",
           14.25},
          {"a row", [](F& m) -> ui::Control& { return m.lessonTexts.EnglishTextLabel[1]; }, "Times New Roman", 14.25},
          {"a row box", [](F& m) -> ui::Control& { return m.lessonTexts.Text2[1]; }, "Times New Roman", 14.25},
          {"chinese master", [](F& m) -> ui::Control& { return m.lessonTexts.AllChineseLabel[0]; }, "新宋体", 10.5},
          {"a row chinese", [](F& m) -> ui::Control& { return m.lessonTexts.ChineseTextLabel[2]; }, "新宋体", 10.5},
          {"meaning column", [](F& m) -> ui::Control& { return m.wordListRows.WordChineseLabel[0]; }, "新宋体", 10.5},
          {"phonetic column", [](F& m) -> ui::Control& { return m.wordListRows.WordPronLabel[0]; }, "pron", 9.75}}},
        {"SenSize",
         0,
         {{"english master", [](F& m) -> ui::Control& { return m.wordRows.SenWordLabel[0]; }, "Courier New", 20},
          {"a sentence word", [](F& m) -> ui::Control& { return m.wordRows.SenWordLabel[1]; }, "Courier New", 20},
          {"ordering slot", [](F& m) -> ui::Control& { return m.orderingSlots.OrderLabel[0]; }, "Courier New", 20},
          {"a recall word", [](F& m) -> ui::Control& { return m.recallRow.ClickWordLabel[1]; }, "Courier New", 20},
          {"a fill-in word", [](F& m) -> ui::Control& { return m.fillInRow.CurrentWordSenLabel[1]; }, "Courier New",
           20},
          {"word study row", [](F& m) -> ui::Control& { return m.wordStudyRow.RecordWordLabel[0]; }, "Courier New",
           15.8},
          {"a word study word", [](F& m) -> ui::Control& { return m.wordStudyRow.RecordWordLabel[1]; }, "Courier New",
           15.8},
          {"current word", [](F& m) -> ui::Control& { return m.fillInElements.RecordCurrentWordLabel(); },
           "Courier New", 29.16},
          {"its phonetic", [](F& m) -> ui::Control& { return m.fillInElements.RecordWordPronLabel(); }, "pron", 11},
          {"fill-in box", [](F& m) -> ui::Control& { return m.fillInEntry.CurrentWordWriteText; }, "Courier New", 20},
          {"dictation box", [](F& m) -> ui::Control& { return m.wordDictation.WriteWordText; }, "Courier New", 20},
          {"spelling box", [](F& m) -> ui::Control& { return m.spelling.WriteText; }, "Courier New", 20},
          {"spelling sentence", [](F& m) -> ui::Control& { return m.spellingLines.RichTextBox2; }, nullptr, 20},
          {"spelling template", [](F& m) -> ui::Control& { return m.spellingMeasure.Label4[0]; }, "Courier New", 20},
          {"english measure", L1(57), "Courier New", 20},
          {"input measure", L1(59), "Courier New", 20},
          {"narrowest input", L1(60), "Courier New", 20},
          {"dictation chinese", [](F& m) -> ui::Control& { return m.wordDictationChinese.WriteWordChineseLabel; },
           "新宋体", 10.5}}},
        {"SenSize",
         1,
         {{"chinese master", [](F& m) -> ui::Control& { return m.sentenceChinese.SenChineseLabel; }, "楷体", 12},
          {"chinese measure", L1(53), "楷体", 12},
          {"english measure", L1(57), "楷体", 12},
          {"input measure", L1(59), "楷体", 12},
          {"narrowest input", L1(60), "楷体", 12},
          {"mini english measure", L1(75), "楷体", 12},
          {"mini chinese measure", L1(76), "楷体", 12},
          {"spelling chinese", [](F& m) -> ui::Control& { return m.spellingLines.WriteSenChineseLabel; }, "楷体", 12},
          {"recall chinese", [](F& m) -> ui::Control& { return m.recallChinese.ClickWordChineseLabel; }, "楷体", 12},
          {"a cover", L1(114), "楷体", 12},
          {"ordering chinese", L1(120), "楷体", 12},
          {"recall cover", L1(122), "楷体", 12},
          {"word study cover", L1(151), "楷体", 12},
          {"word study meaning", L1(144), "楷体", 12},
          {"word study chinese", [](F& m) -> ui::Control& { return m.wordStudyChinese.VoiceChineseTextLabel; }, "楷体",
           12},
          {"dictation chinese", [](F& m) -> ui::Control& { return m.wordDictationChinese.WriteWordChineseLabel; },
           "新宋体", 12},
          {"note box", [](F& m) -> ui::Control& { return m.sentenceNote.SenNoteText; }, nullptr, 10.284},
          {"meaning hint", [](F& m) -> ui::Control& { return m.fillInHints.CurrentWordTextLabel[1]; }, "楷体", 10.284},
          {"phonetic hint", [](F& m) -> ui::Control& { return m.fillInHints.CurrentWordTextLabel[2]; }, nullptr,
           11.148},
          {"english master", [](F& m) -> ui::Control& { return m.wordRows.SenWordLabel[0]; }, nullptr, 18}}},
        {"SenSize",
         2,
         {{"english master", [](F& m) -> ui::Control& { return m.wordRows.SenWordLabel[0]; }, nullptr, 18}}},
        {"SenSize",
         3,
         {{"english master", [](F& m) -> ui::Control& { return m.wordRows.SenWordLabel[0]; }, "Arial", 18},
          {"a dictation word", [](F& m) -> ui::Control& { return m.wordDictationRow.WriteWordLabel[2]; }, "Arial", 18},
          {"reverse template", [](F& m) -> ui::Control& { return m.reverseDictationRow.BackLabel[0]; }, "Arial", 18},
          {"word study row", [](F& m) -> ui::Control& { return m.wordStudyRow.RecordWordLabel[0]; }, "Arial", 14.22},
          {"current word", [](F& m) -> ui::Control& { return m.fillInElements.RecordCurrentWordLabel(); }, "Arial",
           26.244},
          {"fill-in box", [](F& m) -> ui::Control& { return m.fillInEntry.CurrentWordWriteText; }, "Arial", 18},
          {"spelling template", [](F& m) -> ui::Control& { return m.spellingMeasure.Label4[0]; }, "Arial", 18},
          {"spelling box", [](F& m) -> ui::Control& { return m.spelling.WriteText; }, "Arial", 15},
          {"chinese master", [](F& m) -> ui::Control& { return m.sentenceChinese.SenChineseLabel; }, "新宋体", 10.5},
          {"english measure", L1(57), "新宋体", 10.5},
          {"mini chinese measure", L1(76), "新宋体", 10.5},
          {"word study meaning", L1(144), "新宋体", 10.5},
          {"dictation chinese", [](F& m) -> ui::Control& { return m.wordDictationChinese.WriteWordChineseLabel; },
           "新宋体", 10.5},
          {"note box", [](F& m) -> ui::Control& { return m.sentenceNote.SenNoteText; }, nullptr, 8.9985},
          {"whole-word hint", [](F& m) -> ui::Control& { return m.fillInHints.CurrentWordTextLabel[0]; }, "新宋体",
           8.9985}}},
        {"MiniSize",
         0,
         {{"english master", [](F& m) -> ui::Control& { return m.miniStrip.MiniEnglishTextLabel[0]; }, "Courier New",
           20},
          {"english measure", L1(75), "Courier New", 20},
          {"chinese master", [](F& m) -> ui::Control& { return m.miniChinese.MiniChineseTextLabel; }, "新宋体", 10.5}}},
        {"MiniSize",
         1,
         {{"chinese master", [](F& m) -> ui::Control& { return m.miniChinese.MiniChineseTextLabel; }, "楷体", 12},
          {"chinese measure", L1(76), "楷体", 12}}},
        {"MiniSize",
         2,
         {{"chinese master", [](F& m) -> ui::Control& { return m.miniChinese.MiniChineseTextLabel; }, "新宋体", 10.5}}},
        {"MiniSize",
         3,
         {{"english master", [](F& m) -> ui::Control& { return m.miniStrip.MiniEnglishTextLabel[0]; },
           "Times New Roman", 14.25},
          {"english measure", L1(75), "Times New Roman", 14.25},
          {"chinese master", [](F& m) -> ui::Control& { return m.miniChinese.MiniChineseTextLabel; }, "新宋体", 10.5},
          {"chinese measure", L1(76), "新宋体", 10.5}}},
        {"VideoSize",
         0,
         {{"english master", [](F& m) -> ui::Control& { return m.Form15.Label1[0]; }, "Courier New", 20},
          {"a loaded word", [](F& m) -> ui::Control& { return m.Form15.Label1[2]; }, "Courier New", 20}}},
        {"VideoSize",
         1,
         {{"chinese master", [](F& m) -> ui::Control& { return m.Form15.Label2; }, "楷体", 12},
          {"subtitle measure", L1(55), "楷体", 12}}},
        {"VideoSize", 2, {{"chinese measure", L1(55), nullptr, 24}}},
        {"VideoSize",
         3,
         {{"english master", [](F& m) -> ui::Control& { return m.Form15.Label1[0]; }, "Arial", 26.25},
          {"a loaded word", [](F& m) -> ui::Control& { return m.Form15.Label1[2]; }, "Arial", 26.25},
          {"chinese master", [](F& m) -> ui::Control& { return m.Form15.Label2; }, "新宋体", 21.75},
          {"subtitle measure", L1(55), "新宋体", 21.75}}},
    };
    return cases;
}

TEST(FontMenus, EachItemGivesEveryMemberItsFaceAndSize) {
    for (const MenuCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.menu) + "(" + std::to_string(c.index) + ")");
        FontWindow fw;
        F& m = fw.m();
        // Subtitle words loaded by an earlier sentence.
        for (int i = 1; i <= 3; ++i) m.Form15.Label1.LoadIfMissing(i);
        menus::MenuArray& menu = MenuOf(m, c.menu);
        if (c.index == 3) {
            // The defaults come back after both fonts were chosen.
            fw.Answer(kEnglish);
            fw.Choose(menu, 0);
            fw.Answer(kChinese);
            fw.Choose(menu, 1);
        } else {
            // For the separator the queued answer is not taken, as no dialog opens.
            fw.Answer(c.index == 0 ? kEnglish : kChinese);
        }
        // Read after the preparation, so that the two dialogs opened for the restore case do not
        // count.
        const int dialogsBefore = fw.desktop().fontDialogs;
        // Choosing a font starts playback, so the preparation may have left it running. Stopped
        // here, it can only be running later if the item under test started it.
        fw.w.StopPlayback();
        // The separator cannot be chosen from the menu; its Click runs all the same.
        if (c.index == 2) menu.Click(2);
        else fw.Choose(menu, c.index);
        EXPECT_EQ(fw.desktop().fontDialogs - dialogsBefore, c.index == 0 || c.index == 1 ? 1 : 0);
        EXPECT_EQ(fw.w.Playing(), c.index != 2) << "the lesson is laid out and played again";
        for (const Member& member : c.members) {
            SCOPED_TRACE(member.what);
            const ui::Control& control = member.control(m);
            if (member.face) EXPECT_EQ(control.Font().Name, member.face);
            // Sizes are products such as 20 x 0.684, which binary fractions cannot hold exactly,
            // so they are compared with the tolerance of a float.
            if (member.size != 0) EXPECT_FLOAT_EQ(control.Font().Size, member.size);
        }
    }
}

TEST(FontMenus, TheDialogOpensOnTheMasterWithScreenFontsAndHelpAndNoEffects) {
    const struct {
        const char* menu;
        int index;
        Pick master;
    } cases[] = {
        {"AllFontSize", 0, [](F& m) -> ui::Control& { return m.fullTextWords.AllWordTextLabel[0]; }},
        {"AllFontSize", 1, [](F& m) -> ui::Control& { return m.lessonTexts.AllChineseLabel[0]; }},
        {"SenSize", 0, [](F& m) -> ui::Control& { return m.wordRows.SenWordLabel[0]; }},
        {"SenSize", 1, [](F& m) -> ui::Control& { return m.sentenceChinese.SenChineseLabel; }},
        {"MiniSize", 0, [](F& m) -> ui::Control& { return m.miniStrip.MiniEnglishTextLabel[0]; }},
        {"MiniSize", 1, [](F& m) -> ui::Control& { return m.miniChinese.MiniChineseTextLabel; }},
        {"VideoSize", 0, [](F& m) -> ui::Control& { return m.Form15.Label1[0]; }},
        {"VideoSize", 1, [](F& m) -> ui::Control& { return m.Form15.Label2; }},
    };
    // One window serves all eight cases, since the dialogs are cancelled and each case gives a
    // font to its own master.
    FontWindow fw;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + "(" + std::to_string(c.index) + ")");
        // A master of a face and size of its own, bold: the dialog gets face and size only.
        ui::Control& master = c.master(fw.m());
        // Set directly on the control, past the menus, so the preset has to come from the control
        // as it is when the dialog opens and not from a stored default.
        master.SetFont(ui::Font{"Verdana", 17.5, true});
        fw.Answer(std::nullopt);
        fw.Choose(MenuOf(fw.m(), c.menu), c.index);
        const ui::RecordedFontDialog& asked = fw.desktop().fontDialogRequests.back();
        EXPECT_EQ(asked.initial, (ui::Font{"Verdana", 17.5}));
        EXPECT_EQ(asked.flags, ui::cdl::ScreenFonts | ui::cdl::ShowHelp);
        // Screen fonts is 1 and the help button 4. The literal fixes the sum itself, so a change
        // to either constant shows up here too, and the effects flag has no room in it.
        EXPECT_EQ(asked.flags, 5);
    }
}

TEST(FontMenus, CancelAndTheSeparatorChangeNothingAndReplayNothing) {
    for (const char* name : {"AllFontSize", "SenSize", "MiniSize", "VideoSize"}) {
        for (int index : {0, 1, 2}) {
            SCOPED_TRACE(std::string(name) + "(" + std::to_string(index) + ")");
            // A new window for each of the twelve pairs of menu and item. The dialog counter then
            // starts at 0 and playback at rest, which the plain checks at the end rely on.
            FontWindow fw;
            F& m = fw.m();
            const auto before = fw.Snapshot();
            fw.Answer(std::nullopt);
            // The separator cannot be chosen from the menu; its Click runs all the same.
            if (index == 2) MenuOf(m, name).Click(2);
            else fw.Choose(MenuOf(m, name), index);
            EXPECT_EQ(fw.desktop().fontDialogs, index == 2 ? 0 : 1);
            EXPECT_EQ(fw.Snapshot(), before);
            EXPECT_FALSE(fw.w.Playing()) << "no reload";
        }
    }
}

TEST(FontMenus, AStyleOrAnEmptyFaceFromTheDialogChangesOnlyTheSizes) {
    FontWindow fw;
    F& m = fw.m();
    // A style the labels do not have: only face and size may come over from the dialog, so bold
    // and italic must be lost on the way.
    ui::Font bold{"Courier New", 16};
    bold.Bold = true;
    bold.Italic = true;
    fw.Answer(bold);
    fw.Choose(m.form2.fonts.AllFontSize, 0);
    EXPECT_FALSE(m.fullTextWords.AllWordTextLabel[0].Font().Bold);
    EXPECT_FALSE(m.fullTextWords.AllWordTextLabel[1].Font().Italic);
    // Read before the loop, which changes the subtitle's font, so that its own weight can be
    // compared at the end.
    const bool subtitleBold = m.Form15.Label2.Font().Bold;

    for (const char* name : {"AllFontSize", "SenSize", "MiniSize", "VideoSize"}) {
        SCOPED_TRACE(name);
        const auto before = fw.Snapshot();
        // Needed in each round: the menu before it has started playback again, and the check below
        // must see this round's reload.
        fw.w.StopPlayback();
        fw.Answer(ui::Font{"", 22});
        fw.Choose(MenuOf(m, name), 1);
        EXPECT_TRUE(fw.w.Playing()) << "reloaded";
    }
    ExpectFont(m.lessonTexts.AllChineseLabel[0], "新宋体", 22);
    ExpectFont(m.lessonTexts.ChineseTextLabel[1], "新宋体", 22);
    ExpectFont(m.sentenceChinese.SenChineseLabel, "新宋体", 22);
    ExpectFont(m.Label1[53], "新宋体", 22);
    ExpectFont(m.miniChinese.MiniChineseTextLabel, "新宋体", 22);
    ExpectFont(m.Form15.Label2, "新宋体", 22);
    EXPECT_EQ(m.Form15.Label2.Font().Bold, subtitleBold) << "the subtitle keeps its style";
}

// The template row is held by its lower edge. A taller font has to grow it upwards, so Top changes
// while Top + Height does not, and the first English row stays where it was.
TEST(FontMenus, TheFirstTranslationRowKeepsItsPlaceThroughChineseChoicesAndComesBackOnRestore) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        FontWindow fw(dpi);
        F& m = fw.m();
        ui::Label& tpl = m.lessonTexts.ChineseTextLabel[0];
        const double bottom = tpl.Top() + tpl.Height();
        const double row1 = m.lessonTexts.EnglishTextLabel[1].Top();
        // Once larger and once smaller than the default 10.5, and both in one window, so a small
        // drift in each choice would add up.
        for (double size : {20.0, 9.0}) {
            fw.Answer(ui::Font{"楷体", size});
            fw.Choose(m.form2.fonts.AllFontSize, 1);
            EXPECT_DOUBLE_EQ(tpl.Top() + tpl.Height(), bottom) << size;
            EXPECT_DOUBLE_EQ(m.lessonTexts.EnglishTextLabel[1].Top(), row1) << size;
        }
        fw.Choose(m.form2.fonts.AllFontSize, 3);
        // The restored place is a fixed one, negative and scaled by the DPI ratio: the template
        // starts above the upper edge of its container.
        EXPECT_FLOAT_EQ(tpl.Top(), float(-135 * m.DpiRatio));
    }
}

// Opening a shorter lesson does not unload the labels and boxes of a longer one. They must take
// part in a font change all the same, or a later long lesson would mix two fonts.
TEST(FontMenus, ElementsLeftFromALongerLessonTakeTheNewFonts) {
    FontWindow fw;
    F& m = fw.m();
    fw.w.OpenLesson(6);
    // Noted while the six-sentence lesson is open: high indexes which the short lesson no longer
    // fills but whose controls remain.
    const int words = m.AllWordCount, wordLabels = m.wordRows.SenWordLabel.UBound();
    fw.w.OpenLesson(2);
    // Confirms that leftovers exist; without them the checks on high indexes would prove nothing.
    ASSERT_GT(m.fullTextWords.AllWordTextLabel.UBound(), m.AllWordCount);
    ASSERT_EQ(m.wordRows.SenWordLabel.UBound(), wordLabels);
    fw.Answer(kEnglish);
    fw.Choose(m.form2.fonts.AllFontSize, 0);
    fw.Answer(kEnglish);
    fw.Choose(m.form2.fonts.SenSize, 0);
    fw.Answer(kChinese);
    fw.Choose(m.form2.fonts.AllFontSize, 1);
    ExpectFont(m.fullTextWords.AllWordTextLabel[words], "Courier New", 20);
    ExpectFont(m.lessonTexts.EnglishTextLabel[6], "Courier New", 20);
    ExpectFont(m.lessonTexts.Text2[6], "Courier New", 20);
    ExpectFont(m.lessonTexts.AllChineseLabel[6], "楷体", 12);
    ExpectFont(m.lessonTexts.ChineseTextLabel[6], "楷体", 12);
    ExpectFont(m.wordRows.SenWordLabel[wordLabels], "Courier New", 20);
    ExpectFont(m.orderingChoices.ShowClickLabel[wordLabels], "Courier New", 20);
    ExpectFont(m.wordStudyRow.RecordWordLabel[wordLabels], "Courier New", 15.8);
    // A longer lesson then shows one font throughout.
    fw.w.OpenLesson(8);
    // Word 1 had its label before the change; the last word of eight sentences may need a new one,
    // which must start out in the same font.
    for (int n : {1, m.AllWordCount}) ExpectFont(m.fullTextWords.AllWordTextLabel[n], "Courier New", 20);
    ExpectFont(m.wordRows.SenWordLabel[m.wordRows.SenWordLabel.UBound()], "Courier New", 20);
}

// Label 0 of a word row is a template, and its right edge is where word 1 begins. It must
// therefore be moved when its width changes with the face, so that Left + Width lands on the
// margin again.
TEST(FontMenus, TheSentenceEnglishFontEndsTheWordRowsAtTheMarginInItsFace) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        FontWindow fw(dpi);
        F& m = fw.m();
        // A face of another width than the design face: the margin is measured in the new one.
        fw.Answer(ui::Font{"楷体", 24});
        fw.Choose(m.form2.fonts.SenSize, 0);
        const double margin = float(390 * m.DpiRatio);
        for (const ui::Label* tpl : {&m.wordRows.SenWordLabel[0], &m.wordStudyRow.RecordWordLabel[0]})
            EXPECT_NEAR(tpl->Left() + tpl->Width(), margin, 0.01) << tpl->Path();
        // These templates are tied to the left edge of the sentence row and not to the margin, so
        // their right edges need not end there.
        for (const ui::Label* other :
             {&m.reverseDictationRow.BackLabel[0], &m.orderingSlots.OrderLabel[0], &m.fillInRow.CurrentWordSenLabel[0]})
            EXPECT_DOUBLE_EQ(other->Left(), m.wordRows.SenWordLabel[0].Left()) << other->Path();
        EXPECT_NEAR(m.wordRows.SenWordLabel[1].Left(), margin, 0.01) << "word 1 starts there";
        fw.Choose(m.form2.fonts.SenSize, 3);
        EXPECT_NEAR(m.wordRows.SenWordLabel[0].Left() + m.wordRows.SenWordLabel[0].Width(), margin, 0.01);
        EXPECT_FLOAT_EQ(m.spellingCheck.EnglishCheckImage.Top(), float(735 * m.DpiRatio));
    }
}

TEST(FontMenus, TheSubtitleMenuLeavesFullScreenAndPausesEvenWhenCancelled) {
    // Goes both ways through the dialog, because leaving full screen and pausing must not depend
    // on its answer.
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        FontWindow fw;
        F& m = fw.m();
        // Stands for being in full screen: the test puts the item's caption in that state and
        // later reads the same caption to see that it was left.
        m.form2.video.AllScreen.SetCaption("退出全屏");
        m.video.VideoReadCommand_Click();
        // Playback has to be running here, or the stopped timer checked later would say nothing.
        ASSERT_TRUE(m.videoTimer.VideoTimer.Enabled());
        if (cancel) fw.Answer(std::nullopt);
        else fw.Answer(kChinese);
        fw.Choose(m.form2.fonts.VideoSize, 1);
        EXPECT_EQ(m.form2.video.AllScreen.Caption(), "全屏播放") << "out of full screen";
        EXPECT_FALSE(m.videoTimer.VideoTimer.Enabled()) << "paused";
        if (cancel) EXPECT_TRUE(m.videoBar.VideoReadCommand.Visible()) << "the play button back";
        EXPECT_EQ(m.Form15.Label2.Font().Name, cancel ? "新宋体" : "楷体");
    }
}

TEST(FontMenus, TheMiniMenuRebuildsTheMiniWindowInTheNewFont) {
    FontWindow fw;
    F& m = fw.m();
    // Set by hand, without a click on a mode tab, so that SetMiniMode finds the mini mode already
    // in place.
    m.ModeIndex = modes::ModeMini;
    m.reading.SetMiniMode();
    // Copied as a number before the choice, since the strip is then rebuilt and the label gets the
    // width of the new font.
    const double widthBefore = m.miniStrip.MiniEnglishTextLabel[1].Width();
    // 28.5 is twice the default 14.25, so the word must come out clearly wider than before.
    fw.Answer(ui::Font{"Courier New", 28.5});
    fw.Choose(m.form2.fonts.MiniSize, 0);
    ASSERT_TRUE(m.miniStrip.MiniEnglishTextLabel.Exists(1));
    ExpectFont(m.miniStrip.MiniEnglishTextLabel[1], "Courier New", 28.5);
    EXPECT_GT(m.miniStrip.MiniEnglishTextLabel[1].Width(), widthBefore);
}

}  // namespace font_menus_test
}  // namespace fonts_test

namespace fonts_test {
namespace font_menus_test {

// Goes in through the icons instead of choosing items directly, so the chain from icon to popup
// menu to font item is under test. The answers a chain needs are queued before the click, which
// runs it to the end.
TEST(FontMenus, TheSettingsMenusReachTheFontItems) {
    FontWindow fw;
    F& m = fw.m();
    // "字体设置" of the full-text settings menu, from the page's settings icon.
    for (auto* item : {&m.form2.fonts.AllFontSize[0], &m.form2.fonts.SenSize[0]}) {
        // The popup's answer is the menu item itself; the dialog which that item opens then takes
        // the font queued next.
        fw.desktop().popupChoices.push_back(item);
        fw.Answer(kEnglish);
        m.windowLayout.Image10.Click(4);
    }
    ExpectFont(m.fullTextWords.AllWordTextLabel[0], "Courier New", 20);
    ExpectFont(m.wordRows.SenWordLabel[0], "Courier New", 20);
    // The video menu from the video panel's icon, then "恢复默认".
    fw.desktop().popupChoices.push_back(&m.form2.fonts.VideoSize[1]);
    fw.Answer(kChinese);
    m.windowLayout.Image10.Click(8);
    ExpectFont(m.Form15.Label2, "楷体", 12);
    // Restoring opens no dialog, so only the popup needs an answer.
    fw.desktop().popupChoices.push_back(&m.form2.fonts.VideoSize[3]);
    m.windowLayout.Image10.Click(8);
    ExpectFont(m.Form15.Label2, "新宋体", 21.75);
    fw.desktop().popupChoices.push_back(&m.form2.fonts.AllFontSize[3]);
    m.windowLayout.Image10.Click(4);
    ExpectFont(m.fullTextWords.AllWordTextLabel[0], "Times New Roman", 14.25);
}

// Saves from one window and loads in a second program fixture, so that the settings file is what
// carries the fonts across.
TEST(FontMenus, ChosenFontsSurviveTheSettingsAndANewStart) {
    FontWindow fw;
    F& m = fw.m();
    // Eight different fonts, so a value stored under the wrong menu or item cannot pass. The order
    // matters: the list of masters below picks its fonts from here by index.
    const struct {
        const char* menu;
        int index;
        ui::Font font;
    } choices[] = {
        {"AllFontSize", 0, {"Courier New", 20}}, {"AllFontSize", 1, {"楷体", 12}},      {"SenSize", 0, {"Verdana", 22}},
        {"SenSize", 1, {"黑体", 11.25}},         {"MiniSize", 0, {"Tahoma", 16}},       {"MiniSize", 1, {"仿宋", 13.5}},
        {"VideoSize", 0, {"Georgia", 30}},       {"VideoSize", 1, {"微软雅黑", 20.25}},
    };
    for (const auto& c : choices) {
        fw.Answer(c.font);
        fw.Choose(MenuOf(m, c.menu), c.index);
    }
    m.SetDat();

    testing_support::ProgramFixture again;
    const char* kSetFile = "\\SETTING\\SetFile.dat";
    // Copied byte for byte into the second fixture before its Load, so that start-up finds the
    // saved fonts.
    again.WriteBytes(kSetFile, *fw.w.fx.ReadBytes(kSetFile));
    F& n = again.Form();
    n.Load();
    // Pairs each master with its choice by position: 0 and 1 full text, 2 and 3 sentence, 4 and 5
    // mini player, 6 and 7 subtitles, English before Chinese.
    const std::pair<const ui::Control*, const ui::Font*> masters[] = {
        {&n.fullTextWords.AllWordTextLabel[0], &choices[0].font},
        {&n.lessonTexts.AllChineseLabel[0], &choices[1].font},
        {&n.wordRows.SenWordLabel[0], &choices[2].font},
        {&n.sentenceChinese.SenChineseLabel, &choices[3].font},
        {&n.miniStrip.MiniEnglishTextLabel[0], &choices[4].font},
        {&n.miniChinese.MiniChineseTextLabel, &choices[5].font},
        {&n.Form15.Label1[0], &choices[6].font},
        {&n.Form15.Label2, &choices[7].font},
    };
    for (const auto& [control, font] : masters) ExpectFont(*control, font->Name, font->Size);
    // What start-up derives from them comes back with them.
    ExpectFont(n.Label1[76], "仿宋", 13.5);
    ExpectFont(n.Label1[55], "微软雅黑", 20.25);
    // The phonetic column has no menu item of its own here: it is 0.684 of the full-text English
    // size, so 20 x 0.684 = 13.68.
    EXPECT_FLOAT_EQ(n.wordListRows.WordPronLabel[0].Font().Size, 20 * 0.684);
}

}  // namespace font_menus_test
}  // namespace fonts_test
