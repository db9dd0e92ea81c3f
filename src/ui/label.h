#pragma once
// A label. With AutoSize the size follows the caption as the form's TextMetrics
// measure it: without WordWrap the width and height fit the text; with WordWrap
// the width stays and the height grows to the wrapped lines.
#include "ui/control.h"

namespace ui {

class Label : public Control {
public:
    explicit Label(const ControlInit& init);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool b);
    ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment a);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool b);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    // Shows "&" literally instead of marking an access key.
    bool UseMnemonic() const { return useMnemonic_; }
    void SetUseMnemonic(bool b) { useMnemonic_ = b; }

    void CopyPropertiesFrom(const Control& other) override;

protected:
    void OnTextChanged() override { Fit(); }
    void OnFontChanged() override { Fit(); }

private:
    void Fit();
    ui::Alignment alignment_ = ui::Alignment::Left;
    int borderStyle_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    bool useMnemonic_ = true;
};

}  // namespace ui
