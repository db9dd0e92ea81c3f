#pragma once
// The inside of the popup-menu subsystem of the main window: the settings icons' menus and
// the window that owns the title bar's menus, for the subsystem's own files and tests. Other
// subsystems call it through menus/face.h.
#include "menus/face.h"
#include "menus/form4.h"

namespace menus {

class Inside final : public Menus {
public:
    explicit Inside(app::MainForm& form);

    // The face's procedures.
    void BindHandlers() override;
    void ResetMenuTicks() override;
    void RegLabel_MouseDown(int button, int shift, double x, double y) override;
    void RegLabel_MouseUp(int button, int shift, double x, double y) override;

    // The settings icon of panel `index` (0 to 9) pops that mode's settings menu up at the
    // mouse pointer; the full-text menu's key-sentence item first says what it will do.
    void Image10_Click(int index);

private:
    app::MainForm& m;
    // What the face's Form4 refers to.
    menus::Form4 moreMenus_;
};

// The inside of `menus`, which MakeMenus built (for the subsystem's own tests).
inline Inside& InsideOf(Menus& menus) { return static_cast<Inside&>(menus); }

}  // namespace menus
