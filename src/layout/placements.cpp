// Four small placements that follow the window's width or a control whose width follows
// its content: the video sentence strip, the option strip, the test progress row and the
// full-text settings icon.
#include "app/controls/lesson_texts.h"
#include "app/controls/tabs.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "dictation/dictation_elements.h"
#include "dictation/test_progress_controls.h"
#include "layout/layout.h"
#include "layout/layout_elements.h"
#include "ui/guarded.h"
#include "video/video_elements.h"
#include "video/video_output_controls.h"

namespace layout {

namespace {

constexpr int kFullTextIcon = 4;      // Image10
constexpr int kTranslationFrame = 9;  // ModeShape

double Right(const ui::Control& c) { return c.Left() + c.Width(); }

}  // namespace

// Lays the strip out left to right from anchor 0: each segment is placed from the one before it,
// so the loop has to run in ascending order.
void Inside::SetPos() {
    const double dpi = m.DpiRatio;
    const ui::PictureBox& video = m.videoOutputs.Picture8;
    const int n = m.AllSenCount;
    ui::Label& anchor = m.lessonTexts.Label3[0];
    // Without sentences the anchor keeps the width segment 1 of a later lesson starts from.
    if (n >= 1) {
        // Set before the loop, because every segment copies its top from the one before and so
        // from this anchor.
        anchor.SetTop(video.Top() + video.Height());
        ui::Guarded([&] {
            for (int i = 1; i <= n; ++i) {
                ui::Label& segment = m.lessonTexts.Label3[i];
                const ui::Label& previous = m.lessonTexts.Label3[i - 1];
                // The extra 15 is taken back by the next line's overlap, so segments start one
                // n-th of the video apart: at ratio 1, a width of 6000 and 4 sentences give
                // segments 1515 wide, 1500 apart.
                segment.SetWidth(video.Width() / n + 15 * dpi);
                segment.SetLeft(Right(previous) - 15 * dpi);
                segment.SetTop(previous.Top());
                segment.SetVisible(true);
            }
            ui::Label& last = m.lessonTexts.Label3[n];
            // The last segment is stretched or cut to end at the video's right edge; if it already
            // starts beyond that edge, it keeps its width.
            const float end = float(video.Left() + video.Width() - last.Left());
            if (end >= 0) last.SetWidth(end);
        });
    }
    ui::Guarded(
        [&] { m.Picture7.LoadIfMissing(video::VideoElements::kVideoSenTipPicture).SetTop(anchor.Top() + 230 * dpi); });
}

void Inside::SetOptionPicture() {
    const double dpi = m.DpiRatio;
    ui::PictureBox& strip = m.Picture7.LoadIfMissing(layout::LayoutElements::kOptionPicture);
    strip.SetWidth(1170 * dpi);
    // Needs the width set above: the strip's right edge stays 1830 scaled units short of the
    // window's.
    strip.SetLeft(m.Width() - strip.Width() - 1830 * dpi);
    m.windowLayout.MiniLabel.SetCaption("迷你");
}

void Inside::SetProgressPos() {
    const double dpi = m.DpiRatio;
    const double countEnd = Right(m.dictationElements.WriteProgressLabel());
    m.windowLayout.ProgressImage.SetLeft(countEnd + 150 * dpi);
    m.testProgress.ProgressPicture.SetLeft(countEnd + 180 * dpi);
    ui::PictureBox& row = m.Picture7.LoadIfMissing(dictation::DictationElements::kTestProgressPicture);
    // The row ends 390 past the picture just moved, so a wider count widens the row; its left is
    // then derived from that new width, keeping the right margin at 180.
    row.SetWidth(Right(m.testProgress.ProgressPicture) + 390 * dpi);
    row.SetLeft(m.Width() - row.Width() - 180 * dpi);
    PlaceWriteRowLinks();
}

void Inside::SetAllOptionPos() {
    const ui::Shape& frame = m.tabs.ModeShape.LoadIfMissing(kTranslationFrame);
    m.windowLayout.Image10.LoadIfMissing(kFullTextIcon).SetLeft(Right(frame) - 685 * m.DpiRatio);
}

}  // namespace layout
