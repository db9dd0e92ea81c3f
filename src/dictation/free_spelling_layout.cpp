// Free spelling's panel layout: the sentence measured piece by piece with hidden labels,
// laid out in rows at PenRowWidth, and the Chinese line and the input box stacked below.
#include <algorithm>

#include "app/controls/sentence_measures.h"
#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "base/text.h"
#include "dictation/dictation.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/spelling_rules.h"
#include "layout/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/sentence_chinese_controls.h"
#include "ui/guarded.h"

namespace dictation {
namespace {

constexpr double kBoxExtraWidth = 60, kChineseGap = 125, kInputGap = 110, kCheckImageLift = 15, kRightMargin = 120;
constexpr int kChineseCaption = 4;  // Label1

bool EndsWithLetter(std::u16string_view piece) { return !piece.empty() && IsSpellingLetter(piece.back()); }

}  // namespace

void Inside::MeasureSentenceRows() {
    ui::ControlArray<ui::Label>& measure = m.spellingMeasure.Label4;
    for (int i = measure.UBound(); i >= 1; --i)
        if (measure.Exists(i)) measure.Unload(i);

    const std::string& english = m.spokenText.SenEnglishTextLabel.Caption();
    const std::u16string sentence = base::ToUtf16(english);
    // The rows' width, within the panel from where the sentence starts, its box's extra width
    // and a margin at the right kept: the panel is narrower than the page the width is taken from.
    const double rowLimit = std::min(m.presenter.PenRowWidth, m.spelling.WriteModePicture.Width() -
                                                                  m.spellingLines.WriteSenEnglishLabel.Left() -
                                                                  (kBoxExtraWidth + kRightMargin) * m.DpiRatio);
    std::u16string_view rest = sentence;
    int n = 0;
    do {
        const std::u16string_view piece = NextPiece(rest);
        rest.remove_prefix(piece.size());
        ++n;
        ui::Label& label = measure.Load(n);
        // Measured in the font the sentence box shows the piece in.
        label.SetAutoSize(true);
        label.SetFontName(m.spellingLines.RichTextBox2.Font().Name);
        label.SetFontSize(m.spellingLines.RichTextBox2.Font().Size);
        label.SetCaption(base::FromUtf16(piece));
        const ui::Label& before = measure[n - 1];
        label.SetTop(before.Top());
        label.SetLeft(before.Left() + before.Width());
        if (EndsWithLetter(piece) && label.Left() + label.Width() > rowLimit) {
            label.SetTop(before.Top() + before.Height());
            label.SetLeft(measure[1].Left());
        }
    } while (!rest.empty());

    m.spellingLines.WriteSenEnglishLabel.ZOrder(0);
    m.spellingLines.WriteSenEnglishLabel.SetCaption(english);
    const ui::Label& first = measure[1];
    double width = 0;
    for (int i = 1; i <= n; ++i) width = std::max(width, measure[i].Left() + measure[i].Width() - first.Left());
    const double height = measure[n].Top() + measure[n].Height() - first.Top();
    m.spellingLines.WriteSenEnglishLabel.SetWidth(width);
    m.spellingLines.WriteSenEnglishLabel.SetHeight(height);
    SizeSentenceBoxToLabel();
}

void Inside::SetWriteSenLayout() {
    if (m.ModeIndex == modes::ModeWrite) MeasureSentenceRows();
    const double r = m.DpiRatio;
    ui::Label& chinese = m.spellingLines.WriteSenChineseLabel;
    chinese.SetTop(m.spellingLines.WriteSenEnglishLabel.Top() + m.spellingLines.WriteSenEnglishLabel.Height() +
                   kChineseGap * r);
    chinese.SetHeight(m.sentenceChinese.SenChineseLabel.Height());
    chinese.SetWidth(m.sentenceChinese.SenChineseLabel.Width());
    ui::Guarded([&] { m.Label1[kChineseCaption].SetTop(chinese.Top()); });
    ui::Image& check = m.spellingLines.ChineseCheckImage;
    check.SetTop(chinese.Top() + m.sentenceMeasures.SenChineseMeasureLabel.Height() / 2 - check.Height() / 2 -
                 kCheckImageLift * r);
    m.spelling.WriteText.SetTop(chinese.Top() + chinese.Height() + kInputGap * r);
    ui::Guarded([&] { m.layout.FollowPenInputTop(); });
}

}  // namespace dictation
