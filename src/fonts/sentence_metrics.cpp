// FitSentencePanelLabels: after the sentence fonts change, the secondary labels of the sentence panels take
// their sizes from the two masters by fixed factors, and word-in-sentence study's stack
// (current word, phonetic, meaning, word row, Chinese sentence) is built again from the
// top in the new heights. No failure handling of its own: a refused step ends it.
#include <array>

#include "app/controls/word_rows.h"
#include "app/main_form.h"
#include "fillin/fill_in_elements.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_row_controls.h"
#include "fonts/font_factors.h"
#include "fonts/font_rules.h"
#include "fonts/fonts.h"
#include "fonts/sentence_fonts.h"
#include "presenter/face.h"
#include "reading/sentence_chinese_controls.h"

namespace fonts {

namespace {

using F = app::MainForm;
using C = app::MainControls;
using Targets = std::vector<ui::Control*>;

ui::Control& English(F& m) { return m.wordRows.SenWordLabel[0]; }
ui::Control& Chinese(F& m) { return m.sentenceChinese.SenChineseLabel; }

Targets CurrentWord(F& m) { return {&m.fillInElements.RecordCurrentWordLabel()}; }
Targets WordPron(F& m) { return {&m.fillInElements.RecordWordPronLabel()}; }  // its phonetic face stays
Targets WordMeaning(F& m) { return {&m.fillInElements.RecordWordChineseLabel()}; }
Targets TenCovers(F& m) { return Label1s<114, 115, 116, 117, 118, 119, 120, 121, 151, 122>(m); }

// The derived fonts, in the order the stack needs them.
const std::array kCurrentWord = {
    FaceOf(CurrentWord, English),
    SizeOf(CurrentWord, English, kRecordWordFactor),
    SizeOf(WordPron, English, kRecordPronFactor),
};
const std::array kMeaning = {FaceOf(WordMeaning, Chinese), SizeOf(WordMeaning, Chinese)};
const std::array kRow = {SizeOf(Zero<&fillin::WordStudyRowControls::RecordWordLabel>, English, kRecordRowFactor)};
constexpr auto kHintLabels = &fillin::FillInHintControls::CurrentWordTextLabel;
const std::array kHints = {
    FaceOf(Element<kHintLabels, 1>, Chinese),
    SizeOf(Element<kHintLabels, 1>, Chinese, kHintFactor),
    SizeOf(Element<kHintLabels, 2>, Chinese, kHintPronFactor),  // its phonetic face stays
    FaceOf(Element<kHintLabels, 3>, Chinese),
    SizeOf(Element<kHintLabels, 3>, Chinese, kHintFactor),
    FaceOf(Element<kHintLabels, 0>, Chinese),
    SizeOf(Element<kHintLabels, 0>, Chinese, kHintFactor),
    SizeOf(TenCovers, Chinese),
    FaceOf(TenCovers, Chinese),
    FaceOf(WordMeaning, Chinese),
};

double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

}  // namespace

void Inside::FitSentencePanelLabels() {
    const double d = m.DpiRatio;
    ApplyRules(m, kCurrentWord);
    ui::Label& pron = m.fillInElements.RecordWordPronLabel();
    ui::Label& meaning = m.fillInElements.RecordWordChineseLabel();
    pron.SetTop(Bottom(m.fillInElements.RecordCurrentWordLabel()) + 150 * d);
    meaning.SetTop(Bottom(pron) + 150 * d);
    ApplyRules(m, kMeaning);
    ui::Label& row = m.wordStudyRow.RecordWordLabel[0];
    row.SetTop(Bottom(meaning) + 230 * d);
    ApplyRules(m, kRow);
    row.SetLeft(fwl * d - row.Width());
    const double chineseSize = m.sentenceChinese.SenChineseLabel.Font().Size;
    for (int i = 1; i <= m.wordRows.SenWordLabel.UBound(); ++i) {
        ui::Label& word = m.wordStudyRow.RecordWordLabel[i];
        word.SetTop(row.Top());
        word.SetFontSize(row.Font().Size);
        word.SetFontName(row.Font().Name);
        const ui::Label& last = m.wordStudyRow.RecordWordLabel[m.presenter.SenWordCount];
        m.wordStudyChinese.VoiceChineseTextLabel.SetTop(Bottom(last) + 90 * d);
        m.wordStudyChinese.VoiceChineseTextLabel.SetFontSize(chineseSize);
    }
    m.fillInRow.CurrentWordSenLabel[0].SetLeft(m.wordRows.SenWordLabel[0].Left());
    ApplyRules(m, kHints);
}

}  // namespace fonts
