#pragma once
// A main window for the single-owner check: the script must find every variable below.
#include <string>

namespace app {

class MainForm : public MainControls {
public:
    ui::Environment& env;   // a reference: not a variable
    void Load() {}          // a function with a body, followed by a variable
    int Shared = 0, Solo = f(1, 2);
    std::string Listed = "a, b";  // on the exception list, used by one folder
    double Unused = 0;
    bool AppOnly = false;
    alpha::Alpha& alpha;    // a subsystem: not a variable
};

}  // namespace app
