/*
 * Shows the model's push buttons, option buttons and check boxes as Qt widgets through one class
 * template. State flows one way, from model to widget: a changed property leads to Sync,
 * specialised per kind, which copies the caption and state across. No widget signal is connected
 * here, so a click has to reach the model by another way.
 */
#include "qt/native_view_kinds.h"

#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

#include "qt/drawing.h"
#include "qt/view_support.h"
#include "ui/button.h"
#include "ui/choice.h"

namespace qt {
namespace {

template <class W, class Model>
class ButtonLikeView final : public ControlView {
public:
    ButtonLikeView(Model& model, QWidget* parent) : model_(model) {
        widget_ = new W(parent);
        widget_->setFocusPolicy(Qt::StrongFocus);
    }
    QWidget* Widget() override { return widget_; }
    // Qt's own click handling would toggle the widget by itself and let it drift from the model.
    bool ConsumesMouse() const override { return true; }
    void Sync(ui::Prop p) override;

private:
    Model& model_;
    ::QAbstractButton* widget_;
};

template <>
void ButtonLikeView<QPushButton, ui::Button>::Sync(ui::Prop p) {
    widget_->setText(QText(model_.Caption()));
    // Caption and pressed look are copied whatever property changed; the picture waits for its own
    // change or a new size.
    widget_->setDown(model_.IsPressed());
    // A button may show a picture only: its face is the picture, filling the button.
    if (p == ui::Prop::Picture || p == ui::Prop::Geometry) {
        const QPixmap& face = PictureFor(model_.Picture());
        // A null pixmap gives an empty icon, which takes away a picture shown before.
        widget_->setIcon(face.isNull() ? QIcon() : QIcon(face));
        widget_->setIconSize(widget_->size());
    }
}
template <>
void ButtonLikeView<QRadioButton, ui::OptionButton>::Sync(ui::Prop) {
    widget_->setText(QText(model_.Caption()));
    // Qt would otherwise uncheck sibling options by itself and refuse to uncheck the current one,
    // so this comes before setChecked.
    static_cast<QRadioButton*>(widget_)->setAutoExclusive(false);
    widget_->setChecked(model_.Value());
}
template <>
void ButtonLikeView<QCheckBox, ui::CheckBox>::Sync(ui::Prop) {
    widget_->setText(QText(model_.Caption()));
    auto* box = static_cast<QCheckBox*>(widget_);
    box->setTristate(true);
    // A value that is neither Checked nor Grayed shows as unchecked.
    box->setCheckState(model_.Value() == ui::check::Checked  ? Qt::Checked
                       : model_.Value() == ui::check::Grayed ? Qt::PartiallyChecked
                                                             : Qt::Unchecked);
}

}  // namespace

std::unique_ptr<ControlView> MakeButtonView(ui::Button& button, QWidget* parent) {
    return std::make_unique<ButtonLikeView<QPushButton, ui::Button>>(button, parent);
}

std::unique_ptr<ControlView> MakeOptionView(ui::OptionButton& option, QWidget* parent) {
    return std::make_unique<ButtonLikeView<QRadioButton, ui::OptionButton>>(option, parent);
}

std::unique_ptr<ControlView> MakeCheckBoxView(ui::CheckBox& box, QWidget* parent) {
    return std::make_unique<ButtonLikeView<QCheckBox, ui::CheckBox>>(box, parent);
}

}  // namespace qt
