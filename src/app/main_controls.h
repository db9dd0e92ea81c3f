#pragma once
// The main window's controls. This core holds the arrays shared by every subsystem
// (Label1, IconImage, Text1, Picture7); each subsystem's named elements of them live with
// it (<folder>/*_elements.h, on app/shared_arrays.h), and every other control lives in the
// group of the panel or window that owns it: <folder>/*_controls.h when one subsystem alone
// uses it, else app/controls/. The roster (app/control_groups.def) names both kinds; the
// groups are made in the window's creation order, right after these arrays, so this file
// changes only when a group is added. Names and indices are the program's own. Element 0 of
// each array is its template (see ui/control_array.h).
//
// Add a control with a one-line member of its group, e.g.
//   ui::ControlArray<ui::Label> BasicLabel{window_, "BasicLabel"};
//   ui::Label& SenCountLabel = window_.Add<ui::Label>("SenCountLabel");
#include <memory>

// Only the kinds this core itself holds: a file includes each kind of control it uses.
#include "ui/containers.h"
#include "ui/control_array.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/text_box.h"

// The groups of the window's controls, declared from the one roster.
#define TAVRILO_GROUP(Namespace, Type, member) \
    namespace Namespace {                      \
    class Type;                                \
    }
#include "app/control_groups.def"
#undef TAVRILO_GROUP

namespace app {

class MainControls : public ui::Form {
public:
    explicit MainControls(ui::Environment& env);
    ~MainControls() override;

    // --- Arrays shared by several subsystems; each loads the elements it owns ---
    ui::ControlArray<ui::Label> Label1{*this, "Label1"};
    ui::ControlArray<ui::Image> IconImage{*this, "IconImage"};
    ui::ControlArray<ui::TextBox> Text1{*this, "Text1"};
    ui::ControlArray<ui::PictureBox> Picture7{*this, "Picture7"};

private:
    // Built after the shared arrays above, in the order of the references below.
    struct Groups;
    std::unique_ptr<Groups> groups_;

public:
    // The groups, in creation order (app/control_groups.def).
#define TAVRILO_GROUP(Namespace, Type, member) Namespace::Type& member;
#include "app/control_groups.def"
#undef TAVRILO_GROUP
};

}  // namespace app
