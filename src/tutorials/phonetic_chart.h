#pragma once
// The phonetic chart "音标教程" (Form19): 48 click areas over the chart's picture, each
// playing the recording of its sound through the word player of the engine in force.
#include "app/dialog_frame.h"
#include "ui/button.h"
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shapes.h"

namespace app {
class MainForm;
}

namespace tutorials {

class Form19 : public ui::Form {
public:
    Form19(ui::Environment& env, app::MainForm& main);

    void Form_Load();
    // Any button: the marker frames the pressed cell while the button is held.
    void Image1_MouseDown(int index);
    void Image1_MouseUp(int index);
    void Image1_Click(int index);

    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::Button& ExitCommand = Add<ui::Button>("ExitCommand");
    ui::ControlArray<ui::Image> Image1{*this, "Image1"};
    ui::Shape& Shape1 = Add<ui::Shape>("Shape1");

private:
    void PlaceCells();

    app::MainForm& m;
    app::DialogFrame frame_;
};

}  // namespace tutorials
