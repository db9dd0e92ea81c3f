#pragma once
// The full text's word labels (element 0 the template that carries the full-text font), for
// the subsystems that read or restyle the words without the panel's group
// (reading/full_text_word_controls.h).
#include "ui/control_array.h"
#include "ui/label.h"

namespace app {
class MainControls;
}

namespace reading {

ui::ControlArray<ui::Label>& FullTextWordLabels(app::MainControls& m);
const ui::ControlArray<ui::Label>& FullTextWordLabels(const app::MainControls& m);

}  // namespace reading
