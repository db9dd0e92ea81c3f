#pragma once
// Slider and ProgressBar: a Value between Min and Max. A value outside the
// range is refused, as the platform refuses it.
#include "ui/control.h"

namespace ui {

// Changing Value (from code or by the user) raises Change; dragging the thumb
// also raises Scroll.
class Slider : public Control {
public:
    explicit Slider(const ControlInit& init);
    bool CanFocus() const override { return true; }

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetValue(int v);
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int v) { smallChange_ = v; }
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int v) { largeChange_ = v; }
    int TickFrequency() const { return tickFrequency_; }
    void SetTickFrequency(int v);
    // 0 horizontal, 1 vertical.
    int Orientation() const { return orientation_; }
    void SetOrientation(int o);

    std::function<void()> Scroll;
    void RaiseScroll();

    void CopyPropertiesFrom(const Control& other) override;

private:
    int min_ = 0, max_ = 10, value_ = 0;
    int smallChange_ = 1, largeChange_ = 5, tickFrequency_ = 1, orientation_ = 0;
};

class ProgressBar : public Control {
public:
    explicit ProgressBar(const ControlInit& init);

    double Min() const { return min_; }
    double Max() const { return max_; }
    double Value() const { return value_; }
    void SetMin(double v);
    void SetMax(double v);
    void SetValue(double v);

    void CopyPropertiesFrom(const Control& other) override;

private:
    double min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace ui
