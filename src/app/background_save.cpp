/*
 * Saves changed settings texts through two threads that share one small mailbox. The window's
 * thread compares the current texts with saved_, puts those that differ into handed_ under mutex_
 * and wakes the writer. The writer takes the whole batch, writes it with the mutex released and
 * leaves results in outcomes_. A posted look collects these once the writer is idle, and a failure
 * empties that file's saved_ entry so that the next check hands it over again.
 */
#include "app/background_save.h"

#include <algorithm>

#include "app/main_form.h"
#include "app/notice_title.h"
#include "app/session_file_kept.h"
#include "editing/settings_write_hold.h"
#include "ui/environment.h"
#include "ui/guarded.h"

namespace app {

namespace {

template <class Slots>
bool AnyFilled(const Slots& slots) {
    return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return slot.has_value(); });
}

}  // namespace

BackgroundSave::BackgroundSave(MainForm& m)
    : m_(m), folder_(m.programFolder), self_(std::make_shared<BackgroundSave*>(this)) {
    // Without texts here saved_ stays empty, and the first check that gets texts hands over every
    // file.
    if (const std::optional<SettingsTexts> texts = m_.SettingsTextsNow()) {
        for (std::size_t i = 0; i < kSettingsFiles.size(); ++i) saved_[i] = (*texts).*kSettingsFiles[i].text;
    }
    lesson_ = {m_.CurrentBook, m_.LessonIndex};
    writer_ = std::thread([this] { Write(); });
    m_.backgroundSave = this;
    Post(kCheckMs, &BackgroundSave::Check);
}

BackgroundSave::~BackgroundSave() {
    m_.backgroundSave = nullptr;
    {
        // Set under the mutex so that the writer cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void BackgroundSave::Post(std::int64_t afterMs, void (BackgroundSave::*then)()) {
    ui::EventLoop& loop = m_.env.Loop();
    // The loop may keep this work longer than the object lives. It holds only a weak pointer, so
    // once self_ is gone the call does nothing.
    loop.PostAt(loop.NowMs() + afterMs, [self = std::weak_ptr<BackgroundSave*>(self_), then] {
        if (const auto alive = self.lock()) ((**alive).*then)();
    });
}

void BackgroundSave::Check() {
    SaveChanged();
    Post(kCheckMs, &BackgroundSave::Check);
}

void BackgroundSave::LessonOpened() {
    std::pair<std::string, int> lesson{m_.CurrentBook, m_.LessonIndex};
    if (lesson == lesson_) return;
    lesson_ = std::move(lesson);
    // Once the opening has run to its end.
    Post(0, &BackgroundSave::SaveChanged);
}

void BackgroundSave::SaveChanged() {
    // The exit writes the files itself.
    if (m_.Exiting()) return;
    std::optional<SettingsTexts> texts = m_.SettingsTextsNow();
    // While the settings writes are held, the hold saves the last texts when it ends.
    if (!texts || editing::SettingsWriteHold::KeepIfHeld(m_, *texts)) return;
    FileTexts changed;
    for (std::size_t i = 0; i < kSettingsFiles.size(); ++i) {
        std::string& text = (*texts).*kSettingsFiles[i].text;
        // An empty saved_ entry equals no text, not even an empty one, so a file whose write
        // failed always counts as changed.
        if (saved_[i] == text) continue;
        // Noted as saved before the write has happened, so that the next check does not hand over
        // the same text twice; TakeOutcomes takes it back on an error.
        saved_[i] = text;
        changed[i] = std::move(text);
    }
    if (!AnyFilled(changed)) return;
    Hand(std::move(changed));
    Post(kOutcomeCheckMs, &BackgroundSave::LookAtOutcome);
}

void BackgroundSave::Hand(FileTexts texts) {
    {
        std::lock_guard lock(mutex_);
        // Texts handed earlier and not yet taken are older: the newer ones replace them.
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i]) handed_[i] = std::move(texts[i]);
    }
    wake_.notify_one();
}

void BackgroundSave::LookAtOutcome() {
    {
        std::lock_guard lock(mutex_);
        // writing_ covers the batch that has left handed_ but is not yet on disk.
        if (writing_ || AnyFilled(handed_)) {
            Post(kOutcomeCheckMs, &BackgroundSave::LookAtOutcome);
            return;
        }
    }
    TakeOutcomes();
}

void BackgroundSave::Wait() {
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !writing_ && !AnyFilled(handed_); });
    }
}

void BackgroundSave::TakeOutcomes() {
    Outcomes outcomes;
    {
        std::lock_guard lock(mutex_);
        outcomes = std::exchange(outcomes_, {});
    }
    std::string notice;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (!outcomes[i] || outcomes[i]->error == 0) continue;
        saved_[i].reset();
        // Every minute the same box would stand in the learner's way; after the exit began
        // the exit tells its own.
        if (m_.Exiting() || !told_.insert({i, outcomes[i]->error}).second) continue;
        if (!notice.empty()) notice += "\n";
        notice += SettingsFileNotice(kSettingsFiles[i], *outcomes[i]);
    }
    // The box opens with mutex_ released, so the writer can go on while it stands.
    if (!notice.empty())
        ui::Guarded([&] { m_.env.Desktop().MsgBox(notice, ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle); });
}

void BackgroundSave::Wrote(const SettingsTexts& texts, const SettingsWriteErrors& errors) {
    for (std::size_t i = 0; i < kSettingsFiles.size(); ++i) {
        if (errors[i] == 0) saved_[i] = texts.*kSettingsFiles[i].text;
        else saved_[i].reset();
    }
}

void BackgroundSave::Write() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || AnyFilled(handed_); });
        // Tests handed_ and not stop_, so texts handed over just before the stop still get their
        // round.
        if (!AnyFilled(handed_)) return;  // stopped, with everything written
        // Emptying handed_ lets texts that arrive during the write gather for the next round.
        FileTexts texts = std::exchange(handed_, {});
        writing_ = true;
        lock.unlock();
        Outcomes done;
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i]) done[i] = WriteSettingsFile(folder_, kSettingsFiles[i], *texts[i]);
        lock.lock();
        // Only files of this round replace their outcome: if file 0 failed earlier and this round
        // wrote file 1, both results wait to be taken.
        for (std::size_t i = 0; i < done.size(); ++i)
            if (done[i]) outcomes_[i] = std::move(done[i]);
        // Cleared under the same lock that stored the outcomes, so whoever sees the writer idle
        // also finds its results.
        writing_ = false;
        idle_.notify_all();
    }
}

void MainForm::LessonOpened() {
    if (backgroundSave) backgroundSave->LessonOpened();
}

}  // namespace app
