/*
 * Chooses the widget view for a control by its kind and leaves the building to that kind's maker.
 */
#include "qt/native_views.h"

#include "qt/native_view_kinds.h"
#include "ui/button.h"
#include "ui/choice.h"
#include "ui/lists.h"
#include "ui/range_controls.h"
#include "ui/rich_text_box.h"
#include "ui/text_box.h"
#include "ui/tree_view.h"

namespace qt {

// The switch on kind() is what justifies the unchecked static_casts: a kind must be reported only
// by objects of the matching class, and a new case must cast to the class its maker takes.
std::unique_ptr<ControlView> MakeNativeView(FormWindow& w, ui::Control& c, QWidget* parent) {
    switch (c.kind()) {
        case ui::Kind::TextBox: {
            auto& box = static_cast<ui::TextBox&>(c);
            // MultiLine is read once, as the view is made; this choice is not revisited here if it
            // changes later.
            return box.MultiLine() ? MakeMultiLineView(w, box, parent) : MakeLineEditView(w, box, parent);
        }
        case ui::Kind::RichTextBox: return MakeRichTextView(w, static_cast<ui::RichTextBox&>(c), parent);
        case ui::Kind::TreeView: return MakeTreeViewView(w, static_cast<ui::TreeView&>(c), parent);
        case ui::Kind::ListBox: return MakeListBoxView(w, static_cast<ui::ListBox&>(c), parent);
        case ui::Kind::ComboBox: return MakeComboBoxView(w, static_cast<ui::ComboBox&>(c), parent);
        case ui::Kind::Slider: return MakeSliderView(w, static_cast<ui::Slider&>(c), parent);
        case ui::Kind::ProgressBar: return MakeProgressBarView(static_cast<ui::ProgressBar&>(c), parent);
        case ui::Kind::Button: return MakeButtonView(static_cast<ui::Button&>(c), parent);
        case ui::Kind::OptionButton: return MakeOptionView(static_cast<ui::OptionButton&>(c), parent);
        case ui::Kind::CheckBox: return MakeCheckBoxView(static_cast<ui::CheckBox&>(c), parent);
        // Callers must test for null before using the view.
        default: return nullptr;
    }
}

}  // namespace qt
