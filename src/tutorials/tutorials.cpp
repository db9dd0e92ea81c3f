#include "tutorials/tutorials.h"

#include "app/main_form.h"

namespace tutorials {

Tutorials::Tutorials(app::MainForm& form) : Form11(form.env), Form19(form.env), m(form) {}

}  // namespace tutorials
