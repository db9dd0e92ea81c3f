#pragma once
// The layout subsystem: window layout and scrolling.
#include <string>

namespace app {
class MainForm;
}

namespace layout {

class Layout {
public:
    explicit Layout(app::MainForm& form) : m(form) {}
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    void SetVScroll() {}  // PENDING: shows the page scroll bars only when the content is taller than its frame
    void MainSen() {}  // PENDING: scrolls the translation rows so that row f sits mid-view
    void AllSen() {}  // PENDING: scrolls the full-text page so that sentence f sits mid-view
    void SetProgressPos() {}  // PENDING: lays out the test-progress row
    void SetPos() {}  // PENDING: lays out the video sentence strip
    void SetAllOptionPos() {}  // PENDING: places the full-text settings icon
    void MaxCommand_Click() {}  // PENDING: applies the maximised layout
    void SetOptionPicture() {}  // PENDING: places the option strip
    void SetChineseLabel() {}  // PENDING: lays the Chinese covers and copies over their lines
    // Sizes the window from the work area and lays the tab strip, the course tree and the
    // mode panels out, one panel area beside the tree.
    void PlaceStartWindow();  // PENDING: least placement until the window states and panel geometry exist

    int MaxModeIndex = 0;  // 5 after the window was maximised in video mode
    std::string MaxDone = "0";  // "1" once the window has been maximised in this run

private:
    [[maybe_unused]] app::MainForm& m;
};

}  // namespace layout
