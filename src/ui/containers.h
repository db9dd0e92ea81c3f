#pragma once
// PictureBox (a container that can also show a picture), Frame (a captioned
// container) and Image (a picture, optionally stretched). Child controls keep
// coordinates relative to their container.
#include "ui/control.h"

namespace ui {

class PictureBox : public Control {
public:
    explicit PictureBox(const ControlInit& init);
    bool IsContainer() const override { return true; }
    bool CanFocus() const override { return tabStop_; }

    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool b) { autoSize_ = b; }
    // Whether clicking gives the picture box the focus (it does by default).
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool b) { tabStop_ = b; }
    // The inside size (twips): the size less the border.
    double ScaleWidth() const;
    double ScaleHeight() const;

    void CopyPropertiesFrom(const Control& other) override;

private:
    double BorderTwips() const;

    int borderStyle_ = 1;
    bool autoSize_ = false;
    bool tabStop_ = true;
};

class Frame : public Control {
public:
    explicit Frame(const ControlInit& init);
    bool IsContainer() const override { return true; }
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    void CopyPropertiesFrom(const Control& other) override;

private:
    double BorderTwips() const;

    int borderStyle_ = 1;
};

class Image : public Control {
public:
    explicit Image(const ControlInit& init);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool b);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    void CopyPropertiesFrom(const Control& other) override;

private:
    int borderStyle_ = 0;
    bool stretch_ = false;
};

}  // namespace ui
