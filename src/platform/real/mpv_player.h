#pragma once
// The media player on libmpv. All calls come from the program's thread; the engine's events
// are read there too, at each call and at a short tick while playing.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "base/clock.h"
#include "platform/media_player.h"
#include "platform/real/mpv_core.h"
#include "platform/scheduler.h"

namespace platform::real {

class MpvPlayer final : public MediaPlayer {
public:
    // nullptr, with `error` set, when the engine cannot be set up.
    static std::unique_ptr<MpvPlayer> Create(const base::Clock& clock, Scheduler schedule, const MpvOptions& options,
                                             std::string* error = nullptr);
    ~MpvPlayer() override;

    bool SetUrl(const std::string& url) override;
    const std::string& Url() const override { return url_; }
    void Play() override;
    void Pause() override;
    void Stop() override;
    double CurrentPosition() const override;
    void SetCurrentPosition(double seconds) override;
    double Duration() const override { return duration_; }
    void SetRate(double rate) override;
    double Rate() const override { return rate_; }
    void SetVolume(int volume) override;
    int Volume() const override { return volume_; }
    void SetAutoStart(bool on) override { autoStart_ = on; }
    bool AutoStart() const override { return autoStart_; }
    PlayState GetPlayState() const override;
    void SetFullScreen(bool on) override;
    bool FullScreen() const override { return fullScreen_; }
    void SetVideoWindow(std::int64_t windowId) override;

private:
    MpvPlayer(const base::Clock& clock, Scheduler schedule, std::unique_ptr<MpvCore> core);
    void Pump() const;  // reads the engine's pending events
    void Handle(const mpv_event& event) const;
    void SetState(PlayState state) const;
    void ArmTick();

    const base::Clock& clock_;
    Scheduler schedule_;
    std::unique_ptr<MpvCore> core_;
    std::string url_;
    double duration_ = 0;
    double rate_ = 1.0;
    int volume_ = 100;
    bool autoStart_ = true;
    bool fullScreen_ = false;
    mutable PlayState state_ = PlayState::Undefined;
    mutable std::optional<double> pendingSeek_;  // reported until the engine has got there
    std::chrono::steady_clock::time_point pendingSince_;
    mutable bool atEnd_ = false;
    bool tickArmed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::real
