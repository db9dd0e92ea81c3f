// The window the learner sees after start-up while the full window layout is missing:
// the tab strip along the top, the course tree on the left under it and every mode
// panel over one area to its right (the mode switch shows one of them). The full-text
// panel holds its page; the others hold their input box and, in the exercises, the help link.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "layout/layout.h"
#include "modes/mode_table.h"
#include "reading/reading.h"

namespace layout {

namespace {

// Design sizes of the normal window and its left column, in twips at 96 dpi.
constexpr double kNormalWidth = 12255, kNormalHeight = 9115;
constexpr double kMargin = 105, kTreeWidth = 2955, kPageLeft = 3110, kTitleHeight = 360;
constexpr double kButtonWidth = 900, kButtonHeight = 330;
constexpr double kTabStripHeight = 1680;  // the height of the picture at the strip's right end
constexpr double kHelpLinkWidth = 600;
constexpr double kSinkSize = 15;          // the keyboard sinks take the keys, not the eye
// Until the window has its picture, a dark back under the tab strip shows the tabs' white captions.
constexpr long kWindowBack = ui::RGB(40, 62, 96);

bool IsModePanel(const ui::Control& c, app::MainForm& m) {
    for (const modes::ModeRow& row : modes::Rows())
        if (row.panel(m) == &c) return true;
    return false;
}

bool IsOnTabStrip(const ui::Control& c, const app::MainForm& m) {
    const std::string_view name = c.Name();
    return name == "TabImage" || name == "TabCaptionLabel" || name == "ModeShape" || &c == &m.VideoTabCaption ||
           &c == &m.TitleIcon();
}

bool IsPlacedHere(const ui::Control& c, app::MainForm& m) {
    return &c == &m.TreeView1 || IsModePanel(c, m) || IsOnTabStrip(c, m) || &c == &m.ExitCommand;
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

    m.SetBackColor(kWindowBack);
    const double clientWidth = m.ScaleWidth(), clientHeight = m.ScaleHeight();
    const double margin = kMargin * r;
    const double top = kTabStripHeight * r;
    const double bottom = clientHeight - margin;
    m.TreeView1.Move(margin, top, kTreeWidth * r, std::max(0.0, bottom - top));
    m.TreeView1.SetVisible(true);

    const double pageLeft = kPageLeft * r;
    const double pageWidth = std::max(0.0, clientWidth - pageLeft - margin);
    const double panelHeight = std::max(0.0, bottom - top);
    for (const modes::ModeRow& row : modes::Rows()) {
        ui::PictureBox* panel = row.panel(m);
        if (!panel) continue;
        panel->Move(pageLeft, top, pageWidth, panelHeight);
        panel->SetBorderStyle(0);
        ui::Control* input = row.focus(m);
        if (!input || (input->Container() != &holder && input->Container() != nullptr)) continue;
        input->SetContainer(panel);
        if (input->kind() == ui::Kind::ComboBox) {
            input->Move(0, 0, kSinkSize * r, kSinkSize * r);
            input->ZOrder(1);
        } else {
            input->Move(margin, margin, std::max(0.0, pageWidth - 2 * margin), kButtonHeight * r);
        }
        input->SetVisible(true);
    }

    // The exercises' "更多" help links at the top right of their panels.
    const std::pair<int, ui::PictureBox*> helpLinks[] = {
        {app::MainControls::kMoreHelpLabels[0], &m.WriteWordModePicture},
        {app::MainControls::kMoreHelpLabels[1], &m.CurrentWordModePicture},
        {app::MainControls::kMoreHelpLabels[2], &m.BackModePicture},
        {app::MainControls::kMoreHelpLabels[3], &m.WriteModePicture}};
    for (auto [index, panel] : helpLinks) {
        if (!m.Label1.Exists(index)) continue;
        ui::Label& link = m.Label1[index];
        link.SetContainer(panel);
        link.Move(std::max(0.0, pageWidth - margin - kHelpLinkWidth * r), margin + kButtonHeight * r + margin,
                  kHelpLinkWidth * r, kTitleHeight * r);
        link.SetVisible(true);
    }

    // The full-text panel: the lesson's title, its page and the lesson buttons.
    ui::PictureBox& all = m.AllWordModePicture;
    for (ui::Control* c : {static_cast<ui::Control*>(&m.AllLessonTitleLabel),
                           static_cast<ui::Control*>(&m.AllWordTextPicture),
                           static_cast<ui::Control*>(&m.BackLessonCommand),
                           static_cast<ui::Control*>(&m.NextLessonCommand)})
        c->SetContainer(&all);
    m.AllLessonTitleLabel.Move(0, 0, pageWidth, kTitleHeight * r);
    m.AllLessonTitleLabel.SetVisible(true);
    const double buttonsTop = panelHeight - kButtonHeight * r;
    const double pageTop = kTitleHeight * r;
    m.AllWordTextPicture.Move(0, pageTop, pageWidth, std::max(0.0, buttonsTop - margin - pageTop));
    m.AllWordTextPicture.SetVisible(true);
    if (m.BackLessonCommand.Caption().empty()) m.BackLessonCommand.SetCaption("上一课");
    if (m.NextLessonCommand.Caption().empty()) m.NextLessonCommand.SetCaption("下一课");
    const double buttonWidth = kButtonWidth * r;
    m.NextLessonCommand.Move(pageWidth - buttonWidth, buttonsTop, buttonWidth, kButtonHeight * r);
    m.BackLessonCommand.Move(m.NextLessonCommand.Left() - margin - buttonWidth, buttonsTop, buttonWidth,
                             kButtonHeight * r);

    // The way out of the borderless window, at its top right corner.
    if (m.ExitCommand.Caption().empty()) m.ExitCommand.SetCaption("退出");
    m.ExitCommand.Move(clientWidth - buttonWidth, 0, buttonWidth, kButtonHeight * r);
    m.ExitCommand.SetVisible(true);
    m.ExitCommand.ZOrder(0);

    m.AllWordMainPicture.SetContainer(&m.AllWordTextPicture);
    m.AllWordMainPicture.SetBorderStyle(0);
    m.AllWordMainPicture.Move(0, 0, std::max(0.0, pageWidth - 300 * r));
    m.AllWordMainPicture.SetVisible(true);
    m.reading.SetEnglishMode();
}

}  // namespace layout
