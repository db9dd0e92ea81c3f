#include "platform/range_player.h"

#include <algorithm>
#include <cmath>

namespace platform {

RangePlayer::RangePlayer(std::unique_ptr<MediaPlayer> player, const MediaParts& parts)
    : player_(std::move(player)), clock_(parts.clock), schedule_(parts.schedule) {
    player_->SetAutoStart(false);
    std::weak_ptr<bool> alive = alive_;
    player_->PlayStateChange = [this, alive](PlayState state) {
        if (alive.expired()) return;
        if (playing_ && state == PlayState::Stopped) Finish();
    };
}

RangePlayer::~RangePlayer() {
    *alive_ = false;
    player_->PlayStateChange = nullptr;
}

std::int64_t RangePlayer::PositionMs() const {
    return static_cast<std::int64_t>(std::llround(player_->CurrentPosition() * 1000.0));
}

std::int64_t RangePlayer::LengthMs() const {
    return static_cast<std::int64_t>(std::llround(player_->Duration() * 1000.0));
}

void RangePlayer::Play(std::optional<std::int64_t> fromMs, std::optional<std::int64_t> toMs) {
    ++generation_;
    if (fromMs) player_->SetCurrentPosition(static_cast<double>(*fromMs) / 1000.0);
    toMs_ = toMs;
    playing_ = true;
    player_->Play();
    if (playing_) ArmWatch();
}

void RangePlayer::Halt() {
    ++generation_;
    playing_ = false;
    player_->Pause();
}

void RangePlayer::Seek(std::int64_t ms) {
    Halt();
    player_->SetCurrentPosition(static_cast<double>(ms) / 1000.0);
}

void RangePlayer::Finish() {
    ++generation_;
    playing_ = false;
    if (Ended) Ended();
}

// Checks at the moment the stretch should end, and again a little later while the
// position has not got there yet (a real player starts with some delay).
void RangePlayer::ArmWatch() {
    if (!toMs_ || !schedule_ || !clock_) return;
    const std::int64_t left = *toMs_ - PositionMs();
    const double rate = player_->Rate() > 0 ? player_->Rate() : 1.0;
    // Kept in floating point until bounded: a stretch may end farther than any count of ms.
    const auto wait = static_cast<std::int64_t>(std::clamp(std::ceil(static_cast<double>(left) / rate), 1.0, 10'000.0));
    const std::uint64_t generation = generation_;
    std::weak_ptr<bool> alive = alive_;
    schedule_(clock_->NowMs() + wait, [this, alive, generation] {
        if (alive.expired() || generation != generation_ || !playing_) return;
        if (PositionMs() >= *toMs_) {
            player_->Pause();
            Finish();
        } else {
            ArmWatch();
        }
    });
}

}  // namespace platform
