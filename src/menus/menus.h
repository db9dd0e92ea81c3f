#pragma once
// The popup-menu subsystem's procedures of the main window.
namespace app {
class MainForm;
}

namespace menus {

class Menus {
public:
    explicit Menus(app::MainForm& form) : m(form) {}
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    // Start-up, before the saved settings are applied: loads the menu window and clears
    // the ticks its menus carry at creation, leaving every speed menu on normal speed.
    void mlt();

private:
    app::MainForm& m;
};

}  // namespace menus
