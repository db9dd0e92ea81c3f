#pragma once
// The subtitle overlay of video lessons: one label per word of the current sentence
// (laid out by the presenter on one line, placed by the subtitle layout) and the
// Chinese line under them.
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"

namespace video {

class Form15 : public ui::Form {
public:
    explicit Form15(ui::Environment& env) : ui::Form(env, "Form15") {}

    ui::ControlArray<ui::Label> Label1{*this, "Label1"};  // subtitle words
    ui::Label& Label2 = Add<ui::Label>("Label2");         // the Chinese line
};

}  // namespace video
