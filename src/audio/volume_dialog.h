#pragma once
// The volume dialog "音量调节": automatic volume by course or the learner's own sentence
// and word volumes on two sliders. It works on TM15 to TM17 and the two media players.
#include "app/dialog_frame.h"
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/range_controls.h"

namespace app {
class MainForm;
}

namespace audio {

class VolumeDialog : public ui::Form {
public:
    VolumeDialog(ui::Environment& env, app::MainForm& main);

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::OptionButton& Option1 = Add<ui::OptionButton>("Option1");
    ui::OptionButton& Option2 = Add<ui::OptionButton>("Option2");
    ui::Slider& Slider1 = Add<ui::Slider>("Slider1");
    ui::Slider& Slider2 = Add<ui::Slider>("Slider2");
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");

    void Form_Load();
    void Option1_MouseUp();
    void Option2_MouseUp();
    void Slider1_Scroll();
    void Slider2_Scroll();

private:
    void Build();
    void SlidersToPlayers();

    app::MainForm& m;
    app::DialogFrame frame_;
};

}  // namespace audio
