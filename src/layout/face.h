#pragma once
// What the other subsystems call of the layout subsystem (the two window states, the scroll
// bars, the strips and rows others refresh, the drag handles others' panels use), and the
// state they read. Its inside is layout/layout.h, for layout's own files and tests.
#include <map>
#include <memory>
#include <string>

namespace app {
class MainForm;
}
namespace ui {
class Control;
}

namespace layout {

struct WindowRect;  // layout/window_rect.h

// Pressed looks that always come back to their rest place: a press moves the control by
// an offset from where it rests, a release puts it at its rest place, so presses without
// a release never make it creep.
class PressedLooks {
public:
    void Press(ui::Control& c, double offset);
    void Release(ui::Control& c);

private:
    struct Rest {
        double left, top;
    };
    std::map<const ui::Control*, Rest> rest_;
};

class Layout {
public:
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    virtual ~Layout() = default;

    // Binds the frame's, icons' and floating panels' mouse events (once every subsystem exists).
    virtual void BindHandlers() = 0;
    // Every control in its designed container, place and size, before start-up scales them.
    virtual void ApplyDesignedLayout() = 0;
    // After free spelling's input box has its top: its captions beside it, its foot where the
    // panel's help row leaves room, and the check boxes' captions on their lines.
    virtual void FollowPenInputTop() = 0;
    virtual void FitCopyArea() = 0;  // word-in-sentence study's copy area above its button row
    static constexpr int kPenInputHead = 5, kPenInputMark = 6;  // Label1: "拼写：" and "A:"
    static constexpr double kPenInputFoot = 780;                // the input box's bottom above the panel's

    // --- Window states ---
    // The maximised window over the screen's width above the taskbar (or at the size the window
    // system imposed, see FollowImposedSize), everything laid out for it; also the program's call
    // for laying the whole window out again.
    virtual void MaxCommand_Click() = 0;
    // The normal window near the screen's centre, everything back at its fixed place; on a
    // work area too small for it, the maximised window, so that nothing lies off the screen.
    virtual void NormalCommand_Click() = 0;
    // The screen less the taskbar, in twips.
    virtual WindowRect WorkArea() const = 0;
    // Whether the normal window fits the work area.
    virtual bool NormalWindowFits() const = 0;
    // A size the window system gave the window (a tiling window manager's tile) is laid out as
    // the maximised window at that size, down to the least laid-out size; the normal window's
    // own size keeps the normal layout, and the mini player keeps its strip.
    virtual void FollowImposedSize() = 0;
    // The normal window's video pane at its one size, its backing and edge lines beside it,
    // and on the default engine the player window and the course tree as wide as the pane.
    virtual void PlaceVideoPaneNormal() = 0;

    // --- Re-flow and covers ---
    virtual void SetChineseLabel() = 0;    // the Chinese covers over their Chinese lines
    virtual void PlaceChoices(int n) = 0;  // word ordering's choices 1..n in rows under the slots

    // --- Scroll bars ---
    virtual void SetVScroll() = 0;  // each page's bar shown only while the page is taller than its view
    virtual void MainSen() = 0;     // the translation rows scrolled to the current sentence's row, mid-view
    virtual void AllSen() = 0;      // the full-text page scrolled to the current sentence, mid-view

    // --- Strips, rows and icons ---
    virtual void SetPos() = 0;            // the video sentence strip under the video area
    virtual void SetOptionPicture() = 0;  // the option strip at the top right
    virtual void SetProgressPos() = 0;    // the test progress row, growing leftwards
    // Word dictation's two links in its panel's bottom row: "设置" left of what ends the row
    // (the sentence position in practice, the test progress row laid over the row in test
    // mode), "更多" just after the help line's text, or left of "设置" where the row is short.
    virtual void PlaceWriteRowLinks() = 0;
    virtual void SetAllOptionPos() = 0;  // the full-text settings icon
    // Whether the window's design places `c`: a row of its tables (layout/designed.h), or a
    // button row of its panel (layout/button_row.h).
    virtual bool PlacedByDesign(const ui::Control& c) const = 0;

    // --- Mouse on the frame and the floating panels ---
    virtual void MiniCommand_Click() = 0;
    // Dragging the window by a handle another subsystem owns (the mini player's grip): the
    // press keeps the origin, each move with the left button takes the window along.
    void GrabWindow(const void* handle, double x, double y) { StoreOrigin(handle, x, y); }
    virtual void DragWindow(const void* handle, int button, double x, double y) = 0;

    int MaxModeIndex = 0;       // 5 after the window was maximised in video mode
    std::string MaxDone = "0";  // "1" once the window has been maximised in this run
    // The mouse position in the grabbed control at the last press on a drag handle: a drag
    // moves only from an origin of its own press.
    double DragX = 0, DragY = 0;
    // A press on a drag handle stores its origin; a move with the left button alone then
    // moves the panel by the mouse's way from it (the other subsystems' panels use them too).
    virtual void StoreOrigin(const void* handle, double x, double y) = 0;
    virtual void MovePanelBy(ui::Control& panel, const void* handle, int button, double x, double y) = 0;
    PressedLooks pressedLooks;

protected:
    Layout() = default;
};

// The layout subsystem of window `form`.
std::unique_ptr<Layout> MakeLayout(app::MainForm& form);

}  // namespace layout
