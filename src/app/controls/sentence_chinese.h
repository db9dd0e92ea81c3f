#pragma once
// One group of the main window's controls, made in its place in the window's order
// (app/main_controls.cpp); names and indices are the program's own.

#include "app/main_controls.h"
#include "ui/label.h"

namespace app {

class SentenceChineseControls {
    MainControls& window_;

public:
    explicit SentenceChineseControls(MainControls& window) : window_(window) {}
    SentenceChineseControls(const SentenceChineseControls&) = delete;
    SentenceChineseControls& operator=(const SentenceChineseControls&) = delete;

    // The current sentence's Chinese in the panels that show it as one label.
    ui::Label& SenChineseLabel = window_.Add<ui::Label>("SenChineseLabel");
    ui::Label& VoiceChineseTextLabel = window_.Add<ui::Label>("VoiceChineseTextLabel");
    ui::Label& MiniChineseTextLabel = window_.Add<ui::Label>("MiniChineseTextLabel");
    ui::Label& WriteWordChineseLabel = window_.Add<ui::Label>("WriteWordChineseLabel");
    ui::Label& ClickWordChineseLabel = window_.Add<ui::Label>("ClickWordChineseLabel");

    ui::Label& SenEnglishMeasureLabel = window_.Label1.LoadIfMissing(MainControls::kSenEnglishMeasureLabel);
    ui::Label& SenChineseMeasureLabel = window_.Label1.LoadIfMissing(MainControls::kSenChineseMeasureLabel);
};

}  // namespace app
