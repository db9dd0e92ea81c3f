// The window the learner sees after start-up while the full window layout is missing:
// the course tree on the left and the full-text page of the lesson to its right.
#include <algorithm>
#include <cmath>

#include "app/main_form.h"
#include "layout/layout.h"
#include "reading/reading.h"

namespace layout {

namespace {

// Design sizes of the normal window and its left column, in twips at 96 dpi.
constexpr double kNormalWidth = 12255, kNormalHeight = 9115;
constexpr double kMargin = 105, kTreeWidth = 2955, kPageLeft = 3110, kTitleHeight = 360;
constexpr double kButtonWidth = 900, kButtonHeight = 330;

bool IsPlacedHere(const ui::Control& c, const app::MainForm& m) {
    return &c == &m.TreeView1 || &c == &m.AllWordTextPicture || &c == &m.AllLessonTitleLabel ||
           &c == &m.BackLessonCommand || &c == &m.NextLessonCommand;
}

}  // namespace

void Layout::PlaceStartWindow() {
    const double r = m.DpiRatio;
    ui::Services& desktop = m.env.Desktop();
    const ui::Rect work = desktop.WorkArea();
    const double tpp = desktop.TwipsPerPixel();
    const double workWidth = work.Width * tpp, workHeight = work.Height * tpp;
    const double width = workWidth > 0 ? std::min(kNormalWidth * r, workWidth) : kNormalWidth * r;
    const double height = workHeight > 0 ? std::min(kNormalHeight * r, workHeight) : kNormalHeight * r;
    m.Move(work.Left * tpp + std::max(0.0, (workWidth - width) / 2),
           work.Top * tpp + std::max(0.0, (workHeight - height) / 2), width, height);

    // Controls no layout has placed yet would pile up in the top left corner: they wait
    // on the hidden translation page, where the program may still show and hide them.
    ui::PictureBox& holder = m.TextPicture;
    holder.SetVisible(false);
    for (const auto& control : m.Controls()) {
        ui::Control& c = *control;
        if (c.Container() == nullptr && &c != &holder && !IsPlacedHere(c, m) && c.kind() != ui::Kind::Timer &&
            c.kind() != ui::Kind::Menu) {
            c.SetContainer(&holder);
        }
    }

    const double clientWidth = m.ScaleWidth(), clientHeight = m.ScaleHeight();
    const double margin = kMargin * r;
    const double top = margin + kTitleHeight * r;
    const double bottom = clientHeight - margin;
    m.TreeView1.Move(margin, margin, kTreeWidth * r, std::max(0.0, bottom - margin));
    m.TreeView1.SetVisible(true);

    const double pageLeft = kPageLeft * r;
    const double pageWidth = std::max(0.0, clientWidth - pageLeft - margin);
    m.AllLessonTitleLabel.Move(pageLeft, margin, pageWidth, kTitleHeight * r);
    m.AllLessonTitleLabel.SetVisible(true);

    const double buttonsTop = bottom - kButtonHeight * r;
    m.AllWordTextPicture.Move(pageLeft, top, pageWidth, std::max(0.0, buttonsTop - margin - top));
    m.AllWordTextPicture.SetVisible(true);
    if (m.BackLessonCommand.Caption().empty()) m.BackLessonCommand.SetCaption("上一课");
    if (m.NextLessonCommand.Caption().empty()) m.NextLessonCommand.SetCaption("下一课");
    const double buttonWidth = kButtonWidth * r;
    m.NextLessonCommand.Move(pageLeft + pageWidth - buttonWidth, buttonsTop, buttonWidth, kButtonHeight * r);
    m.BackLessonCommand.Move(m.NextLessonCommand.Left() - margin - buttonWidth, buttonsTop, buttonWidth,
                             kButtonHeight * r);
    m.BackLessonCommand.SetVisible(true);
    m.NextLessonCommand.SetVisible(true);

    m.AllWordMainPicture.SetContainer(&m.AllWordTextPicture);
    m.AllWordMainPicture.SetBorderStyle(0);
    m.AllWordMainPicture.Move(0, 0, std::max(0.0, pageWidth - 300 * r));
    m.AllWordMainPicture.SetVisible(true);
    m.reading.SetEnglishMode();
}

}  // namespace layout
