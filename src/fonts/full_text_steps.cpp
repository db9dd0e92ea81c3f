// The full-text font steps: every font of the full text, the translation rows and the word
// list one step larger or smaller, and those panels laid out again in place. Every
// statement is tried on its own; a refused one is skipped and the step goes on.
#include <vector>

#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/face.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "fonts/fonts.h"
#include "fonts/step_rules.h"
#include "reading/full_text_word_controls.h"
#include "ui/guarded.h"

namespace fonts {

namespace {

// Moves the fonts of the full-text page, the translation rows and the word list up or down by a
// fixed amount, then reflows what depends on them. Sizes are gathered and checked before anything
// changes, so a refusal leaves the group as it was. Templates (element 0) and rows grow next,
// because AllFontRefresh takes its line heights from the templates. The word list follows in its
// own pass: rows stacked top down, columns placed left to right from their widest cells, widths
// fixed last.
constexpr double kStep = 3, kPronStep = 2;  // points x DpiRatio

using ui::Guarded;

// Relative to the control's own size, so controls of different sizes keep their difference; a
// negative step shrinks.
void Grow(ui::Control& c, double step) { c.SetFontSize(c.Font().Size + step); }

template <class Array>
void AddSizes(std::vector<double>& out, const Array& array, int last) {
    // The bound is inclusive and element 0 counts; gaps in the array are skipped, so positions in
    // the list are not element numbers.
    for (int i = 0; i <= last; ++i)
        if (array.Exists(i)) out.push_back(array[i].Font().Size);
}

double Right(const ui::Control& c) { return c.Left() + c.Width(); }
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

}  // namespace

void Inside::AllSetFontBig() { AllFontStepBy(+1); }
void Inside::AllSetFontSmall() { AllFontStepBy(-1); }

// The sign is +1 or -1. At a DpiRatio of 1 a smaller step takes 14.25 to 11.25, and a
// pronunciation size of 9.75 to 7.75.
void Inside::AllFontStepBy(double sign) {
    const double d = m.DpiRatio;
    const double step = sign * kStep * d;
    const double pronStep = sign * kPronStep * d;
    const int words = m.AllWordCount, sentences = m.AllSenCount;
    const int rows = m.wordListRows.WordEnglishLabel.UBound();

    // The whole group moves or nothing does.
    std::vector<double> sizes;
    AddSizes(sizes, m.fullTextWords.AllWordTextLabel, words);
    AddSizes(sizes, m.lessonTexts.AllChineseLabel, sentences);
    AddSizes(sizes, m.lessonTexts.ChineseTextLabel, sentences);
    AddSizes(sizes, m.lessonTexts.EnglishTextLabel, sentences);
    AddSizes(sizes, m.lessonTexts.Text2, sentences);
    AddSizes(sizes, m.wordListRows.WordEnglishLabel, rows);
    AddSizes(sizes, m.wordListRows.WordChineseLabel, rows);
    // Element 0 is enough here: the pronunciation rows are later set to its new size, not stepped
    // from their own.
    const double pron[] = {m.wordListRows.WordPronLabel[0].Font().Size};
    // The smallest size decides: with 14.25 and 2.5 in the group, a step of -3 is refused because
    // 2.5 would become -0.5.
    if (!StepKeepsPositive(sizes, step) || !StepKeepsPositive(pron, pronStep)) return;

    ui::Label& rowTemplate = m.lessonTexts.ChineseTextLabel[0];
    const double h0 = rowTemplate.Height();
    for (int n = 0; n <= words; ++n) Guarded([&] { Grow(m.fullTextWords.AllWordTextLabel[n], step); });
    // Auto-sizing makes the English and Chinese row templates one line high in the new font;
    // AllFontRefresh multiplies that height by the line count of a wrapped row.
    for (auto* array :
         {&m.lessonTexts.AllChineseLabel, &m.lessonTexts.ChineseTextLabel, &m.lessonTexts.EnglishTextLabel}) {
        Guarded([&] { Grow((*array)[0], step); });
        Guarded([&] { (*array)[0].SetAutoSize(true); });
    }
    Guarded([&] { Grow(m.lessonTexts.Text2[0], step); });
    for (int i = 1; i <= sentences; ++i) {
        for (auto* array :
             {&m.lessonTexts.AllChineseLabel, &m.lessonTexts.ChineseTextLabel, &m.lessonTexts.EnglishTextLabel}) {
            Guarded([&] { Grow((*array)[i], step); });
            Guarded([&] { (*array)[i].SetAutoSize(true); });
        }
    }
    // Row 1 starts under this template: its bottom edge keeps its place.
    Guarded([&] { rowTemplate.SetTop(rowTemplate.Top() - (rowTemplate.Height() - h0)); });

    // Needs the template already grown and moved: row 1's top is taken from the bottom of
    // ChineseTextLabel[0], and each later row's from the row above.
    AllFontRefresh();

    for (int i = 1; i <= sentences; ++i) {
        // The refresh sized these boxes while they still had the old font, so the size is matched
        // to the English label again once the font has changed.
        Guarded([&] { Grow(m.lessonTexts.Text2[i], step); });
        Guarded([&] { m.lessonTexts.Text2[i].SetWidth(m.lessonTexts.EnglishTextLabel[i].Width() + 30 * d); });
        Guarded([&] { m.lessonTexts.Text2[i].SetHeight(m.lessonTexts.EnglishTextLabel[i].Height()); });
    }

    Guarded([&] { Grow(m.wordListRows.WordEnglishLabel[0], step); });
    Guarded([&] { Grow(m.wordListRows.WordChineseLabel[0], step); });
    double pronSize = 0;
    Guarded([&] { pronSize = m.wordListRows.WordPronLabel[0].Font().Size + pronStep; });
    Guarded([&] { m.wordListRows.WordPronLabel[0].SetFontSize(pronSize); });
    Guarded([&] {
        // Puts row 0's bottom edge at the measuring label's height: with heights 300 and 345 the
        // top is -45, and at a DpiRatio of 1 row 1 starts at 430.
        m.wordListRows.WordEnglishLabel[0].SetTop(m.dictionaryElements.WordListMeasureLabel().Height() -
                                                  m.wordListRows.WordEnglishLabel[0].Height());
    });
    LayOutWordListRows(step, pronSize);

    Guarded([&] { m.dictionary.SetWordTop(); });
    Guarded([&] {
        ui::PictureBox& reset = m.dictionaryElements.WordListResetPicture();
        // Relies on the place the row layout has just given the first add image; with no row
        // loaded the picture goes far to the left instead.
        reset.SetLeft(m.wordList.WordAddImage.UBound() >= 1 ? m.wordList.WordAddImage[1].Left() - 75 * d : -5888 * d);
    });
}

void Inside::LayOutWordListRows(double step, double pronSize) {
    const double d = m.DpiRatio;
    const int n = m.wordListRows.WordEnglishLabel.UBound();
    auto& word = m.wordListRows.WordEnglishLabel;
    auto& pron = m.wordListRows.WordPronLabel;
    auto& meaning = m.wordListRows.WordChineseLabel;
    for (int i = 1; i <= n; ++i) {
        // The end of this method turns auto-sizing off, so it must come back on before the fonts
        // change, or the cells would keep their old sizes.
        for (auto* column : {&word, &pron, &meaning}) Guarded([&] { (*column)[i].SetAutoSize(true); });
        Guarded([&] { Grow(word[i], step); });
        Guarded([&] { pron[i].SetFontSize(pronSize); });
        Guarded([&] { Grow(meaning[i], step); });
        // Chained to the row above, so rows must be done in ascending order, each with its font
        // set before its height is read.
        Guarded([&] { word[i].SetTop(Bottom(word[i - 1]) + 130 * d); });
        // The click strip runs from 60 above the word to 45 below it. The rule sits at 60 below
        // and the next strip starts at 70 below (130 - 60), so neighbours don't overlap.
        Guarded([&] { m.wordListRows.EnglishClickLabel[i].SetTop(word[i].Top() - 60 * d); });
        Guarded([&] { m.wordListRows.EnglishClickLabel[i].SetHeight(word[i].Height() + 105 * d); });
        Guarded([&] { meaning[i].SetTop(word[i].Top() + 30 * d); });
        Guarded([&] { m.wordListRows.ChineseClickLabel[i].SetTop(m.wordListRows.EnglishClickLabel[i].Top()); });
        Guarded([&] { m.wordListRows.ChineseClickLabel[i].SetHeight(m.wordListRows.EnglishClickLabel[i].Height()); });
        // Centred on the word: top 430, height 345 and a pronunciation height of 225 give 430 +
        // 172.5 - 112.5 = 490.
        Guarded([&] { pron[i].SetTop(word[i].Top() + word[i].Height() / 2 - pron[i].Height() / 2); });
        Guarded([&] { m.wordListRows.WordLineLabel[i].SetTop(Bottom(word[i]) + 60 * d); });
        Guarded([&] { m.wordListRows.WordLineLabel[i].SetWidth(m.wordList.WordListPicture.Width() - 90 * d); });
        Guarded([&] {
            m.wordListSpeakers.WordReadImage[i].SetTop(word[i].Top() + word[i].Height() / 2 -
                                                       m.wordListSpeakers.WordReadImage[i].Height() / 2);
        });
        Guarded([&] { m.wordList.WordAddImage[i].SetTop(m.wordListSpeakers.WordReadImage[i].Top()); });
        // Set again on every turn, so the last row decides the height; with no rows it stays as it
        // was.
        Guarded([&] { m.wordList.WordListPicture.SetHeight(Bottom(word[i]) + 135 * d); });
    }

    // Each column starts 250 right of the widest cell of the column before it.
    auto widest = [&](const ui::ControlArray<ui::Label>& column) {
        // A missing cell counts as width 0 rather than being skipped, so an index into the list is
        // also the row number. The template in row 0 competes too.
        std::vector<double> widths;
        for (int i = 0; i <= n; ++i) widths.push_back(column.Exists(i) ? column[i].Width() : 0);
        return WidestRow(widths);
    };
    // The order matters: each column is placed from the right edge of the one before, which must
    // have its final left first. A widest word at 600 and 900 wide puts the pronunciations at
    // 1750.
    const int w1 = widest(word);
    for (int i = 1; i <= n; ++i) Guarded([&] { pron[i].SetLeft(Right(word[w1]) + 250 * d); });
    const int w2 = widest(pron);
    for (int i = 1; i <= n; ++i) {
        Guarded([&] { meaning[i].SetLeft(Right(pron[w2]) + 250 * d); });
        Guarded([&] { m.wordListRows.ChineseClickLabel[i].SetLeft(meaning[i].Left()); });
    }
    const int w3 = widest(meaning);
    for (int i = 1; i <= n; ++i) Guarded([&] { m.wordList.WordAddImage[i].SetLeft(Right(meaning[w3]) + 250 * d); });

    // Headings and column lines take their places from row 1, which stands for its whole column
    // since the rows share one left.
    if (m.dictionary.WordListCount > 0) {
        using C = app::MainControls;
        Guarded([&] { m.Label1[dictionary::DictionaryElements::kWordListPronHead].SetLeft(pron[1].Left()); });
        Guarded([&] { m.Label1[dictionary::DictionaryElements::kWordListChineseHead].SetLeft(meaning[1].Left()); });
        Guarded([&] {
            m.Label1[dictionary::DictionaryElements::kWordListSetHead].SetLeft(m.wordList.WordAddImage[1].Left());
        });
        // Uses the picture's height, final only after the row loop above.
        for (int k = dictionary::DictionaryElements::kWordListFirstColumnLine;
             k <= dictionary::DictionaryElements::kWordListRightLine; ++k)
            Guarded([&] { m.Label1[k].SetHeight(m.wordList.WordListPicture.Height()); });
        Guarded([&] {
            m.Label1[dictionary::DictionaryElements::kWordListFirstColumnLine + 1].SetLeft(pron[1].Left() - 60 * d);
        });
        Guarded([&] {
            m.Label1[dictionary::DictionaryElements::kWordListFirstColumnLine + 2].SetLeft(meaning[1].Left() - 60 * d);
        });
        Guarded([&] {
            m.Label1[dictionary::DictionaryElements::kWordListFirstColumnLine + 3].SetLeft(
                m.wordList.WordAddImage[1].Left() - 60 * d);
        });
    }

    for (int i = 1; i <= n; ++i) {
        const std::pair<ui::ControlArray<ui::Label>*, int> columns[] = {{&word, w1}, {&pron, w2}, {&meaning, w3}};
        for (const auto& entry : columns) {
            // Named, not bound: lambdas may not capture structured bindings before C++20 on clang.
            ui::ControlArray<ui::Label>& column = *entry.first;
            const int widest = entry.second;
            // Only now that the columns are measured can the widths be frozen; auto-sizing goes
            // off first so that the label stops fitting itself to its own text.
            Guarded([&] { column[i].SetAutoSize(false); });
            Guarded([&] { column[i].SetWidth(column[widest].Width()); });
        }
        Guarded([&] {
            // Covers the word and pronunciation columns up to the meaning heading, so that heading
            // must be placed before this.
            m.wordListRows.EnglishClickLabel[i].SetWidth(
                m.Label1[dictionary::DictionaryElements::kWordListChineseHead].Left() -
                m.wordListRows.EnglishClickLabel[0].Left());
        });
        Guarded([&] {
            m.wordListRows.ChineseClickLabel[i].SetWidth(m.wordList.WordAddImage[i].Left() -
                                                         m.wordListRows.ChineseClickLabel[i].Left());
        });
    }
}

}  // namespace fonts
