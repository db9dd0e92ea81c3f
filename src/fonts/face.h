#pragma once
// What the other subsystems call of the fonts subsystem (the full-text font menu, the
// sentence panels' derived metrics), and the state they set. Its inside is fonts/fonts.h,
// for fonts's own files and tests.
#include <memory>

namespace app {
class MainForm;
}

namespace fonts {

class Fonts {
public:
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    virtual ~Fonts() = default;

    // Binds the events whose handlers are this subsystem's procedures (called once the
    // main window and every subsystem exist).
    virtual void BindHandlers() = 0;

    // --- Font menus: 0 the English font, 1 the Chinese font (font dialog), 2 the
    // separator, 3 the defaults. Cancel in the dialog changes nothing. ---
    // The full text with translation practice and the word list (full_text_menu.cpp).
    virtual void AllFontSize_Click(int index) = 0;
    // The secondary labels of the sentence panels from the two sentence masters by their
    // factors, and word-in-sentence study's stack in the new heights (sentence_metrics.cpp).
    virtual void FitSentencePanelLabels() = 0;

    int AllFontStep = 0;  // set to 0 at start-up; nothing reads it

protected:
    Fonts() = default;
};

// The fonts subsystem of window `form`.
std::unique_ptr<Fonts> MakeFonts(app::MainForm& form);

}  // namespace fonts
