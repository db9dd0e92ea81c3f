// The full-text font menu: the English and the Chinese font of the full-text page, the
// translation rows and the word list, chosen in the font dialog or put back to their
// defaults; the lesson is then laid out again in them.
#include <array>

#include "app/main_form.h"
#include "content/content.h"
#include "fonts/font_factors.h"
#include "fonts/font_rules.h"
#include "fonts/fonts.h"

namespace fonts {

namespace {

using F = app::MainForm;
using C = app::MainControls;

constexpr double kChineseTemplateTop = -135;  // twips x DpiRatio: ChineseTextLabel(0) at design

ui::Control& EnglishMaster(F& m) { return m.AllWordTextLabel[0]; }
ui::Control& ChineseMaster(F& m) { return m.AllChineseLabel[0]; }

// The English font: the master, then what follows its size, then the faces, then every
// row of the lesson (and those left from a longer one).
const std::array kEnglish = {
    ChosenSize(Zero<&C::AllWordTextLabel>),
    SizeOf(Zero<&C::WordChineseLabel>, EnglishMaster, kWordListMeaningFactor),
    ChosenSize(Zero<&C::EnglishTextLabel>),
    ChosenSize(Zero<&C::Text2>),
    ChosenSize(Zero<&C::WordEnglishLabel>),
    ChosenSize(Zero<&C::WordPronLabel>, kWordListPronFactor),  // its face stays "pron"
    ChosenFace(Zero<&C::AllWordTextLabel>),
    ChosenFace(Zero<&C::EnglishTextLabel>),
    ChosenFace(Zero<&C::Text2>),
    ChosenFace(Zero<&C::WordEnglishLabel>),
    ChosenSize(Further<&C::AllWordTextLabel>),
    ChosenFace(Further<&C::AllWordTextLabel>),
    ChosenSize(Further<&C::EnglishTextLabel>),
    ChosenFace(Further<&C::EnglishTextLabel>),
    ChosenSize(Further<&C::Text2>),
    ChosenFace(Further<&C::Text2>),
};

// The Chinese font: the meaning column keeps following the English size, takes the face.
const std::array kChinese = {
    ChosenSize(Zero<&C::AllChineseLabel>),
    SizeOf(Zero<&C::WordChineseLabel>, EnglishMaster, kWordListMeaningFactor),
    ChosenSize(Zero<&C::ChineseTextLabel>),
    ChosenFace(Zero<&C::AllChineseLabel>),
    ChosenFace(Zero<&C::WordChineseLabel>),
    ChosenFace(Zero<&C::ChineseTextLabel>),
    ChosenSize(Further<&C::AllChineseLabel>),
    ChosenFace(Further<&C::AllChineseLabel>),
    ChosenSize(Further<&C::ChineseTextLabel>),
    ChosenFace(Further<&C::ChineseTextLabel>),
};

// The defaults, face before size; the word list's columns get their own defaults, not
// their factors of the English size.
const std::array kDefaults = {
    FixedFace(Zero<&C::AllWordTextLabel>, "Times New Roman"),   FixedSize(Zero<&C::AllWordTextLabel>, 14.25),
    FixedFace(Zero<&C::EnglishTextLabel>, "Times New Roman"),   FixedSize(Zero<&C::EnglishTextLabel>, 14.25),
    FixedFace(Zero<&C::Text2>, "Times New Roman"),              FixedSize(Zero<&C::Text2>, 14.25),
    FixedFace(Zero<&C::WordEnglishLabel>, "Times New Roman"),   FixedSize(Zero<&C::WordEnglishLabel>, 14.25),
    FixedFace(Zero<&C::AllChineseLabel>, "新宋体"),             FixedSize(Zero<&C::AllChineseLabel>, 10.5),
    FixedFace(Zero<&C::ChineseTextLabel>, "新宋体"),            FixedSize(Zero<&C::ChineseTextLabel>, 10.5),
    FixedFace(Zero<&C::WordChineseLabel>, "新宋体"),            FixedSize(Zero<&C::WordChineseLabel>, 10.5),
    FixedSize(Zero<&C::WordPronLabel>, 9.75),
    FixedFace(Further<&C::AllWordTextLabel>, "Times New Roman"), FixedSize(Further<&C::AllWordTextLabel>, 14.25),
    FixedFace(Further<&C::AllChineseLabel>, "新宋体"),          FixedSize(Further<&C::AllChineseLabel>, 10.5),
    FixedFace(Further<&C::ChineseTextLabel>, "新宋体"),         FixedSize(Further<&C::ChineseTextLabel>, 10.5),
    FixedFace(Further<&C::EnglishTextLabel>, "Times New Roman"), FixedSize(Further<&C::EnglishTextLabel>, 14.25),
    FixedFace(Further<&C::Text2>, "Times New Roman"),           FixedSize(Further<&C::Text2>, 14.25),
};

}  // namespace

void Fonts::AllFontSize_Click(int index) {
    // One trap for the command: its first refused step ends it, the rest undone.
    try {
        switch (index) {
            case 0:
                if (!AskAndApply(m, EnglishMaster(m), kEnglish)) return;
                break;
            case 1: {
                ui::Label& rowTemplate = m.ChineseTextLabel[0];
                const double before = rowTemplate.Height();
                if (!AskAndApply(m, ChineseMaster(m), kChinese)) return;
                // Row 1 starts under this template: its bottom edge keeps its place.
                rowTemplate.SetTop(rowTemplate.Top() - (rowTemplate.Height() - before));
                break;
            }
            case 3:
                ApplyRules(m, kDefaults);
                m.ChineseTextLabel[0].SetTop(kChineseTemplateTop * m.DpiRatio);
                break;
            default: return;  // the separator
        }
        m.content.LoadData();
    } catch (const ui::Error&) {
    }
}

}  // namespace fonts
