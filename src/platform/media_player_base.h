#pragma once
// What every media player keeps alike: the open address, the settings the program reads
// back, the play state with its change event, and the clock and scheduler it runs on.
#include <memory>
#include <string>

#include "base/clock.h"
#include "platform/media_player.h"
#include "platform/scheduler.h"

namespace platform {

class MediaPlayerBase : public MediaPlayer {
public:
    const std::string& Url() const override { return url_; }
    double Rate() const override { return rate_; }
    int Volume() const override { return volume_; }
    bool AutoStart() const override { return autoStart_; }
    bool FullScreen() const override { return fullScreen_; }
    std::optional<double> EndMark() const override { return endMark_; }
    bool EndMarkReached() const override { return endMarkReached_; }

protected:
    MediaPlayerBase(const base::Clock& clock, Scheduler schedule) : clock_(clock), schedule_(std::move(schedule)) {}

    // Raises PlayStateChange only when the state really changes. Const so that a player
    // may notice a change while it is only being asked.
    void SetState(PlayState state) const {
        if (state == state_) return;
        state_ = state;
        if (PlayStateChange) PlayStateChange(state);
    }

    const base::Clock& clock_;
    Scheduler schedule_;
    std::string url_;
    double rate_ = 1.0;
    int volume_ = 100;
    bool autoStart_ = true;
    bool fullScreen_ = false;
    mutable PlayState state_ = PlayState::Undefined;
    std::optional<double> endMark_;
    mutable bool endMarkReached_ = false;
    // Scheduled tasks hold a weak copy and do nothing once the player is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
