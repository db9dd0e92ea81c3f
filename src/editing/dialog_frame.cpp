#include "editing/dialog_frame.h"

#include "app/main_controls.h"
#include "app/startup_rules.h"
#include "editing/picture_size.h"
#include "ui/guarded.h"
#include "ui/shapes.h"

namespace editing {
namespace {

constexpr int kTitleIcon = 24, kTitleLabel = 111;
constexpr double kIconSize = 240, kCloseWidth = 645, kCloseHeight = 315;

// Single precision, as the factor itself is: 9630 twips at 0.8 give exactly 7704.
double Scaled(double v, float k) { return static_cast<double>(static_cast<float>(v) * k); }

bool IsFontGroup(const ui::Control& c, ScalingRule rule) {
    if (rule == ScalingRule::TypeBased)
        return c.kind() == ui::Kind::Button || c.kind() == ui::Kind::RichTextBox || c.kind() == ui::Kind::TreeView;
    return c.Name().starts_with("Command") || c.Name().starts_with("RichTextBox");
}

bool IsLine(const ui::Control& c, ScalingRule rule) {
    if (c.kind() != ui::Kind::Line) return false;
    return rule == ScalingRule::TypeBased || c.Name().starts_with("Line");
}

bool IsNaturalSizeImage(const ui::Control& c, ScalingRule rule) {
    if (rule == ScalingRule::NameBasedAllImages) return c.kind() == ui::Kind::Image && c.Name().starts_with("Image");
    return c.kind() == ui::Kind::Image && !static_cast<const ui::Image&>(c).Stretch();
}

void ScaleLine(ui::Control& c, float k, ScalingRule rule) {
    auto& line = static_cast<ui::Line&>(c);
    ui::Guarded([&] {
        line.SetX1(Scaled(line.X1(), k));
        line.SetX2(Scaled(line.X2(), k));
        line.SetY1(Scaled(line.Y1(), k));
        line.SetY2(Scaled(line.Y2(), k));
    });
    if (rule == ScalingRule::TypeBased) line.ZOrder(0);
}

// The button control and the rich-text box draw their new font only once their caption
// is set again; a disabled one is enabled and disabled again for the same reason.
void RefreshFont(ui::Control& c) {
    const std::string caption = c.Caption();
    c.SetCaption(caption);
    if (!c.Enabled()) {
        c.SetEnabled(true);
        c.SetEnabled(false);
    }
}

void GiveImageItsPictureSize(ui::Image& image, double twipsPerPixel) {
    image.SetStretch(false);
    if (image.Picture().empty()) return;
    const auto size = PictureSize(image.Picture());
    if (!size) return;  // unreadable: the scaled size stays
    ui::Guarded([&] { image.Move(image.Left(), image.Top(), size->width * twipsPerPixel, size->height * twipsPerPixel); });
}

void ScaleControl(ui::Control& c, float k, ScalingRule rule, double twipsPerPixel) {
    if (c.kind() == ui::Kind::Timer || c.kind() == ui::Kind::Menu) return;
    if (IsLine(c, rule)) return ScaleLine(c, k, rule);
    if (c.kind() != ui::Kind::Line)
        ui::Guarded([&] { c.Move(Scaled(c.Left(), k), Scaled(c.Top(), k), Scaled(c.Width(), k), Scaled(c.Height(), k)); });
    ui::Guarded([&] { c.SetFontSize(Scaled(c.Font().Size, k)); });
    if (IsFontGroup(c, rule)) RefreshFont(c);
    if (IsNaturalSizeImage(c, rule)) GiveImageItsPictureSize(static_cast<ui::Image&>(c), twipsPerPixel);
}

}  // namespace

void ScaleWindowBy(ui::Form& window, float k, ScalingRule rule) {
    ui::Guarded([&] {
        window.Move(Scaled(window.Left(), k), Scaled(window.Top(), k), Scaled(window.Width(), k),
                    Scaled(window.Height(), k));
    });
    const double twipsPerPixel = window.Env().Desktop().TwipsPerPixel();
    for (const auto& owned : window.Controls()) ScaleControl(*owned, k, rule, twipsPerPixel);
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
    ui::Guarded([&] { dialog_.Move((desk.ScreenWidth() - dialog_.Width()) / 2, (desk.ScreenHeight() - dialog_.Height()) / 2); });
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
    BuildDialogTitle(icons.LoadIfMissing(kTitleIcon), labels.LoadIfMissing(kTitleLabel), caption, place);
    // The arrays' templates are not part of the dialog: shown, they would lie over the title.
    icons[0].SetVisible(false);
    labels[0].SetVisible(false);
}

void PlaceCloseButton(ui::Control& button, double left) {
    button.Move(left, 0, kCloseWidth, kCloseHeight);
    button.SetCaption(app::MainControls::kCloseButtonFace);
}

}  // namespace editing
