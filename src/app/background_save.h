#pragma once
// The three files the exit writes (settings, study data, word data), saved in the background
// while the program runs: on the turn of the loop after a lesson change, and at the latest a
// minute after any other change, so that a program killed outright loses at most that minute.
// The texts are built on the window's thread, as SetDat builds them; the writes, atomic and
// merged with the files on disk as the exit's are, run on a thread of their own, one after
// another, so the window never waits for the disk. A file the background could not save is
// tried again at the next check, and the learner is told once for each file and reason.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "app/settings_texts.h"

namespace app {

class BackgroundSave {
public:
    // How often the texts are compared with those saved.
    static constexpr std::int64_t kCheckMs = 60000;
    // How soon after handing texts to the writer its outcome is looked at, and again while
    // it still writes.
    static constexpr std::int64_t kOutcomeCheckMs = 100;

    // Saves for `m` from now on: what it holds now is taken as saved (start-up has run).
    explicit BackgroundSave(MainForm& m);
    // Lets the writer finish what it was handed.
    ~BackgroundSave();
    BackgroundSave(const BackgroundSave&) = delete;
    BackgroundSave& operator=(const BackgroundSave&) = delete;

    // A lesson was opened: one other than the last one seen is saved on the loop's next turn.
    void LessonOpened();
    // Hands the texts that differ from those last saved to the writer.
    void SaveChanged();
    // Returns once the writer has written everything it was handed (its outcome is looked
    // at from the loop).
    void Wait();
    // The settings writer wrote the files itself, with these outcomes.
    void Wrote(const SettingsTexts& texts, const SettingsWriteErrors& errors);

private:
    using FileTexts = std::array<std::optional<std::string>, kSettingsFiles.size()>;
    using Outcomes = std::array<std::optional<SettingsFileWrite>, kSettingsFiles.size()>;

    void Post(std::int64_t afterMs, void (BackgroundSave::*then)());
    void Check();
    void LookAtOutcome();
    // Takes the writer's outcomes: a file not saved is saved again at the next check, and a
    // reason not told before for that file is told.
    void TakeOutcomes();
    void Hand(FileTexts texts);
    void Write();  // the writer's thread

    MainForm& m_;
    const base::ProgramFolder folder_;
    std::shared_ptr<BackgroundSave*> self_;  // posted work runs only while this lives
    // The window thread's view: each file's text as last handed or written; none where
    // the file must be saved again.
    FileTexts saved_;
    std::pair<std::string, int> lesson_;          // the last lesson seen (course, lesson)
    std::set<std::pair<std::size_t, int>> told_;  // (file, reason) the learner was told

    // Shared with the writer's thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    FileTexts handed_;
    Outcomes outcomes_;
    bool writing_ = false, stop_ = false;
    std::thread writer_;
};

}  // namespace app
