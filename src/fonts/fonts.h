#pragma once
// The inside of the fonts subsystem: the font menus of the full text, the sentence panels,
// the mini player and the subtitles, the derived metrics of the sentence panels, and the
// main window's public steps that enlarge or reduce the full-text, sentence and mini
// fonts, for fonts's own files and tests. Other subsystems call it through fonts/face.h.
#include "fonts/face.h"

namespace fonts {

class Inside final : public Fonts {
public:
    explicit Inside(app::MainForm& form) : m(form) {}

    // The face's procedures.
    void BindHandlers() override;
    void AllFontSize_Click(int index) override;
    void FitSentencePanelLabels() override;

    // --- The other font menus, on the entries of the full text's (face.h) ---
    // The sentence panels, then FitSentencePanelLabels, then the lesson laid out again (sentence_menu.cpp).
    void SenSize_Click(int index);
    // The mini player, rebuilt afterwards; the subtitles, out of full screen and paused
    // first (mini_video_menus.cpp).
    void MiniSize_Click(int index);
    void VideoSize_Click(int index);

    // --- Public steps of the main window, called by nothing in the program: every font
    // of a group one step larger or smaller, the panels laid out again in place. A step
    // that would take a size of the group to 0 or below changes nothing. ---
    // The full text (full_text_steps.cpp).
    void AllSetFontBig();
    void AllSetFontSmall();
    // The full-text page and the translation rows laid out again after a step
    // (full_text_refresh.cpp).
    void AllFontRefresh();
    // The sentence panels and the mini player's measuring labels (sentence_steps.cpp).
    void SenSetFontBig();
    void SenSetFontSmall();
    void MiniSetFontBig();
    void MiniSetFontSmall();

private:
    void AllFontStepBy(double sign);
    void SenFontStepBy(double sign);
    void MiniFontStepBy(double sign);
    void ReflowTranslationRow(int i);
    void LayOutWordListRows(double step, double pronSize);

    app::MainForm& m;
};

// The inside of `fonts`, which MakeFonts built (for fonts's own tests).
inline Inside& InsideOf(Fonts& fonts) { return static_cast<Inside&>(fonts); }

}  // namespace fonts
