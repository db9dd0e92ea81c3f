// Start-up steps 23 to 25 and 27: the page colour over the panels and its scheme, the
// full-text fonts and those derived from them, the start counter, the lesson position,
// the practice settings with their menus, the tab marker, the key-sentence colour and the
// word list.
#include "app/controls/lesson_texts.h"
#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "app/settings_elements.h"
#include "app/startup.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/spelling_line_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_list_row_controls.h"
#include "fonts/font_factors.h"
#include "layout/face.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "menus/page_colours.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "practice/menu_entries.h"
#include "reading/full_text_word_controls.h"
#include "reading/page_colour.h"
#include "ui/guarded.h"
#include "video/menu_entries.h"

namespace app {

namespace {

constexpr double kChineseRowBottom = 210;  // the translation row's Chinese ends this far below its old top

// The pass marks of the two dictation menus, item by item.
constexpr int kPassMarks[] = {60, 70, 80, 90, 100};
constexpr int kPassMarkItems = 5;

// The translation-practice point modes by item of their menu: item 0 covers the English
// (ClickMode 2), item 1 the Chinese (1), item 2 both (3).
constexpr int kPointModeItems[] = {2, 1, 3};

void SetFontName(ui::Control& c, const ui::Control& from) {
    ui::Guarded([&] { c.SetFontName(from.Font().Name); });
}
void SetFontSize(ui::Control& c, double size) {
    ui::Guarded([&] { c.SetFontSize(size); });
}

}  // namespace

// Step 23: field 87 into the page colour, then everything that shares it.
void StartUp::RestorePageColour() {
    Restore(87);
    const long page = reading::PageColour(m);
    for (ui::Control* tip : {static_cast<ui::Control*>(&m.dictationElements.WriteWordTickPicture()),
                             static_cast<ui::Control*>(&m.dictationElements.WriteSenDonePicture()),
                             static_cast<ui::Control*>(&m.dictationElements.BackSenDonePicture())})
        tip->SetBackColor(page);
    if (const auto scheme = menus::SchemeOfPageColour(page)) {
        m.form2.BackColorSet[scheme->item].SetChecked(true);
        m.dictionaryElements.WordListHeadLabel().SetBackColor(scheme->headerAtStartUp);
    } else {
        // A colour of the learner's own: no scheme ticked, the header as designed.
        for (int item : {1, 0, 2}) m.form2.BackColorSet[item].SetChecked(false);
    }
    m.dictionaryElements.WordListResetPicture().SetBackColor(m.dictionaryElements.WordListHeadLabel().BackColor());
    m.form2.SpreadPageColour();
    menus::SetPageColour(m, page);
}

// Step 24: the full-text templates, and the translation rows, the word list and free
// spelling's sentence in the fonts they follow.
void StartUp::RestoreFullTextFonts() {
    Restore(88);
    ui::Guarded([&] { m.dictionary.StackWordPanelRows(); });
    Restore(89, 91);
    const ui::Label& english = m.fullTextWords.AllWordTextLabel[0];
    const ui::Label& chinese = m.lessonTexts.AllChineseLabel[0];
    const double englishSize = english.Font().Size;
    SetFontSize(m.lessonTexts.EnglishTextLabel[0], englishSize);
    SetFontSize(m.lessonTexts.Text2[0], englishSize);
    SetFontName(m.lessonTexts.EnglishTextLabel[0], english);
    SetFontName(m.lessonTexts.Text2[0], english);
    SetFontName(m.wordListRows.WordEnglishLabel[0], english);
    SetFontSize(m.wordListRows.WordEnglishLabel[0], englishSize);
    SetFontSize(m.wordListRows.WordPronLabel[0], fonts::FactorSize(englishSize, fonts::kWordListPronFactor));
    SetFontSize(m.wordListRows.WordChineseLabel[0], fonts::FactorSize(englishSize, fonts::kWordListMeaningFactor));
    SetFontName(m.wordListRows.WordChineseLabel[0], chinese);
    ui::Label& rowChinese = m.lessonTexts.ChineseTextLabel[0];
    const double formerTop = rowChinese.Top();
    SetFontSize(rowChinese, chinese.Font().Size);
    SetFontName(rowChinese, chinese);
    const ui::Label& sentence = m.wordRows.SenWordLabel[0];
    for (ui::Control* c : {static_cast<ui::Control*>(&m.spellingLines.WriteSenEnglishLabel),
                           static_cast<ui::Control*>(&m.spellingLines.RichTextBox2)}) {
        SetFontName(*c, sentence);
        SetFontSize(*c, sentence.Font().Size);
    }
    // The row's Chinese sizes itself to the new font; its bottom keeps its place.
    ui::Guarded([&] { rowChinese.SetTop(formerTop - (rowChinese.Height() - kChineseRowBottom * m.DpiRatio)); });
}

// Step 25.
void StartUp::RestorePlace() {
    Restore(46);
    Restore(0, 2);
    m.layout.MaxModeIndex = m.ModeIndex;
    Restore(7, 8);

    for (int item = kPassMarkItems - 1; item >= 0; --item)
        dictation::DictationMenusOf(m.form2).WriteFraSet[item].SetChecked(false);
    for (int item = kPassMarkItems - 1; item >= 0; --item) {
        if (m.menus.SetFraction != kPassMarks[item]) continue;
        dictation::DictationMenusOf(m.form2).WriteFraSet[item].SetChecked(true);
        dictation::DictationMenusOf(m.form2).SetPass[item].SetChecked(true);
    }

    for (int item : {1, 0, 2}) practice::PracticeMenusOf(m.form2).RSW[item].SetChecked(false);
    for (int item : {1, 0, 2}) {
        if (m.ClickMode == kPointModeItems[item]) practice::PracticeMenusOf(m.form2).RSW[item].SetChecked(true);
    }

    // The icon over the current tab; the highlight shapes follow by the tab rule. No tab
    // has the number of the mini player or of no mode.
    const modes::ModeRow& mode = modes::Row(m.ModeIndex);
    if (ui::Image* tab = mode.tab ? mode.tab(m) : nullptr) {
        m.settingsElements.TabMarkerIcon().SetLeft(tab->Left());
        m.modes.MoveTabMarker();
    }

    Restore(71);
    Restore(72);
    video::VideoMenusOf(m.form2).htm[1].SetChecked(content::ContentMenusOf(m.form2).AutoNextLesson.Checked());
}

// Step 27.
void StartUp::RestoreSentenceColourAndWordList() {
    // The template carries the key-sentence colour while its own background stays unseen.
    Restore(39);
    ui::Label& tpl = m.fullTextWords.AllWordTextLabel[0];
    tpl.SetBackStyle(ui::Opaque);
    tpl.SetBackColor(m.content.SenColor);
    tpl.SetBackStyle(ui::Transparent);

    Restore(62);
    for (int item = 0; item <= 3; ++item)
        practice::PracticeMenusOf(m.form2).WordPoint[item].SetChecked(item == m.menus.WordStudyIndex);

    Restore(63);
    const bool hidden = m.dictionary.CloseWord == 1;
    dictionary::DictionaryMenusOf(m.form2).CloseWordList.SetCaption(hidden ? "显示单词列表" : "隐藏单词列表");
    practice::PracticeMenusOf(m.form2).WordStudyMode.SetEnabled(!hidden);
}

}  // namespace app
