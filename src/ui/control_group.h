#pragma once
// What every group of a form's controls shares: the form that makes them, and no copies,
// since its members are references into that form.
//
//   class WordRowControls : public ui::ControlGroup {
//   public:
//       using ControlGroup::ControlGroup;
//       ui::Label& Caption = window_.Add<ui::Label>("Caption");
//   };
#include "ui/form.h"

namespace ui {

class ControlGroup {
public:
    explicit ControlGroup(Form& window) : window_(window) {}
    ControlGroup(const ControlGroup&) = delete;
    ControlGroup& operator=(const ControlGroup&) = delete;

protected:
    ~ControlGroup() = default;
    Form& window_;
};

}  // namespace ui
