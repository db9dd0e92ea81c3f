#pragma once
// The fonts subsystem: the full-text, sentence, mini-player and video fonts.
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

    // Font menus: 0 the English font, 1 the Chinese font (font dialog), 3 the defaults.
    void MiniSize_Click(int index) {}  // PENDING: mini-player fonts
    void AllFontSize_Click(int index) {}  // PENDING: full-text fonts
    void SenSize_Click(int index) {}  // PENDING: sentence fonts
    void VideoSize_Click(int index) {}  // PENDING: subtitle fonts
    void ndm() {}  // PENDING: derives the secondary label sizes of the sentence panels from the sentence fonts

private:
    app::MainForm& m;
};

}  // namespace fonts
