// Reverse dictation's input area: the prompt, then the box the heard words are typed into,
// as tall as a line of its font and as wide as its text, the area round them; the
// sentence-complete banner stands over the prompt and the box together.
#include <algorithm>

#include "app/controls/tabs.h"
#include "app/main_form.h"
#include "dictation/dictation.h"
#include "dictation/dictation_elements.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "ui/guarded.h"
#include "ui/text_metrics.h"

namespace dictation {

namespace {

// In twips at 96 dpi.
constexpr double kInset = 120, kPromptGap = 90, kBoxTop = 90, kAreaFoot = 90;
constexpr double kMinBoxWidth = 1245, kBannerInset = 30, kBannerPadding = 260;

double Right(const ui::Control& c) { return c.Left() + c.Width(); }
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

}  // namespace

void Inside::FitBackInput() {
    const double d = m.DpiRatio;
    ui::TextBox& box = m.resultsAndReverseInput.BackText;
    ui::PictureBox& area = m.dictationElements.BackInputPicture();
    ui::Label& prompt = m.dictationElements.BackInputTipLabel();
    box.SetHeight(m.env.Metrics().TextHeight(box.Font()) + box.BorderedLineRoom());
    box.SetTop(kBoxTop * d);
    prompt.SetLeft(kInset * d);
    prompt.SetTop(box.Top() + (box.Height() - prompt.Height()) / 2);
    box.SetLeft(Right(prompt) + kPromptGap * d);
    // As wide as its text, within the area: a longer text scrolls inside the box.
    ui::Label& measure = m.dictationElements.BackInputMeasureLabel();
    measure.SetCaption(box.Text());
    const double widest = std::max(kMinBoxWidth * d, area.ScaleWidth() - box.Left() - kInset * d);
    box.SetWidth(std::min(std::max(measure.Width(), kMinBoxWidth * d), widest));
    ui::Guarded([&] { m.dictationElements.BackInputLine().SetWidth(box.Width()); });
    ui::Guarded([&] { m.dictationElements.BackClearIcon().SetLeft(box.Left() + box.Width() - 15); });
    area.SetHeight(Bottom(box) + kAreaFoot * d + (area.Height() - area.ScaleHeight()));
    FitBackSenDoneTip();
}

void Inside::FitBackSenDoneTip() {
    const double d = m.DpiRatio;
    ui::PictureBox& banner = m.dictationElements.BackSenDoneTip();
    const ui::Label& text = m.dictationElements.BackSenDoneText();
    const ui::TextBox& box = m.resultsAndReverseInput.BackText;
    // Its text's line, and over the prompt, the box and the rest of the area whole, so that no
    // edge of them and no empty part of the area shows beside it.
    const ui::PictureBox& area = m.dictationElements.BackInputPicture();
    banner.Move(kBannerInset * d, kBannerInset * d);
    banner.SetWidth(std::max({text.Width() + kBannerPadding * d, Right(box) + kBannerInset * d - banner.Left(),
                              area.ScaleWidth() - kBannerInset * d - banner.Left()}));
    const double inset = text.Left();
    banner.SetHeight(std::max({text.Height() + 2 * inset, Bottom(box) + kBannerInset * d - banner.Top(),
                               area.ScaleHeight() - kBannerInset * d - banner.Top()}));
    m.dictationElements.BackSenDoneText().SetTop((banner.Height() - text.Height()) / 2);
    ui::Guarded([&] {
        m.tabs.BackSenDoneBorder().SetWidth(banner.Width());
        m.tabs.BackSenDoneBorder().SetHeight(banner.Height());
    });
}

}  // namespace dictation
