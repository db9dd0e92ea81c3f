#pragma once
// The main window's start-up, Form_Load, as its ordered steps: one function per step, run
// in number order. A step guards what can fail in it, and a step the windowing layer
// refuses is skipped, so every later step still runs and nothing is reported. The
// settings text is located once (step 16) before any field is read; the steps then put
// the fields back in the program's own order through Restore (app/settings_fields.h).
// A file start-up reads that is there but not read whole is told once, after the
// settings, in one message; the program keeps what it could read and never writes over it,
// but for the three files the exit writes, which are first kept under a name of their own.
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings_file.h"
#include "base/stored_file.h"

namespace app {

class MainForm;

class StartUp {
public:
    explicit StartUp(MainForm& form) : m(form) {}
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    static constexpr int kStepCount = 38;
    // Runs steps 1 to 38, telling MainForm::OnStartUpStep before each; once the exit has
    // unloaded the window (closed while a start-up notice waits) no further step runs.
    void Run();
    // The start-up running for the window now, or none.
    static const StartUp* RunningFor(const MainForm& m);

    // Puts field k back by its row of the field table (a passed-through row does nothing).
    void Restore(int k);
    void Restore(int first, int last);  // fields first to last, in that order
    // Whether Restore(k) has run.
    bool Restored(int k) const { return restored_.test(std::size_t(k)); }
    // Whether the settings text has been read (step 16; the study and word data come before).
    bool SettingsRead() const { return settingsRead_; }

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
    void RestoreFontsAndSlots();
    void RestoreReadCounts();
    void RestoreDisplaySettings();
    void RestoreEngine();
    void RestoreListSwitches();
    void RestoreStatistics();
    void RestorePageColour();
    void RestoreFullTextFonts();
    void RestorePlace();
    void StartFocusTimer();
    void RestoreSentenceColourAndWordList();
    void OpenFirstLesson();
    void StartDeferredStep();
    void ScrollToSentence();
    void AlignFirstRow();
    void RestoreTestMode();
    void RestoreClocksAndWriteMode();
    void RestoreRecordMode();
    void RestoreCueOrder();
    void RestoreWordStudy();
    void PlaceVideoPlayer();
    void SizePanels();

private:
    // Parts of the steps above that are used twice or read as one rule.
    void RestoreCustomBooks();
    void ShowFreeSpellingLines();
    void CountCourseLessons();
    void TakeCurrentDictationWord();
    void ApplyTestMode();
    void KeepRowsOnPage();
    // The text of a file the exit writes back, up to its bound: what could be read of it,
    // empty when nothing could; a file not read whole is noted for TellUnreadFiles.
    std::string ReadKeptFile(std::string_view programPath, std::uintmax_t bound);
    // The notice for such a file of the three: kept under a name that says it is damaged,
    // so that the exit saves a new one, or, when it cannot be kept, never written over.
    std::string KeepDamagedExitFile(std::string_view programPath, const base::StoredDocument& reading);
    // The one message for every file noted so far, the dictionary's included.
    void TellUnreadFiles();

    MainForm& m;
    std::string unreadNotices_;  // one line per file not read whole
    std::bitset<settings::kFieldCount> restored_;
    bool settingsRead_ = false;
};

}  // namespace app
