#pragma once
// A headless main window on a temporary program folder with one fake lesson recording,
// for driving the sentence loop on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "audio/audio.h"
#include "audio/engine_controls.h"
#include "audio/playback_rules.h"
#include "modes/mode_index.h"
#include "platform/headless/headless_services.h"
#include "support/media_time_print.h"
#include "ui/headless/headless_environment.h"
#include "video/video_form.h"

namespace audio::loop_tests {

namespace fs = std::filesystem;

// One change of the lesson player's play state, with the clock and the position.
struct PlayEvent {
    std::int64_t atMs;
    bool playing;
    double position;  // in the engine's unit
};

class AudioFixture : public ::testing::Test {
protected:
    static constexpr const char* kLesson = "lesson.mp3";

    void SetUp() override {
        root_ = fs::temp_directory_path() / ("tavrilo-audio-" + std::to_string(std::random_device{}()));
        // A program folder has its settings folder: the exit's saves land there.
        fs::create_directories(root_ / "SETTING");
        set_ = std::make_unique<platform::headless::HeadlessSet>(platform::headless::MakeHeadlessServices(
            env_.clock, [this](std::int64_t due, platform::Task t) { env_.loop.PostAt(due, std::move(t)); },
            root_ / "scratch"));
        set_->handles.media->SetLength(kLesson, 60);
        m_ = std::make_unique<app::MainForm>(env_, set_->services, base::ProgramFolder(root_));
    }
    void TearDown() override {
        m_.reset();
        set_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    app::MainForm& m() { return *m_; }
    platform::headless::HeadlessHandles& handles() { return set_->handles; }

    // Sentence 1 of a lesson on the chosen engine, opened as the loader would.
    void OpenSentence(double startSeconds, double endSeconds, bool backup = false, const std::string& record = "") {
        m().engine.Option3.SetValue(backup);
        m().engine.Option4.SetValue(!backup);
        m().audio.PlayEngine = backup ? 1 : 2;
        if (!backup && !m().audio.videoForm.IsLoaded()) m().audio.videoForm.Load();
        if (!m().lessonRecords.BasicLabel.Exists(1)) m().lessonRecords.BasicLabel.Load(1);
        m().lessonRecords.BasicLabel[1].SetCaption(record.empty() ? "Hello.#你好。#" + std::to_string(startSeconds) +
                                                                        "#" + std::to_string(endSeconds) + "###"
                                                                  : record);
        m().course.SenCountLabel.SetCaption("1");  // a lesson of one sentence
        m().CurrentSentence = 1;
        const PlayEngine engine = backup ? PlayEngine::Backup : PlayEngine::Default;
        m().StretchStart = MediaTime::FromSeconds(startSeconds, engine);
        m().StretchEnd = MediaTime::FromSeconds(endSeconds, engine);
        m().ReadInterval = SentenceLengthMs(m().StretchStart, m().StretchEnd);
        m().GetCurrentPath = kLesson;
        m().audio.VoiceSet();
        m().audio.VoiceOpen();
        if (!backup) Watch();
    }

    // Records every change of the default lesson player between playing and not playing.
    void Watch() {
        platform::MediaPlayer* p = m().audio.LessonMediaPlayer();
        ASSERT_NE(p, nullptr);
        p->PlayStateChange = [this, p](platform::PlayState s) {
            const bool playing = s == platform::PlayState::Playing;
            if (events_.empty() ? playing : events_.back().playing != playing)
                events_.push_back({env_.NowMs(), playing, p->CurrentPosition()});
        };
    }

    // Backup engine: samples the multimedia control every millisecond for a while.
    void PollBackup(std::int64_t forMs) {
        for (std::int64_t i = 0; i < forMs; ++i) {
            env_.Advance(1);
            const bool playing = m().audio.MMControl2->Mode() == platform::MultimediaMode::Playing;
            if (events_.empty() ? playing : events_.back().playing != playing)
                events_.push_back({env_.NowMs(), playing, double(m().audio.MMControl2->Position())});
        }
    }

    std::vector<PlayEvent> Plays() const { return Filter(true); }
    std::vector<PlayEvent> Pauses() const { return Filter(false); }

    ui::HeadlessEnvironment env_;
    std::vector<PlayEvent> events_;

private:
    std::vector<PlayEvent> Filter(bool playing) const {
        std::vector<PlayEvent> out;
        for (const PlayEvent& e : events_)
            if (e.playing == playing) out.push_back(e);
        return out;
    }

    fs::path root_;
    std::unique_ptr<platform::headless::HeadlessSet> set_;
    std::unique_ptr<app::MainForm> m_;
};

}  // namespace audio::loop_tests
