#pragma once
// The media player on libmpv. All calls come from the program's thread; the engine's events
// are read there too, at each call and at a short tick while playing.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/media_player_base.h"
#include "platform/real/mpv_core.h"

namespace platform::real {

class MpvPlayer final : public MediaPlayerBase {
public:
    // nullptr, with `error` set, when the engine cannot be set up.
    static std::unique_ptr<MpvPlayer> Create(const base::Clock& clock, Scheduler schedule, const MpvOptions& options,
                                             std::string* error = nullptr);
    ~MpvPlayer() override;

    bool SetUrl(const std::string& url) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    double CurrentPosition() const override;
    void SetCurrentPosition(double seconds) override;
    double Duration() const override { return duration_; }
    void SetRate(double rate) override;
    void SetVolume(int volume) override;
    void SetAutoStart(bool on) override { autoStart_ = on; }
    PlayState GetPlayState() const override;
    void SetFullScreen(bool on) override;
    void SetVideoWindow(std::int64_t windowId) override;

private:
    MpvPlayer(const base::Clock& clock, Scheduler schedule, std::unique_ptr<MpvCore> core);
    void Pump() const;  // reads the engine's pending events
    void Handle(const mpv_event& event) const;
    void ArmTick();
    bool AwaitingSeek() const { return seek_ && !seek_->arrived; }
    void ReachEnd() const;

    std::unique_ptr<MpvCore> core_;
    double duration_ = 0;
    // The place last sought is reported until playback moves from it: the engine settles a
    // few samples short of it, and the program compares the position with what it asked.
    struct Seek {
        double requested = 0;
        bool arrived = false;  // the engine has answered from near the place
        std::chrono::steady_clock::time_point since;
    };
    mutable std::optional<Seek> seek_;
    mutable bool atEnd_ = false;
    bool tickArmed_ = false;
};

}  // namespace platform::real
