#pragma once
// A main window on the real services (libmpv with null output) and the steady clock, with
// a spoken MP3 made on the spot, for measuring where VoicePlay and ReadTimer stop a sentence.
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/main_form.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "platform/media_fixture.h"
#include "platform/real/mpv_player.h"
#include "platform/real/real_services.h"
#include "platform/real_loop.h"
#include "reading/face.h"
#include "ui/environment.h"
#include "ui/headless/fixed_text_metrics.h"
#include "ui/headless/headless_services.h"
#include "video/video_form.h"

namespace audio::real_engine {

struct RealWindow {
    base::SteadyClock clock;
    ui::EventLoop loop{clock};
    ui::HeadlessServices desktop{loop};
    ui::FixedTextMetrics metrics;
    ui::Environment env{loop, desktop, metrics};
    platform::Services services;
    std::unique_ptr<app::MainForm> m;

    explicit RealWindow(const std::filesystem::path& root) {
        platform::real::RealOptions options;
        options.nullOutput = true;
        options.settingsFolder = root / "settings";
        options.scratchFolder = root / "scratch";
        services = platform::real::MakeRealServices(
            clock, [this](std::int64_t due, platform::Task t) { loop.PostAt(due, std::move(t)); }, options);
        m = std::make_unique<app::MainForm>(env, services, base::ProgramFolder(root));
    }
    ~RealWindow() { m.reset(); }

    // Runs the loop in real time until `done` holds or the time is up.
    bool RunUntil(const std::function<bool()>& done, std::int64_t timeoutMs) {
        return platform::testing::TurnUntil(
            clock, [this] { loop.RunDue(); }, done, timeoutMs, longestTurnMs);
    }
    std::int64_t longestTurnMs = 0;  // of the last RunUntil: how late the watcher may have looked
};

// One play of a sentence: how far past its end it was paused, as the player reports it and as
// the engine itself stands (after the end positive, before it negative), when the sound began
// after the play was asked for, and the longest turn of the loop meanwhile (a loaded machine
// makes the watcher look late, and the engine plays on).
struct SentenceStop {
    double overshootMs = 0;
    double engineOvershootMs = 0;
    double startMs = -1;  // -1: the position was never seen moving
    std::int64_t longestTurnMs = 0;
};

// Plays the sentence [start, end] (seconds) `plays` times, one second apart, in sentence
// study on the default engine; gives where each play was paused, or nothing when the engine
// or the tools are missing.
inline std::optional<std::vector<SentenceStop>> MeasureStops(double start, double end, int plays) {
    constexpr int kOneSecond = 1;  // interval menu item "1秒"
    platform::testing::ScratchFolder folder("tavrilo-audio-real");
    const auto mp3 = folder.Path() / "lesson.mp3";
    if (!platform::testing::MakeSpokenRecording(platform::testing::kLongText, folder.Path() / "lesson.wav", mp3))
        return std::nullopt;
    platform::testing::StartWatch started;  // outlives the player that reports to it
    RealWindow w(folder.Path());
    app::MainForm& m = *w.m;
    m.engine.Option4.SetValue(true);
    m.audio.videoForm.Load();
    if (m.audio.WmpEnable != 1) return std::nullopt;
    m.lessonRecords.BasicLabel.Load(1).SetCaption("This is a short recording.#这是一段录音。#1#2.5###");
    m.course.SenCountLabel.SetCaption("1");  // a lesson of one sentence
    m.CurrentSentence = 1;
    m.StretchStart = {start, PlayEngine::Default};
    m.StretchEnd = {end, PlayEngine::Default};
    m.ModeIndex = modes::ModeSen;
    m.modes.SenReadCount = plays;
    m.reading.PlayMode = 0;
    m.audio.TM14 = "0";
    m.GetCurrentPath = mp3.string();
    m.audio.VoiceSet();
    m.audio.VoiceOpen();
    m.audio.IntervalMenu_Click(modes::ModeSen, kOneSecond);
    auto* player = dynamic_cast<platform::real::MpvPlayer*>(m.audio.LessonMediaPlayer());
    if (!player || player->Duration() < end) return std::nullopt;

    std::vector<SentenceStop> stops;
    player->PlayStateChange = [&](platform::PlayState state) {
        if (state == platform::PlayState::Playing) started.Asked(start);
    };
    m.audio.SenPlaySound();
    for (int i = 0; i < plays; ++i) {
        const int count = i + 1;
        const bool ended = w.RunUntil(
            [&] {
                started.Look(player->EnginePosition(), 1.0);
                return m.CurrentReadCount >= count;
            },
            platform::testing::kRealDeadlineMs);
        if (!ended) return stops;
        const std::int64_t turnMs = w.longestTurnMs;
        w.RunUntil(nullptr, 20);  // let the pause settle before reading where it stands
        stops.push_back({(player->CurrentPosition() - end) * 1000.0, (player->EnginePosition() - end) * 1000.0,
                         started.Ms(), turnMs});
    }
    player->PlayStateChange = nullptr;
    w.RunUntil(nullptr, 300);
    return stops;
}

}  // namespace audio::real_engine
