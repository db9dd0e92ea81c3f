#pragma once
// The main window's start-up, Form_Load, as its ordered steps: one function per step, run
// in number order. A step guards what can fail in it, and a step the windowing layer
// refuses is skipped, so every later step still runs and nothing is reported. The
// settings text is located once (step 16) before any field is read; the steps then put
// the fields back in the program's own order through Restore (app/settings_fields.h).
#include <string_view>

namespace app {

class MainForm;

class StartUp {
public:
    explicit StartUp(MainForm& form) : m(form) {}
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    static constexpr int kStepCount = 38;
    // Runs steps 1 to 38, telling MainForm::OnStartUpStep before each.
    void Run();

    // Puts field k back by its row of the field table (a passed-through row does nothing).
    void Restore(int k);
    void Restore(int first, int last);  // fields first to last, in that order

    // The steps, in order.
    void SetFilmTitles();
    void LoadPictures();
    void SetLastDate();
    void ReadScreenDpi();
    void ScaleToScreen();
    void SetWordListStart();
    void LoadStudyAndWordData();
    void TakeAnswerBoxMenus();
    void LoadDictionary();
    void SetWorkingVariables();
    void SetBackCaption();
    void ClearMenuTicks();
    void SetNormalSize();
    void OpenRecordingDevice();
    void SetPanelColours();
    void LoadSettingsText();
    void RestoreFontsAndSlots() {}  // PENDING: fields 92 to 104, 106 to 151 and Form15 loaded hidden
    void RestoreReadCounts() {}  // PENDING: fields 9 to 18, 35 to 38, 42, 43, 48, 50 to 55, 57, 69, 70
    void RestoreDisplaySettings() {}  // PENDING: fields 19 to 31, 44, 56, 58 to 60
    void RestoreEngine();
    void RestoreListSwitches() {}  // PENDING: fields 34, 76, 77
    void RestoreStatistics();
    void RestorePageColour() {}  // PENDING: field 87 onto the panels, the page-colour menu and dml
    void RestoreFullTextFonts() {}  // PENDING: fields 88 to 91 copied to their panels, stb
    void RestorePlace() {}  // PENDING: fields 46, 0, 1, 2, 7, 8, 71, 72 with their menus and the tab marker
    void StartFocusTimer();
    void RestoreSentenceColourAndWordList() {}  // PENDING: fields 39, 62, 63
    void OpenFirstLesson();
    void StartDeferredStep();
    void ScrollToSentence() {}  // PENDING: word panel to front, MainSen, AllSen, field 32 panel, mode 9 cue
    void AlignFirstRow() {}  // PENDING: first full-text row's icon and number; bmq when the filter is on
    void RestoreTestMode() {}  // PENDING: field 41 with its menus and panels
    void RestoreClocksAndWriteMode() {}  // PENDING: fields 73 to 75, SetWriteMode, the course's lesson count
    void RestoreRecordMode() {}  // PENDING: field 49, SetModeCommand, mode 4 word, focus timer again, Timer11
    void RestoreCueOrder() {}  // PENDING: field 61 with WriteCueOrder; the first row aligned again
    void RestoreWordStudy() {}  // PENDING: fields 64 to 68, AudioRecorder unless automatic
    void PlaceVideoPlayer() {}  // PENDING: tly and the video-size menu items of Form4
    void SizePanels() {}  // PENDING: panels sized and centred, Form6 parked above the screen

private:
    MainForm& m;
};

}  // namespace app
