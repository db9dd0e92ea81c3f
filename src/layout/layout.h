#pragma once
// The layout subsystem: the two window states of the borderless main window and the
// placement of every panel in each, the re-flow of the current sentence after a size
// change, the Chinese covers, the custom scroll bars, the small strips and rows, and the
// mouse on the window frame, its icons and its floating panels.
#include <map>
#include <string>
#include "layout/window_rect.h"

namespace app {
class MainForm;
}
namespace ui {
class Control;
}

namespace layout {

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
    explicit Layout(app::MainForm& form) : m(form) {}
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // Binds the frame's, icons' and floating panels' mouse events (once every subsystem exists).
    void BindHandlers();
    // Every control in its designed container, place and size, before start-up scales them.
    void ApplyDesignedLayout();
    // The fixed captions, and each tip's text in its tip with the tip sized to it.
    void FillTipTexts();
    // The full text's double-click tip beside the "show Chinese" check, inside the page's panel.
    void PlaceDblClickTip();
    // After free spelling's input box has its top: its captions beside it, and its foot
    // where the panel's help row leaves room.
    void FollowPenInputTop();
    static constexpr int kPenInputHead = 5, kPenInputMark = 6;  // Label1: "拼写：" and "A:"
    static constexpr double kPenInputFoot = 780;                 // the input box's bottom above the panel's


    // --- Window states ---
    // The maximised window over the screen's width above the taskbar, everything laid out
    // for it; also the program's call for laying the whole window out again.
    void MaxCommand_Click();
    // The normal window near the screen's centre, everything back at its fixed place; on a
    // work area too small for it, the maximised window, so that nothing lies off the screen.
    void NormalCommand_Click();
    // The screen less the taskbar, in twips.
    WindowRect WorkArea() const;
    // Whether the normal window fits the work area.
    bool NormalWindowFits() const;
    // The normal window's video pane at its one size, its backing and edge lines beside it,
    // and on the default engine the player window and the course tree as wide as the pane.
    void PlaceVideoPaneNormal();

    // --- Re-flow and covers ---
    void ReflowSenWords();   // the current sentence's word labels wrapped again in every panel
    void SetChineseLabel();  // the Chinese covers over their Chinese lines
    void PlaceChoices(int n);  // word ordering's choices 1..n in rows under the slots

    // --- Scroll bars ---
    void SetVScroll();  // each page's bar shown only while the page is taller than its view
    void MainSen();     // the translation rows scrolled to the current sentence's row, mid-view
    void AllSen();      // the full-text page scrolled to the current sentence, mid-view

    // --- Strips, rows and icons ---
    void SetPos();           // the video sentence strip under the video area
    void SetOptionPicture();  // the option strip at the top right
    void SetProgressPos();   // the test progress row, growing leftwards
    void SetAllOptionPos();  // the full-text settings icon

    // --- Mouse on the frame, the icons and the floating panels ---
    void MiniCommand_Click();
    void FaceImage_MouseDown(int button, int shift, double x, double y);
    void FaceImage_MouseMove(int button, int shift, double x, double y);
    void Form_MouseDown(int button, int shift, double x, double y);
    void Form_MouseMove(int button, int shift, double x, double y);
    void IconImage_MouseDown(int index, int button, int shift, double x, double y);
    void IconImage_MouseMove(int index, int button, int shift, double x, double y);
    // A pressed speaker back in its place; the command of the release is the dictionary's.
    void IconImage_MouseUp(int index, int button, int shift, double x, double y);
    void Picture7_MouseDown(int index, int button, int shift, double x, double y);
    void Picture7_MouseMove(int index, int button, int shift, double x, double y);
    void Label1_MouseMove(int index, int button, int shift, double x, double y);
    void Label1_MouseDown(int index, int button, int shift, double x, double y);
    // The double-click on the title band, the title icon or the bare window: by the
    // visibility of MaxCommand, maximise or restore.
    void ToggleWindowState();
    // Dragging the window by a handle another subsystem owns (the mini player's grip): the
    // press keeps the origin, each move with the left button takes the window along.
    void GrabWindow(const void* handle, double x, double y) { StoreOrigin(handle, x, y); }
    void DragWindow(const void* handle, int button, double x, double y);

    int MaxModeIndex = 0;       // 5 after the window was maximised in video mode
    std::string MaxDone = "0";  // "1" once the window has been maximised in this run
    // The mouse position in the grabbed control at the last press on a drag handle, and
    // the handle it was taken on (a control, an array or the window's own surface): a drag
    // moves only from an origin of its own press.
    double DragX = 0, DragY = 0;
    const void* dragOrigin = nullptr;
    // A press on a drag handle stores its origin; a move with the left button alone then
    // moves the panel by the mouse's way from it (the other subsystems' panels use them too).
    void StoreOrigin(const void* handle, double x, double y);
    void MovePanelBy(ui::Control& panel, const void* handle, int button, double x, double y);
    PressedLooks pressedLooks;

private:
    // Window states (window_states.cpp): the runs of steps both take alike, and their geometry (panel_geometry.cpp,
    // sentence_placements.cpp, skin.cpp).
    void SentenceSteps();
    void ChineseSteps();
    void FocusSteps();
    void PlacementSteps();
    void ToolbarSteps();
    void TileSkin();
    void NormalSkin();
    void PlaceCaptionButtons();
    void PlaceMaxPanels();
    void PlaceNormalPanels();
    void PlaceMaxPageBars();
    void PlaceNormalPageBars();
    void PlaceMaxBottomRows();
    void PlaceNormalBottomRows();
    void PlaceMaxIcons();
    void PlaceNormalIcons();
    void PlaceTips(bool maximised);
    void PlaceWordListWidths();
    void PlacePageWidths();
    void PlaceVideoWidth();
    void WrapSentenceLabels();
    void PlaceSentenceChinese();
    void PlaceVoiceRows();
    void PlaceFreeSpellingRows();
    void PlaceChineseFollowers();
    void PlaceVideoHeight(bool maximised);
    void PlaceFillInRow();
    void PlaceEnglishCheck();
    void PlaceFreeSpellingBox();
    void PlaceBackHintBox();
    void PlaceMarkers();
    void PlaceBackInput();
    // The reverse-dictation input and the word-in-sentence copy box within their panels.
    void FitInputBoxesToPanels();
    void PlaceFirstFullTextRow();
    void PlaceResultBanners();
    void CentreVideoToolbar();
    // Dragging (dragging.cpp).
    bool Dragging(const void* handle, int button) const;
    void MoveWindowBy(double x, double y, bool bySurface);

    app::MainForm& m;
};

}  // namespace layout
