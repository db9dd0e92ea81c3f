// The full-text font menu: the English and the Chinese font of the full-text page, the
// translation rows and the word list, chosen in the font dialog or put back to their
// defaults; the lesson is then laid out again in them.
#include <array>

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "content/face.h"
#include "dictionary/word_list_row_controls.h"
#include "fonts/font_factors.h"
#include "fonts/font_rules.h"
#include "fonts/fonts.h"
#include "reading/full_text_word_controls.h"

namespace fonts {

namespace {

using F = app::MainForm;
using C = app::MainControls;

constexpr double kChineseTemplateTop = -135;  // twips x DpiRatio: ChineseTextLabel(0) at design

ui::Control& EnglishMaster(F& m) { return m.fullTextWords.AllWordTextLabel[0]; }
ui::Control& ChineseMaster(F& m) { return m.lessonTexts.AllChineseLabel[0]; }

// The English font: the master, then what follows its size, then the faces, then every
// row of the lesson (and those left from a longer one).
const std::array kEnglish = {
    ChosenSize(Zero<&reading::FullTextWordControls::AllWordTextLabel>),
    SizeOf(Zero<&dictionary::WordListRowControls::WordChineseLabel>, EnglishMaster, kWordListMeaningFactor),
    ChosenSize(Zero<&app::LessonTextControls::EnglishTextLabel>),
    ChosenSize(Zero<&app::LessonTextControls::Text2>),
    ChosenSize(Zero<&dictionary::WordListRowControls::WordEnglishLabel>),
    ChosenSize(Zero<&dictionary::WordListRowControls::WordPronLabel>, kWordListPronFactor),  // its face stays "pron"
    ChosenFace(Zero<&reading::FullTextWordControls::AllWordTextLabel>),
    ChosenFace(Zero<&app::LessonTextControls::EnglishTextLabel>),
    ChosenFace(Zero<&app::LessonTextControls::Text2>),
    ChosenFace(Zero<&dictionary::WordListRowControls::WordEnglishLabel>),
    ChosenSize(Further<&reading::FullTextWordControls::AllWordTextLabel>),
    ChosenFace(Further<&reading::FullTextWordControls::AllWordTextLabel>),
    ChosenSize(Further<&app::LessonTextControls::EnglishTextLabel>),
    ChosenFace(Further<&app::LessonTextControls::EnglishTextLabel>),
    ChosenSize(Further<&app::LessonTextControls::Text2>),
    ChosenFace(Further<&app::LessonTextControls::Text2>),
};

// The Chinese font: the meaning column keeps following the English size, takes the face.
const std::array kChinese = {
    ChosenSize(Zero<&app::LessonTextControls::AllChineseLabel>),
    SizeOf(Zero<&dictionary::WordListRowControls::WordChineseLabel>, EnglishMaster, kWordListMeaningFactor),
    ChosenSize(Zero<&app::LessonTextControls::ChineseTextLabel>),
    ChosenFace(Zero<&app::LessonTextControls::AllChineseLabel>),
    ChosenFace(Zero<&dictionary::WordListRowControls::WordChineseLabel>),
    ChosenFace(Zero<&app::LessonTextControls::ChineseTextLabel>),
    ChosenSize(Further<&app::LessonTextControls::AllChineseLabel>),
    ChosenFace(Further<&app::LessonTextControls::AllChineseLabel>),
    ChosenSize(Further<&app::LessonTextControls::ChineseTextLabel>),
    ChosenFace(Further<&app::LessonTextControls::ChineseTextLabel>),
};

// The defaults, face before size; the word list's columns get their own defaults, not
// their factors of the English size.
const std::array kDefaults = {
    FixedFace(Zero<&reading::FullTextWordControls::AllWordTextLabel>, "Times New Roman"),
    FixedSize(Zero<&reading::FullTextWordControls::AllWordTextLabel>, 14.25),
    FixedFace(Zero<&app::LessonTextControls::EnglishTextLabel>, "Times New Roman"),
    FixedSize(Zero<&app::LessonTextControls::EnglishTextLabel>, 14.25),
    FixedFace(Zero<&app::LessonTextControls::Text2>, "Times New Roman"),
    FixedSize(Zero<&app::LessonTextControls::Text2>, 14.25),
    FixedFace(Zero<&dictionary::WordListRowControls::WordEnglishLabel>, "Times New Roman"),
    FixedSize(Zero<&dictionary::WordListRowControls::WordEnglishLabel>, 14.25),
    FixedFace(Zero<&app::LessonTextControls::AllChineseLabel>, "新宋体"),
    FixedSize(Zero<&app::LessonTextControls::AllChineseLabel>, 10.5),
    FixedFace(Zero<&app::LessonTextControls::ChineseTextLabel>, "新宋体"),
    FixedSize(Zero<&app::LessonTextControls::ChineseTextLabel>, 10.5),
    FixedFace(Zero<&dictionary::WordListRowControls::WordChineseLabel>, "新宋体"),
    FixedSize(Zero<&dictionary::WordListRowControls::WordChineseLabel>, 10.5),
    FixedSize(Zero<&dictionary::WordListRowControls::WordPronLabel>, 9.75),
    FixedFace(Further<&reading::FullTextWordControls::AllWordTextLabel>, "Times New Roman"),
    FixedSize(Further<&reading::FullTextWordControls::AllWordTextLabel>, 14.25),
    FixedFace(Further<&app::LessonTextControls::AllChineseLabel>, "新宋体"),
    FixedSize(Further<&app::LessonTextControls::AllChineseLabel>, 10.5),
    FixedFace(Further<&app::LessonTextControls::ChineseTextLabel>, "新宋体"),
    FixedSize(Further<&app::LessonTextControls::ChineseTextLabel>, 10.5),
    FixedFace(Further<&app::LessonTextControls::EnglishTextLabel>, "Times New Roman"),
    FixedSize(Further<&app::LessonTextControls::EnglishTextLabel>, 14.25),
    FixedFace(Further<&app::LessonTextControls::Text2>, "Times New Roman"),
    FixedSize(Further<&app::LessonTextControls::Text2>, 14.25),
};

}  // namespace

void Inside::AllFontSize_Click(int index) {
    // One trap for the command: its first refused step ends it, the rest undone.
    try {
        switch (index) {
            case 0:
                if (!AskAndApply(m, EnglishMaster(m), kEnglish)) return;
                // The translation rows' template is one line of the font, as a step leaves it:
                // the rows' heights and their speakers' places are taken from it.
                m.lessonTexts.EnglishTextLabel[0].SetAutoSize(true);
                break;
            case 1: {
                ui::Label& rowTemplate = m.lessonTexts.ChineseTextLabel[0];
                const double before = rowTemplate.Height();
                if (!AskAndApply(m, ChineseMaster(m), kChinese)) return;
                // Row 1 starts under this template: its bottom edge keeps its place.
                rowTemplate.SetTop(rowTemplate.Top() - (rowTemplate.Height() - before));
                break;
            }
            case 3:
                ApplyRules(m, kDefaults);
                m.lessonTexts.ChineseTextLabel[0].SetTop(kChineseTemplateTop * m.DpiRatio);
                break;
            default: return;  // the separator
        }
        m.content.LoadData();
    } catch (const ui::Error&) {
    }
}

}  // namespace fonts
