// The saved fonts at start-up: each master and what it passes on, with the factors of the
// word-in-sentence and fill-in labels; the word rows' margin; a font the labels refuse.
#include <gtest/gtest.h>

#include <ostream>

#include "app/controls/sentence_measures.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "app/startup_fixture.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/dictionary_elements.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "fonts/sentence_fonts.h"
#include "modes/modes_elements.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_row_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "video/subtitle_window.h"
#include "video/video_elements.h"

namespace ui {
// Fonts print as their parts in failures.
inline void PrintTo(const Font& f, std::ostream* os) {
    *os << '"' << f.Name << "\" " << f.Size << (f.Bold ? " bold" : "");
}
}  // namespace ui

namespace app_test {
namespace fonts_restored_test {

// A size that is a product is kept in single precision: it compares as the product does to that precision.
void ExpectFont(const ui::Control& c, std::string_view name, double size, bool bold = false) {
    // All three parts are checked with EXPECT, so one wrong font reports its face, size and weight
    // together. The size goes through EXPECT_FLOAT_EQ, which narrows both sides to float and
    // allows 4 units in the last place. The control's path is printed because the caller's line is
    // not in the failure.
    EXPECT_EQ(c.Font().Name, name) << c.Path();
    EXPECT_FLOAT_EQ(c.Font().Size, size) << c.Path();
    EXPECT_EQ(c.Font().Bold, bold) << c.Path();
}

using testing_support::ProgramFixture;

TEST(FontsRestored, TheSentenceEnglishFontAndItsCopies) {
    // Each row is the master size times a fixed factor: 1.458 for the current word, 0.55 for the
    // phonetics, 0.79 for the word row. At 16 that gives 16 * 1.458 = 23.328, 16 * 0.55 = 8.8 and
    // 16 * 0.79 = 12.64. A changed factor needs all three rows worked out again.
    const struct {
        const char* name;
        const char* size;
        double current, pron, row;  // RecordCurrentWordLabel, RecordWordPronLabel, RecordWordLabel(0)
    } cases[] = {
        {"Arial", "16", 23.328, 8.8, 12.64},
        {"新宋体", "18", 26.244, 9.9, 14.22},  // the design font
        {"Arial", "20", 29.16, 11, 15.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.size);
        // Field 92 holds the English face and field 93 its size, both as text. Each case starts a
        // program of its own, because the fonts under test are those applied at start-up.
        Started s({{92, c.name}, {93, c.size}});
        app::MainForm& m = s.m();
        const double size = std::stod(c.size);
        // Exact equality is sound here: the size is passed on without a factor, and 16, 18 and 20
        // have exact binary values. The third member of ui::Font is left out, so bold is expected
        // to be false too.
        EXPECT_EQ(m.wordRows.SenWordLabel[0].Font(), (ui::Font{c.name, size}));
        ExpectFont(m.fillInElements.RecordCurrentWordLabel(), c.name, c.current);
        ExpectFont(m.fillInElements.RecordWordPronLabel(), "pron", c.pron, true);  // the phonetic face stays
        ExpectFont(m.wordStudyRow.RecordWordLabel[0], c.name, c.row);
        // These labels and boxes take the master font whole, face and size, so they are compared
        // as a complete font and not through a factor.
        for (const ui::Control* same : std::initializer_list<const ui::Control*>{
                 &m.wordDictation.WriteWordText, &m.spelling.WriteText, &m.fillInEntry.CurrentWordWriteText,
                 &m.settingsElements.InputMeasureLabel(), &m.settingsElements.MinInputWidthLabel(),
                 &m.sentenceMeasures.SenEnglishMeasureLabel, &m.spellingMeasure.Label4[0]})
            EXPECT_EQ(same->Font(), (ui::Font{c.name, size})) << same->Path();
        // Free spelling's sentence takes the size; its face is that of its view (masked
        // "Times New Roman", English "Arial"), which the first sentence shown sets.
        for (const ui::Control* sized : std::initializer_list<const ui::Control*>{&m.spellingLines.WriteSenEnglishLabel,
                                                                                  &m.spellingLines.RichTextBox2})
            EXPECT_DOUBLE_EQ(sized->Font().Size, size) << sized->Path();
        // Face only: the boxes and templates keep their designed size.
        for (const ui::Control* face : std::initializer_list<const ui::Control*>{
                 &m.resultsAndReverseInput.BackText, &m.dictationElements.WriteWholeWordText(),
                 &m.fillInElements.RecordCopyText(), &m.reverseDictationRow.BackLabel[0],
                 &m.orderingSlots.OrderLabel[0], &m.orderingChoices.ShowClickLabel[0],
                 &m.dictationElements.BackInputMeasureLabel()})
            EXPECT_EQ(face->Font(), (ui::Font{c.name, 18})) << face->Path();
        // The hint box's word row shows its placeholder for the sentence shown, in its own face.
        EXPECT_EQ(m.hintBox.CueWordTextLabel.Font(), (ui::Font{"新宋体", 9}));
        // Another copy of the face alone: the expected size stays 12 while the master goes through
        // 16, 18 and 20.
        EXPECT_EQ(m.dictionaryElements.WordListMeasureLabel().Font(), (ui::Font{c.name, 12}));
        // Only the face is compared, since this label's size follows the Chinese size in field 94,
        // as the next test checks. It is the one label here fed by both masters.
        EXPECT_EQ(m.fillInHints.CurrentWordTextLabel[0].Font().Name, c.name)
            << "the fill-in word takes the English face";
    }
}

TEST(FontsRestored, TheSentenceChineseFontAndTheHintFactors) {
    // The factors are 0.857 for the hint and 0.929 for the phonetics, taken from the Chinese size:
    // 12 * 0.857 = 10.284 and 12 * 0.929 = 11.148. The 10.5 row shows that a fractional size is
    // multiplied as it stands, without rounding first: 10.5 * 0.857 = 8.9985.
    const struct {
        const char* size;
        double hint, pron;  // CurrentWordTextLabel(1), (2)
    } cases[] = {{"12", 10.284, 11.148}, {"10.5", 8.9985, 9.7545}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // The order is the reverse of the English pair: here the size comes first, in 94, and the
        // face second, in 95. Swapping them would put a name where a size is read.
        Started s({{94, c.size}, {95, "楷体"}});
        app::MainForm& m = s.m();
        ExpectFont(m.fillInHints.CurrentWordTextLabel[1], "楷体", c.hint);
        ExpectFont(m.fillInHints.CurrentWordTextLabel[2], "pron", c.pron, true);
        // Labels 0 and 3 share the hint factor with label 1, but their face is not the Chinese one
        // checked above, so only the size is compared.
        for (int i : {0, 3}) EXPECT_FLOAT_EQ(m.fillInHints.CurrentWordTextLabel[i].Font().Size, c.hint) << i;
        ExpectFont(m.sentenceNote.SenNoteText, "新宋体", c.hint);  // the note box keeps its face
        const double size = std::stod(c.size);
        // Copies without a factor. Both 12 and 10.5 are exact in binary, so the whole font can be
        // compared with ==.
        for (const ui::Control* same : std::initializer_list<const ui::Control*>{
                 &m.sentenceMeasures.SenChineseMeasureLabel, &m.spellingLines.WriteSenChineseLabel,
                 &m.recallChinese.ClickWordChineseLabel, &m.wordStudyChinese.VoiceChineseTextLabel,
                 &m.wordDictationChinese.WriteWordChineseLabel, &m.fillInElements.RecordWordChineseLabel(),
                 &m.dictationElements.BackChineseLabel(), &m.practiceElements.OrderChineseLabel(),
                 &m.fillInElements.CurrentWordChineseLabel()})
            EXPECT_EQ(same->Font(), (ui::Font{"楷体", size})) << same->Path();
        for (const ui::Label* cover : m.modesElements.ChineseCoverLabels())
            EXPECT_EQ(cover->Font(), (ui::Font{"楷体", size})) << cover->Path();
    }
}

TEST(FontsRestored, SubtitleAndMiniFontsReachTheirMeasuringLabels) {
    // Four size-and-face pairs, size first in each: 96/97 for the subtitle's first label, 98/99
    // for its second, 100/101 for the mini English text, 102/103 for the mini Chinese. Every value
    // differs, so a pair sent to the wrong label fails.
    Started s({{96, "30"},
               {97, "Verdana"},
               {98, "20"},
               {99, "黑体"},
               {100, "12"},
               {101, "Tahoma"},
               {102, "9"},
               {103, "楷体"}});
    app::MainForm& m = s.m();
    EXPECT_EQ(m.Form15.Label1[0].Font(), (ui::Font{"Verdana", 30, true})) << "bold as designed";
    EXPECT_EQ(m.Form15.Label2.Font(), (ui::Font{"黑体", 20, true}));
    // The label it measures for is expected bold just above, yet this one is not: the copy carries
    // no weight across.
    EXPECT_EQ(m.videoElements.SubtitleMeasureLabel().Font(), (ui::Font{"黑体", 20})) << "face and size only";
    EXPECT_EQ(m.miniStrip.MiniEnglishTextLabel[0].Font(), (ui::Font{"Tahoma", 12}));
    EXPECT_EQ(m.readingElements.MiniEnglishMeasureLabel().Font(), (ui::Font{"Tahoma", 12}));
    EXPECT_EQ(m.miniChinese.MiniChineseTextLabel.Font(), (ui::Font{"楷体", 9}));
    EXPECT_EQ(m.readingElements.MiniChineseMeasureLabel().Font(), (ui::Font{"楷体", 9}));
    EXPECT_TRUE(m.Form15.IsLoaded());
    EXPECT_FALSE(m.Form15.Visible()) << "the subtitle window is loaded hidden";
}

// A size or name the labels refuse leaves the master and everything it passes on in the
// design font.
TEST(FontsRestored, ARefusedSizeOrNameKeepsTheDesignFontEverywhere) {
    // A start with no field overridden supplies the expected fonts. They are keyed by control
    // path, because every later case builds its own program with its own control objects.
    Started design({});
    std::map<std::string, ui::Font> designFonts;
    for (const fonts::FontCopy& copy : fonts::FontCopies())
        designFonts[copy.target(design.m()).Path()] = copy.target(design.m()).Font();
    // The size cases leave the faces alone and the last case leaves the sizes alone, so each
    // refusal is seen by itself. English and Chinese fields are spoilt together, which lets one
    // start check both masters.
    const struct {
        const char* what;
        std::map<int, std::string> fields;
    } cases[] = {
        {"a size of letters", {{93, "abc"}, {94, "abc"}}},
        {"an empty size", {{93, ""}, {94, ""}}},
        {"a size of 0", {{93, "0"}, {94, "0"}}},
        {"a negative size", {{93, "-3"}, {94, "-3"}}},
        {"a size past the largest font", {{93, "123456789012345678901234567890"}, {94, "3000"}}},
        {"no name", {{92, ""}, {95, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Started s(c.fields);
        app::MainForm& m = s.m();
        // The masters are checked against literal fonts as well. The loop below only proves
        // equality with the baseline start, and would pass if both were wrong in the same way.
        EXPECT_EQ(m.wordRows.SenWordLabel[0].Font(), (ui::Font{"新宋体", 18}));
        EXPECT_EQ(m.sentenceChinese.SenChineseLabel.Font(), (ui::Font{"新宋体", 10.5}));
        // Walking the same list that filled the map means a copy added to FontCopies() is covered
        // here without a change to this test. A path absent from the map would be compared with a
        // default-made font.
        for (const fonts::FontCopy& copy : fonts::FontCopies()) {
            const ui::Control& target = copy.target(m);
            EXPECT_EQ(target.Font(), designFonts[target.Path()]) << target.Path();
        }
        EXPECT_FLOAT_EQ(m.fillInElements.RecordCurrentWordLabel().Font().Size, 18 * 1.458);
    }
}

// Word 1 of every row starts at the margin, whatever the font and the screen.
TEST(FontsRestored, WordOneStartsAtTheMarginInEveryFont) {
    for (const char* size : {"12", "18", "30"}) {
        for (int dpi : {96, 120}) {
            SCOPED_TRACE(std::string(size) + " pt at " + std::to_string(dpi) + " dpi");
            Started s({{0, "2"}, {2, "2"}, {93, size}}, dpi);
            app::MainForm& m = s.m();
            const double margin = fonts::fwl * double(m.DpiRatio);
            // ASSERT, since the lines after it index element 1, which has to have been created
            // first.
            ASSERT_TRUE(m.wordRows.SenWordLabel.Exists(1));
            EXPECT_EQ(m.wordRows.SenWordLabel[1].Font().Size, std::stod(size)) << "made from the template after it";
            EXPECT_DOUBLE_EQ(m.wordRows.SenWordLabel[1].Left(), margin);
            EXPECT_DOUBLE_EQ(m.wordStudyRow.RecordWordLabel[1].Left(), margin);
            // The template's right edge lies on the margin, so its Left shifts with its width as
            // the font grows, while word 1 stays put.
            EXPECT_DOUBLE_EQ(m.wordRows.SenWordLabel[0].Left() + m.wordRows.SenWordLabel[0].Width(), margin);
            // The other rows' templates must share that Left. The list holds pointers to the
            // control arrays, hence (*tpl)[0]; they must all be of one type for auto* to be
            // deduced.
            for (auto* tpl : {&m.reverseDictationRow.BackLabel, &m.orderingChoices.ShowClickLabel,
                              &m.wordDictationRow.WriteWordLabel, &m.orderingSlots.OrderLabel,
                              &m.recallRow.ClickWordLabel, &m.fillInRow.CurrentWordSenLabel})
                EXPECT_EQ((*tpl)[0].Left(), m.wordRows.SenWordLabel[0].Left());
        }
    }
}

// Word-in-sentence study's labels stack in their own fonts' heights.
TEST(FontsRestored, WordStudyPanelStacksInItsFonts) {
    for (const char* size : {"12", "24"}) {
        SCOPED_TRACE(size);
        // The Chinese size is held at 14 while the English one changes, so the movement between
        // the two runs comes from the English labels.
        Started s({{93, size}, {94, "14"}});
        app::MainForm& m = s.m();
        const ui::Label& word = m.fillInElements.RecordCurrentWordLabel();
        const ui::Label& pron = m.fillInElements.RecordWordPronLabel();
        const ui::Label& meaning = m.fillInElements.RecordWordChineseLabel();
        // Each Top is built on the label above it, so positions have to be set from top to bottom,
        // after the fonts have fixed the heights. With size 24 the phonetics are 24 * 0.55 = 13.2
        // and about 13.2 * 25 = 330 high, which puts the meaning 330 + 150 = 480 below their top;
        // with size 12 it is 165 + 150 = 315.
        EXPECT_DOUBLE_EQ(pron.Top(), word.Top() + word.Height() + 150);
        EXPECT_DOUBLE_EQ(meaning.Top(), pron.Top() + pron.Height() + 150);
        EXPECT_DOUBLE_EQ(m.wordStudyRow.RecordWordLabel[0].Top(), meaning.Top() + meaning.Height() + 230);
        EXPECT_DOUBLE_EQ(pron.Height(), pron.Font().Size * 25) << "sized by its font (the test metric)";
    }
}

}  // namespace fonts_restored_test
}  // namespace app_test
