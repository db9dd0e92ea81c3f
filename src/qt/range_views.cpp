/*
 * Shows the model's sliders and progress bars on native Qt widgets. A slider works both ways: Sync
 * copies the model into the widget, and the widget's signals carry the learner's changes back
 * through RunFromWidget. A progress bar only follows its model.
 */
#include "qt/native_view_kinds.h"

#include <QProgressBar>
#include <QSlider>

#include "qt/form_window.h"
#include "qt/view_support.h"
#include "ui/range_controls.h"

namespace qt {
namespace {

class SliderView final : public ControlView {
public:
    SliderView(FormWindow& w, ui::Slider& slider, QWidget* parent) : w_(w), slider_(slider) {
        widget_ = new QSlider(parent);
        QObject::connect(widget_, &QSlider::sliderMoved, widget_, [this](int) {
            if (!syncing_) RunFromWidget(w_, [&] { slider_.RaiseScroll(); });
        });
        QObject::connect(widget_, &QSlider::valueChanged, widget_, [this](int v) {
            if (!syncing_ && v != slider_.Value()) RunFromWidget(w_, [&] { slider_.SetValue(v); });
        });
    }
    QWidget* Widget() override { return widget_; }
    void Sync(ui::Prop p) override {
        // setRange pulls the widget's value into the new range and signals it: a slider at 80
        // given a maximum of 50 reports 50, which without this flag would be written over the
        // model's value. The range goes before the value because setValue clamps to the range in
        // force.
        syncing_ = true;
        widget_->setOrientation(slider_.Orientation() == 1 ? Qt::Vertical : Qt::Horizontal);
        widget_->setRange(slider_.Min(), slider_.Max());
        widget_->setValue(slider_.Value());
        widget_->setSingleStep(slider_.SmallChange());
        widget_->setPageStep(slider_.LargeChange());
        widget_->setTickInterval(slider_.TickFrequency());
        widget_->setTickPosition(QSlider::TicksBelow);
        syncing_ = false;
    }

private:
    FormWindow& w_;
    ui::Slider& slider_;
    QSlider* widget_;
    bool syncing_ = false;
};

class ProgressBarView final : public ControlView {
public:
    ProgressBarView(ui::ProgressBar& bar, QWidget* parent) : bar_(bar) {
        widget_ = new QProgressBar(parent);
        widget_->setTextVisible(false);
        widget_->setRange(0, kSteps);
    }
    QWidget* Widget() override { return widget_; }
    void Sync(ui::Prop) override {
        const double span = bar_.Max() - bar_.Min();
        // QProgressBar counts in whole numbers, so the value is shown as a share of kSteps,
        // rounded to the nearest: 2 on a range of 0 to 3 gives 6667. An empty or reversed range
        // shows an empty bar instead of dividing by zero.
        const double part = span > 0 ? (bar_.Value() - bar_.Min()) / span : 0;
        widget_->setValue(int(part * kSteps + 0.5));
    }

private:
    static constexpr int kSteps = 10000;
    ui::ProgressBar& bar_;
    QProgressBar* widget_;
};

}  // namespace

std::unique_ptr<ControlView> MakeSliderView(FormWindow& w, ui::Slider& slider, QWidget* parent) {
    return std::make_unique<SliderView>(w, slider, parent);
}

std::unique_ptr<ControlView> MakeProgressBarView(ui::ProgressBar& bar, QWidget* parent) {
    return std::make_unique<ProgressBarView>(bar, parent);
}

}  // namespace qt
