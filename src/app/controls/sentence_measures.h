#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "app/main_controls.h"
#include "presenter/presenter_elements.h"
#include "ui/label.h"

namespace app {

class SentenceMeasureControls {
    MainControls& window_;

public:
    explicit SentenceMeasureControls(MainControls& window) : window_(window) {}
    SentenceMeasureControls(const SentenceMeasureControls&) = delete;
    SentenceMeasureControls& operator=(const SentenceMeasureControls&) = delete;

    // Hidden labels in the sentence fonts, loaded here in the window's order: their Height is
    // one line of English or Chinese, which the fonts, the presenter and the layout measure by.
    ui::Label& SenEnglishMeasureLabel =
        window_.Label1.LoadIfMissing(presenter::PresenterElements::kSenEnglishMeasureLabel);
    ui::Label& SenChineseMeasureLabel =
        window_.Label1.LoadIfMissing(presenter::PresenterElements::kSenChineseMeasureLabel);
};

}  // namespace app
