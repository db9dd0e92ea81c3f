#pragma once
// The views of each kind of windowed control, one maker per kind (qt/*_view*.cpp).
#include <memory>

#include "qt/control_view.h"

class QWidget;

namespace ui {
class Button;
class CheckBox;
class ComboBox;
class ListBox;
class OptionButton;
class ProgressBar;
class RichTextBox;
class Slider;
class TextBox;
class TreeView;
}  // namespace ui

namespace qt {

class FormWindow;

// Text: a one-line box, a box of several lines, rich text (qt/line_edit_view.cpp, qt/document_views.cpp).
std::unique_ptr<ControlView> MakeLineEditView(FormWindow& w, ui::TextBox& box, QWidget* parent);
std::unique_ptr<ControlView> MakeMultiLineView(FormWindow& w, ui::TextBox& box, QWidget* parent);
std::unique_ptr<ControlView> MakeRichTextView(FormWindow& w, ui::RichTextBox& box, QWidget* parent);
// Trees and lists (qt/tree_view_view.cpp, qt/list_views.cpp).
std::unique_ptr<ControlView> MakeTreeViewView(FormWindow& w, ui::TreeView& tree, QWidget* parent);
std::unique_ptr<ControlView> MakeListBoxView(FormWindow& w, ui::ListBox& list, QWidget* parent);
std::unique_ptr<ControlView> MakeComboBoxView(FormWindow& w, ui::ComboBox& combo, QWidget* parent);
// Ranges (qt/range_views.cpp).
std::unique_ptr<ControlView> MakeSliderView(FormWindow& w, ui::Slider& slider, QWidget* parent);
std::unique_ptr<ControlView> MakeProgressBarView(ui::ProgressBar& bar, QWidget* parent);
// Buttons, options and check boxes (qt/button_views.cpp).
std::unique_ptr<ControlView> MakeButtonView(ui::Button& button, QWidget* parent);
std::unique_ptr<ControlView> MakeOptionView(ui::OptionButton& option, QWidget* parent);
std::unique_ptr<ControlView> MakeCheckBoxView(ui::CheckBox& box, QWidget* parent);

}  // namespace qt
