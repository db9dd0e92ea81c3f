#pragma once
// The fonts subsystem: the font menus of the full text, the sentence panels, the mini
// player and the subtitles, the derived metrics of the sentence panels, and the main
// window's public steps that enlarge or reduce the full-text, sentence and mini fonts.
namespace app {
class MainForm;
}

namespace fonts {

class Fonts {
public:
    explicit Fonts(app::MainForm& form) : m(form) {}
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    void BindHandlers();

    // --- Font menus: 0 the English font, 1 the Chinese font (font dialog), 2 the
    // separator, 3 the defaults. Cancel in the dialog changes nothing. ---
    // The full text with translation practice and the word list (full_text_menu.cpp).
    void AllFontSize_Click(int index);
    // The sentence panels, then FitSentencePanelLabels, then the lesson laid out again (sentence_menu.cpp).
    void SenSize_Click(int index);
    // The mini player, rebuilt afterwards; the subtitles, out of full screen and paused
    // first (mini_video_menus.cpp).
    void MiniSize_Click(int index);
    void VideoSize_Click(int index);
    // The secondary labels of the sentence panels from the two sentence masters by their
    // factors, and word-in-sentence study's stack in the new heights (sentence_metrics.cpp).
    void FitSentencePanelLabels();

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

    int AllFontStep = 0;  // set to 0 at start-up; nothing reads it

private:
    void AllFontStepBy(double sign);
    void SenFontStepBy(double sign);
    void MiniFontStepBy(double sign);
    void ReflowTranslationRow(int i);
    void LayOutWordListRows(double step, double pronSize);

    app::MainForm& m;
};

}  // namespace fonts
