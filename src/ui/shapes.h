#pragma once
// Shape and Line: drawn only; the mouse passes through them.
#include "ui/control.h"

namespace ui {

// What Shape and Line share: the outline's colour, style (0 to 6) and width (1 to 8192).
class Outlined : public Control {
public:
    long BorderColor() const { return borderColor_; }
    void SetBorderColor(long c);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int s);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int w);

    void CopyPropertiesFrom(const Control& other) override;

protected:
    Outlined(const ControlInit& init, Kind kind) : Control(init, kind) {}

private:
    long borderColor_ = color::WindowText;
    int borderStyle_ = 1;
    int borderWidth_ = 1;
};

// Shape kinds: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle,
// 5 rounded square. FillStyle 0 solid, 1 transparent (the default).
class Shape : public Outlined {
public:
    explicit Shape(const ControlInit& init);
    bool TakesMouse() const override { return false; }

    int ShapeKind() const { return shape_; }
    void SetShapeKind(int s);
    long FillColor() const { return fillColor_; }
    void SetFillColor(long c);
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int s);

    void CopyPropertiesFrom(const Control& other) override;

private:
    long fillColor_ = color::Black;
    int shape_ = 0;
    int fillStyle_ = 1;
};

// A line from (X1, Y1) to (X2, Y2) in its container's coordinates.
class Line : public Outlined {
public:
    explicit Line(const ControlInit& init);
    bool TakesMouse() const override { return false; }

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void SetX1(double v);
    void SetY1(double v);
    void SetX2(double v);
    void SetY2(double v);

    void CopyPropertiesFrom(const Control& other) override;

private:
    void SetEnd(double& field, double v, const char* what);
    double x1_ = 0, y1_ = 0, x2_ = 1215, y2_ = 0;
};

}  // namespace ui
