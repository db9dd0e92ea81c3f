#include "app/dialog_frame.h"

#include "app/panel_design.h"
#include "app/picture_size.h"
#include "app/startup_rules.h"
#include "audio/audio_elements.h"
#include "layout/window_rect.h"
#include "ui/guarded.h"

namespace app {
namespace {

constexpr int kTitleIcon = 24, kTitleLabel = 111;
constexpr double kIconSize = 240, kCloseWidth = 645;
// The title band along the top of the dialogs' background pictures.
constexpr double kDialogTitleHeight = 450;

}  // namespace

// The dialogs read a picture's size from its file's header.
void ScaleWindowBy(ui::Form& window, float k, ScalingRule rule) {
    const auto headerSize = [](const std::string& picture) -> std::optional<ui::Point> {
        const auto size = PictureSize(picture);
        if (!size) return std::nullopt;
        return ui::Point{double(size->width), double(size->height)};
    };
    layout::ScaleWindowBy(window, k, {rule, true, headerSize});
}

DialogFrame::DialogFrame(ui::Form& dialog, const base::ProgramFolder& folder, const FrameDesign& design)
    : dialog_(dialog), folder_(folder), design_(design) {
    dialog.SetBorderStyle(0);
    dialog.SetShowInTaskbar(false);
    dialog.Move(dialog.Left(), dialog.Top(), design.width, design.height);
    // Any button sets the origin; only the left button alone drags.
    dialog.MouseDown = [this](int, int, double x, double y) { dragX_ = x, dragY_ = y; };
    dialog.MouseMove = [this](int button, int, double x, double y) {
        if (button == 1) dialog_.Move(dialog_.Left() - dragX_ + x, dialog_.Top() - dragY_ + y);
    };
}

void DialogFrame::LoadPicture() {
    if (*design_.picture == '\0') return;
    const auto file = folder_.Resolve(design_.picture);
    std::error_code ec;
    dialog_.SetPicture(std::filesystem::is_regular_file(file, ec) ? file.string() : "");
}

bool DialogFrame::ScaleForScreen() {
    const int dpi = dialog_.Env().Desktop().Dpi();
    if (dpi <= 0 || dpi == 96) return false;
    const float k = app::DpiRatioFor(dpi);  // the same factor as the main window's
    if (k == 1.0f) return false;
    // A dialog kept across openings keeps its scaled geometry when it unloads: scaled once.
    if (factor_ != 1.0f) {
        dialog_.Show();
        return true;
    }
    factor_ = k;
    ScaleWindowBy(dialog_, k, design_.rule);
    dialog_.Show();
    return true;
}

void DialogFrame::CentreOnScreen() {
    const ui::Services& desk = dialog_.Env().Desktop();
    ui::Guarded([&] {
        dialog_.Move((desk.ScreenWidth() - dialog_.Width()) / 2, (desk.ScreenHeight() - dialog_.Height()) / 2);
    });
}

void MoveInsideWorkArea(ui::Form& dialog, double left, double top) {
    const ui::Services& desk = dialog.Env().Desktop();
    const ui::Rect area = desk.WorkArea();
    layout::WindowRect r{left, top, dialog.Width(), dialog.Height()};
    // A display that tells no size or resolution leaves the place as asked.
    if (desk.Dpi() > 0 && area.Width > 0 && area.Height > 0) {
        const double t = desk.TwipsPerPixel();
        r = layout::KeptInside(r, {area.Left * t, area.Top * t, area.Width * t, area.Height * t});
    }
    dialog.Move(r.left, r.top);
}

void BuildDialogTitle(ui::Image& icon, ui::Label& title, const char* caption, TitlePlace place) {
    icon.Move(place.iconLeft, place.iconTop, kIconSize, kIconSize);
    icon.SetVisible(true);
    title.Move(place.labelLeft, place.labelTop);
    title.SetCaption(caption);
    title.SetForeColor(ui::color::White);
    title.SetBackStyle(0);
    title.SetFontBold(true);
    title.SetAutoSize(true);  // sized by its bold caption, so nothing of it is cut
    title.SetVisible(true);
}

void BuildDialogTitle(ui::ControlArray<ui::Image>& icons, ui::ControlArray<ui::Label>& labels, const char* caption,
                      TitlePlace place) {
    // Made one after the other: as arguments of one call their order would be the compiler's.
    ui::Image& icon = icons.LoadIfMissing(kTitleIcon);
    ui::Label& title = labels.LoadIfMissing(kTitleLabel);
    BuildDialogTitle(icon, title, caption, place);
    // The arrays' templates are not part of the dialog: shown, they would lie over the title.
    icons[0].SetVisible(false);
    labels[0].SetVisible(false);
}

void PlaceCloseButton(ui::Control& button, double left) {
    app::PlaceInTitleStrip(button, left, kCloseWidth, kDialogTitleHeight);
    button.SetCaption(audio::AudioElements::kCloseButtonFace);
}

}  // namespace app
