/*
 * The constructor gives the word tip's controls their unscaled places and fonts, and the load step
 * scales the window at most once. Image1 is fitted to the window again on resize, so the click
 * surface follows the width a caller sets.
 */
#include "dictionary/word_tip_form.h"

#include "app/dialog_frame.h"

namespace dictionary {

Form3::Form3(ui::Environment& env) : ui::Form(env, "Form3") {
    SetBorderStyle(0);
    SetShowInTaskbar(false);
    SetShowsWithoutActivating(true);
    SetBackColor(ui::color::InfoBackground);
    Move(Left(), Top(), 8265, 390);
    Shape1.Move(0, 0, 8265, 390);
    Shape1.SetBorderColor(ui::RGB(64, 64, 64));
    const struct {
        ui::Label& label;
        double left, top;
        ui::Font font;
    } labels[] = {
        {Label1, 135, 45, {"Times New Roman", 12}},
        {Label2, 930, 75, {"pron", 9.75, true}},
        {Label3, 1800, 105, {"新宋体", 9}},
    };
    for (const auto& l : labels) {
        l.label.Move(l.left, l.top);
        l.label.SetAutoSize(true);
        l.label.SetBackStyle(ui::Transparent);
        l.label.SetFont(l.font);
        l.label.SetVisible(true);
    }
    Image1.Move(0, 0, Width(), Height());
    Image1.SetStretch(true);
    Image1.SetMousePointer(ui::kHandPointer);
    Image1.SetVisible(true);
    // In front of the labels and the frame, so that clicks on them land on Image1.
    Image1.ZOrder(0);
    OnResize = [this] { Form_Resize(); };
}

void Form3::Form_Load(float dpiRatio) {
    SetTopMost(true);
    Label1.SetFontName("Times New Roman");
    // The flag outlives a reload: scaling works on the current sizes, so a second pass at 1.5
    // would leave them 2.25 times as large.
    if (dpiRatio == 1.0f || scaled_) return;
    scaled_ = true;
    app::ScaleWindowBy(*this, dpiRatio, app::ScalingRule::TypeBased);
    // The window's own scaling already fitted the surface to it; the pass over the controls
    // then scaled the surface a second time.
    Form_Resize();
}

void Form3::Form_Resize() { Image1.Move(0, 0, Width(), Height()); }

}  // namespace dictionary
