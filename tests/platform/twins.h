#pragma once
// The two sets of platform services, headless and real, behind one face, so that a test of a
// service's behaviour is written once and run on both: the stand-ins the form tests use must
// behave like the services the learner gets. Headless runs on the virtual clock, real on the
// steady clock with silent mpv output; a wait is a condition with a deadline on both.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/clock.h"
#include "media_fixture.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/task_queue.h"
#include "platform/real/espeak_engine.h"
#include "platform/real/real_services.h"
#include "platform/real/xdg_shell.h"
#include "platform/wave_file.h"
#include "real_loop.h"

namespace platform::twins {

// Recordings made once per test run and played by both twins.
struct Recordings {
    std::filesystem::path lessonMp3;  // about six seconds of speech
    double lessonSeconds = 0;         // its length, from the WAV it was encoded from
    std::filesystem::path wordWav;    // one spoken word
    std::filesystem::path folder;     // where they are
    bool made = false;
};

inline const Recordings& SharedRecordings() {
    static platform::testing::ScratchFolder folder("tavrilo-twin-media");
    static const Recordings r = [] {
        Recordings m;
        m.folder = folder.Path();
        m.lessonMp3 = folder.Path() / "lesson.mp3";
        m.wordWav = folder.Path() / "word.wav";
        const auto lessonWav = folder.Path() / "lesson.wav";
        m.made = platform::testing::MakeSpokenRecording(platform::testing::kLongText, lessonWav, m.lessonMp3) &&
                 platform::testing::MakeSpokenRecording("apple", m.wordWav, "");
        if (auto wav = m.made ? ReadWavFile(lessonWav) : std::nullopt; wav && wav->format.BytesPerSecond() > 0)
            m.lessonSeconds = double(wav->samples.size()) / wav->format.BytesPerSecond();
        return m;
    }();
    return r;
}

class HeadlessTwin {
public:
    HeadlessTwin() : set_(headless::MakeHeadlessServices(clock_, queue_.AsScheduler(), scratch_.Path())) {}
    Services& Get() { return set_.services; }
    // The fake media files: the lesson plays for its recording's length; a WAV file on disk
    // plays for its own length without being named.
    void Know(const Recordings& r) { set_.handles.media->SetLength(r.lessonMp3.string(), r.lessonSeconds); }
    // Moves the virtual clock a millisecond at a time until `done` holds or `timeoutMs` passed.
    bool RunUntil(const std::function<bool()>& done, std::int64_t timeoutMs) {
        for (std::int64_t waited = 0; !done(); ++waited) {
            if (waited >= timeoutMs) return false;
            queue_.Advance(1);
        }
        return true;
    }
    void RunFor(std::int64_t ms) { queue_.Advance(ms); }
    // The clock moves a millisecond a turn.
    std::int64_t LongestTurnMs() const { return 1; }
    std::int64_t NowMs() const { return clock_.NowMs(); }
    // How long a voice takes to say `text` at the normal rate: the time the script gives it.
    std::int64_t SpokenMs(std::string_view text, int) const {
        const headless::VoiceScript& script = *set_.handles.voices;
        return script.msPerText + script.msPerCharacter * static_cast<std::int64_t>(text.size());
    }

private:
    platform::testing::ScratchFolder scratch_{"tavrilo-twin-headless"};
    base::ManualClock clock_;
    headless::TaskQueue queue_{clock_};
    headless::HeadlessSet set_;
};

class RealTwin {
public:
    RealTwin()
        : services_(real::MakeRealServices(
              loop_.Clock(), loop_.AsScheduler(),
              real::RealOptions{true, scratch_.Path() / "config", scratch_.Path() / "scratch"})) {
        // An opener of its own, so that an address handed over opens nothing on this machine.
        const auto opener = scratch_.Path() / "open-nothing";
        std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        services_.shell = std::make_shared<real::XdgShell>(opener.string());
    }
    Services& Get() { return services_; }
    void Know(const Recordings&) {}  // the engine reads the files themselves
    bool RunUntil(const std::function<bool()>& done, std::int64_t timeoutMs) { return loop_.RunUntil(done, timeoutMs); }
    void RunFor(std::int64_t ms) { loop_.RunFor(ms); }
    std::int64_t LongestTurnMs() const { return loop_.LongestTurnMs(); }
    std::int64_t NowMs() const { return loop_.Clock().NowMs(); }
    // How long a voice takes to say `text` at the normal rate: the length of its sound, which
    // the silent output plays in real time.
    std::int64_t SpokenMs(std::string_view text, int voice) const {
        real::EspeakEngine& engine = real::EspeakEngine::Instance();
        if (!engine.Ok() || voice >= static_cast<int>(engine.Voices().size())) return 0;
        const auto samples = engine.Synthesize(text, engine.Voices()[voice].name, 0, 100);
        return static_cast<std::int64_t>(samples.size()) * 1000 / engine.SampleRate();
    }

private:
    platform::testing::ScratchFolder scratch_{"tavrilo-twin-real"};
    platform::testing::RealLoop loop_;
    Services services_;
};

using Both = ::testing::Types<HeadlessTwin, RealTwin>;

struct TwinName {
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, HeadlessTwin> ? "Headless" : "Real";
    }
};

}  // namespace platform::twins
