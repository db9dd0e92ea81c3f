#pragma once
// A media player that plays a stretch given in milliseconds and says when it has ended,
// either at the end of the media or at the stretch's end, which it watches on the clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/media_parts.h"

namespace platform {

class RangePlayer {
public:
    RangePlayer(std::unique_ptr<MediaPlayer> player, const MediaParts& parts);
    ~RangePlayer();
    RangePlayer(const RangePlayer&) = delete;
    RangePlayer& operator=(const RangePlayer&) = delete;

    MediaPlayer& Player() { return *player_; }
    const MediaPlayer& Player() const { return *player_; }

    // Plays from `fromMs` (or where it stands) until `toMs` (or the end).
    void Play(std::optional<std::int64_t> fromMs, std::optional<std::int64_t> toMs);
    // Halts where it stands; no end notice follows.
    void Halt();
    void Seek(std::int64_t ms);
    bool Playing() const { return playing_; }
    std::int64_t PositionMs() const;
    std::int64_t LengthMs() const;

    std::function<void()> Ended;

private:
    void ArmWatch();
    void Finish();

    std::unique_ptr<MediaPlayer> player_;
    const base::Clock* clock_;
    Scheduler schedule_;
    std::optional<std::int64_t> toMs_;
    bool playing_ = false;
    std::uint64_t generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
