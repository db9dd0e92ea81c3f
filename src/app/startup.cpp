#include "app/startup.h"

#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/controls/loader_timers.h"
#include "app/left_overs.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/settings_fields.h"
#include "app/startup_rules.h"
#include "app/stored_file_bounds.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "base/calendar.h"
#include "base/kept_aside.h"
#include "base/stored_file.h"
#include "dictionary/face.h"
#include "menus/face.h"
#include "platform/services.h"
#include "scores/face.h"
#include "ui/guarded.h"
#include "video/video_form.h"

namespace app {

namespace {

using Step = void (StartUp::*)();

constexpr Step kSteps[StartUp::kStepCount] = {
    &StartUp::SetFilmTitles,                     // 1
    &StartUp::LoadPictures,                      // 2
    &StartUp::SetLastDate,                       // 3
    &StartUp::ReadScreenDpi,                     // 4
    &StartUp::ScaleToScreen,                     // 5
    &StartUp::SetWordListStart,                  // 6
    &StartUp::LoadStudyAndWordData,              // 7
    &StartUp::TakeAnswerBoxMenus,                // 8
    &StartUp::LoadDictionary,                    // 9
    &StartUp::SetWorkingVariables,               // 10
    &StartUp::SetBackCaption,                    // 11
    &StartUp::ClearMenuTicks,                    // 12
    &StartUp::SetNormalSize,                     // 13
    &StartUp::OpenRecordingDevice,               // 14
    &StartUp::SetPanelColours,                   // 15
    &StartUp::LoadSettingsText,                  // 16
    &StartUp::RestoreFontsAndSlots,              // 17
    &StartUp::RestoreReadCounts,                 // 18
    &StartUp::RestoreDisplaySettings,            // 19
    &StartUp::RestoreEngine,                     // 20
    &StartUp::RestoreListSwitches,               // 21
    &StartUp::RestoreStatistics,                 // 22
    &StartUp::RestorePageColour,                 // 23
    &StartUp::RestoreFullTextFonts,              // 24
    &StartUp::RestorePlace,                      // 25
    &StartUp::StartFocusTimer,                   // 26
    &StartUp::RestoreSentenceColourAndWordList,  // 27
    &StartUp::OpenFirstLesson,                   // 28
    &StartUp::StartDeferredStep,                 // 29
    &StartUp::ScrollToSentence,                  // 30
    &StartUp::AlignFirstRow,                     // 31
    &StartUp::RestoreTestMode,                   // 32
    &StartUp::RestoreClocksAndWriteMode,         // 33
    &StartUp::RestoreRecordMode,                 // 34
    &StartUp::RestoreCueOrder,                   // 35
    &StartUp::RestoreWordStudy,                  // 36
    &StartUp::PlaceVideoPlayer,                  // 37
    &StartUp::SizePanels,                        // 38
};

// The start-ups running now (one GUI thread; a test may start several windows). Never
// destroyed: the save at a lost window system runs from exit().
std::vector<const StartUp*>& Running() {
    static auto& running = *new std::vector<const StartUp*>;
    return running;
}

}  // namespace

const StartUp* StartUp::RunningFor(const MainForm& form) {
    for (const StartUp* s : Running())
        if (&s->m == &form) return s;
    return nullptr;
}

void StartUp::Run() {
    Running().push_back(this);
    for (int i = 0; i < kStepCount && !m.WasUnloaded(); ++i) {
        if (m.OnStartUpStep) m.OnStartUpStep(i + 1);
        ui::Guarded([&] { (this->*kSteps[i])(); });
    }
    std::erase(Running(), this);
}

void StartUp::Restore(int k) {
    const settings::FieldRow& row = settings::FieldTable()[std::size_t(k)];
    restored_.set(std::size_t(k));
    if (!row.restore) return;
    const std::string_view stored = m.SettingsFieldsRead[std::size_t(k)];
    const std::string_view text = row.Takes(stored) ? stored : row.firstStart;
    ui::Guarded([&] { row.restore(m, text); });
}

void StartUp::Restore(int first, int last) {
    for (int k = first; k <= last; ++k) Restore(k);
}

// Step 3: today, taken once; a run past midnight keeps counting into the day it started.
void StartUp::SetLastDate() { m.LastDate = settings::DateText(base::ShortDateText(m.services.calendar->Today())); }

// Step 4. No DPI (no display to ask) keeps the designed sizes rather than making every
// later layout size 0.
void StartUp::ReadScreenDpi() {
    m.DPI = m.env.Desktop().Dpi();
    m.DpiRatio = DpiRatioFor(m.DPI);
}

// Step 9.
void StartUp::LoadDictionary() { m.dictionary.LoadWordData(); }

// Step 12: the menu window is loaded and its radio groups styled before any setting ticks an item.
void StartUp::ClearMenuTicks() { m.menus.ResetMenuTicks(); }

// Step 16: the settings text and its marks; a field the file lacks comes from the defaults.
// The files read so far that were not read whole are told here, once the settings are in
// memory: an exit while the message waits then saves what it can.
void StartUp::LoadSettingsText() {
    m.SettingsText = ReadKeptFile("\\SETTING\\SetFile.dat", kSettingsFileBound);
    m.SetSlashPos = settings::SetSlashPos(m.SettingsText);
    m.SettingsFieldsRead = settings::FieldsOrFallback(m.SettingsText, settings::DefaultSettingsText());
    settingsRead_ = true;
    TellUnreadFiles();
}

std::string StartUp::ReadKeptFile(std::string_view programPath, std::uintmax_t bound) {
    base::StoredDocument reading = base::ReadStoredDocument(m.programFolder, programPath, bound);
    if (!reading.MayBeWritten()) {
        if (!unreadNotices_.empty()) unreadNotices_ += "\n";
        unreadNotices_ += KeepDamagedExitFile(programPath, reading);
    }
    return reading.HasText() ? std::move(reading.text) : std::string();
}

// These files are the program's own record of the learner's state: once the damaged one
// is kept under a name of its own, the exit may save a new one in its place. Where it
// cannot be kept, it is never written over.
std::string StartUp::KeepDamagedExitFile(std::string_view programPath, const base::StoredDocument& reading) {
    const std::string_view shown = base::ShownProgramPath(programPath);
    const std::size_t slash = shown.rfind('\\');
    const std::string folder = "\\" + std::string(shown.substr(0, slash == std::string_view::npos ? 0 : slash));
    const std::string name(shown.substr(slash == std::string_view::npos ? 0 : slash + 1));
    const std::filesystem::path parent = m.programFolder.Resolve(folder);
    const auto kept = parent.empty()
                          ? std::nullopt
                          : base::KeepAsDamaged(base::FindIgnoringCase(parent, name), m.services.calendar->Today());
    if (!kept) return base::UnreadFileNotice(programPath, reading);
    base::AllowWrites(m.programFolder.Resolve(programPath));
    return base::KeptAsDamagedNotice(programPath, reading, folder + "\\" + kept->filename().string());
}

void StartUp::TellUnreadFiles() {
    std::string notice = std::exchange(unreadNotices_, {});
    if (std::string dictionary = m.dictionary.TakeUnreadNotice(); !dictionary.empty())
        notice += (notice.empty() ? "" : "\n") + dictionary;
    if (!notice.empty()) m.env.Desktop().MsgBox(notice, ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
}

// Step 22: fields 78 to 86, then the day number of use. A first day that is no date is
// taken as today (and saved so), which the counting then starts from; a first day after
// today (the clock set back) still gives day 1.
void StartUp::RestoreStatistics() {
    Restore(78, 86);
    const base::Date today = m.services.calendar->Today();
    if (!base::ParseDate(m.FirstDay)) m.FirstDay = base::ShortDateText(today);
    m.scores.StudyDate = StudyDateFor(m.FirstDay, today);
}

// Step 26.
void StartUp::StartFocusTimer() { m.loaderTimers.SetFocusTimer.SetEnabled(true); }

void MainForm::Form_Load() {
    RemoveLeftOverTemporaries(programFolder);
    StartUp(*this).Run();
}

// The default engine needs the player window and its media players; when they cannot
// be made, the backup engine takes over for this run. The option buttons then show the
// engine that is in force (every player reads them), and only the default one offers speeds.
void MainForm::ChooseSavedEngine() {
    audio.WmpEnable = 0;
    if (audio.PlayEngine == 2) {
        try {
            audio.videoForm.Load();
        } catch (const std::exception&) {
        }
        if (audio.WmpEnable == 0) audio.PlayEngine = 1;
    }
    const bool backup = audio.PlayEngine == 1;
    engine.Option3.SetValue(backup);
    engine.Option4.SetValue(!backup);
    audio::AudioMenusOf(form2).PlayRate.SetVisible(engine.Option4.Value());
}

}  // namespace app
