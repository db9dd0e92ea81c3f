#pragma once
// The inside of the layout subsystem: the placement of every panel in each window state,
// the re-flow of the current sentence after a size change, the custom scroll bars, and the
// mouse on the window frame and its icons, for layout's own files and tests. Other
// subsystems call it through layout/face.h.
#include <optional>
#include <set>

#include "layout/face.h"
#include "layout/window_rect.h"

namespace layout {

class Inside final : public Layout {
public:
    explicit Inside(app::MainForm& form) : m(form) {}

    // The face's procedures.
    void BindHandlers() override;
    void ApplyDesignedLayout() override;
    void FollowPenInputTop() override;
    void FitCopyArea() override;
    void MaxCommand_Click() override;
    void NormalCommand_Click() override;
    WindowRect WorkArea() const override;
    bool NormalWindowFits() const override;
    void FollowImposedSize() override;
    void PlaceVideoPaneNormal() override;
    void SetChineseLabel() override;
    void PlaceChoices(int n) override;
    void SetVScroll() override;
    void MainSen() override;
    void AllSen() override;
    void SetPos() override;
    void SetOptionPicture() override;
    void SetProgressPos() override;
    void PlaceWriteRowLinks() override;
    void SetAllOptionPos() override;
    bool PlacedByDesign(const ui::Control& c) const override;
    // The buttons the panels' button rows have placed (button_row.cpp).
    std::set<const ui::Control*> rowButtons;
    void MiniCommand_Click() override;
    void DragWindow(const void* handle, int button, double x, double y) override;
    void StoreOrigin(const void* handle, double x, double y) override;
    void MovePanelBy(ui::Control& panel, const void* handle, int button, double x, double y) override;

    // The fixed captions, and each tip's text in its tip with the tip sized to it.
    void FillTipTexts();
    // The mouse wheel over either scrolled page steps it as its bar's arrow buttons do.
    void BindWheelScrolling();
    // The full text's double-click tip beside the "show Chinese" check, inside the page's panel.
    void PlaceDblClickTip();
    void ReflowSenWords();  // the current sentence's word labels wrapped again in every panel

    // --- Mouse on the frame and the icons ---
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
    // The handle the drag origin was taken on (a control, an array or the window's own surface).
    const void* dragOrigin = nullptr;

private:
    // The maximised window's rectangle: the size the window system imposed, else the screen's
    // above the taskbar; none without either.
    std::optional<WindowRect> MaximisedRect() const;
    // The size the window system last imposed, kept until the learner restores the window.
    std::optional<WindowRect> imposedSize;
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
    // The grey line between the left column and the study panels, down to the course tree's foot.
    void PlaceColumnEdge();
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
    // Free spelling's "英文：" and "中文：" on their check boxes' lines.
    void CentreFreeSpellingCaptions();
    // Word-in-sentence study's word buttons at `top` in their panel.
    void MoveWordStudyButtonsTo(double top);
    void PlaceFirstFullTextRow();
    void PlaceResultBanners();
    void CentreVideoToolbar();
    // Dragging (dragging.cpp).
    bool Dragging(const void* handle, int button) const;
    void MoveWindowBy(double x, double y, bool bySurface);

    app::MainForm& m;
};

// The inside of `layout`, which MakeLayout built (for layout's own tests).
inline Inside& InsideOf(Layout& layout) { return static_cast<Inside&>(layout); }

}  // namespace layout
