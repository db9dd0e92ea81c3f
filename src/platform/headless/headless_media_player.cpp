/*
 * Simulates playback by arithmetic on the clock instead of moving a position along. An anchor
 * pairs a position with the time at which it held, and the current position follows from it, the
 * clock and the rate. ArmEnd schedules one callback for the end or the mark; a scheduled callback
 * is not withdrawn but outdated, by raising generation_. Changes made during play therefore set a
 * new anchor first and arm again after.
 */
#include "platform/headless/headless_media_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/wave_file.h"

namespace platform::headless {

namespace {
std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}
}  // namespace

// A length set by the test wins over a file on disk. Otherwise the sample bytes give it: 88200
// bytes at 44100 bytes per second last 2 seconds. A format with no byte rate counts as no file,
// which also avoids dividing by zero.
std::optional<double> FakeMediaFiles::Find(const std::string& url) const {
    auto it = lengths_.find(url);
    if (it != lengths_.end()) return it->second;
    auto wav = url.empty() ? std::nullopt : ReadWavFile(url);
    if (!wav || wav->format.BytesPerSecond() <= 0) return std::nullopt;
    return static_cast<double>(wav->samples.size()) / wav->format.BytesPerSecond();
}

HeadlessMediaPlayer::HeadlessMediaPlayer(std::shared_ptr<FakeMediaFiles> files, const base::Clock& clock,
                                         Scheduler schedule)
    : MediaPlayerBase(clock, std::move(schedule)), files_(std::move(files)) {
    files_->players_.push_back(this);
}

HeadlessMediaPlayer::~HeadlessMediaPlayer() {
    *alive_ = false;
    auto& v = files_->players_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void HeadlessMediaPlayer::Log(std::string call) { calls_.push_back(std::move(call)); }

bool HeadlessMediaPlayer::SetUrl(const std::string& url) {
    Log("url=" + url);
    // Outdates the callback armed for the previous media, which could otherwise stop the new one.
    ++generation_;
    ClearEndMark();
    anchorPosition_ = 0;
    anchorMs_ = clock_.NowMs();
    const std::optional<double> length = url.empty() ? std::nullopt : files_->Find(url);
    if (!length) {  // closed, as when no file is asked for
        url_.clear();
        length_ = 0;
        SetState(PlayState::Undefined);
        return url.empty();
    }
    url_ = url;
    length_ = *length;
    finished_ = false;
    if (autoStart_) {
        SetState(PlayState::Playing);
        ArmEnd();
    } else {
        SetState(PlayState::Stopped);
    }
    return true;
}

double HeadlessMediaPlayer::CurrentPosition() const {
    if (state_ != PlayState::Playing) return anchorPosition_;
    // From an anchor at 2.0 s, 3000 ms later at rate 0.5, the position is 3.5 s. The cap below
    // holds it at the length when the clock has run past the end before the callback came.
    const double played = static_cast<double>(clock_.NowMs() - anchorMs_) / 1000.0 * rate_;
    return std::min(anchorPosition_ + played, length_);
}

void HeadlessMediaPlayer::Anchor() {
    // The position has to be read while anchorMs_ still holds the old time; the other way round,
    // the time played since then would be lost.
    anchorPosition_ = CurrentPosition();
    anchorMs_ = clock_.NowMs();
}

void HeadlessMediaPlayer::ArmEnd() {
    // Raised even when nothing gets scheduled below, so a seek while paused also outdates earlier
    // callbacks.
    ++generation_;
    if (!schedule_ || state_ != PlayState::Playing) return;
    // A mark at or beyond the length gives way to the end of the media, so that play ends Stopped
    // and finished rather than Paused.
    const bool toMark = endMark_ && *endMark_ < length_;
    // A play at or past its mark stops at once where it stands.
    const double stopAt = toMark ? std::max(*endMark_, anchorPosition_) : length_;
    // Media seconds become clock milliseconds through the rate: from 1.0 s to a mark at 2.5 s at
    // rate 0.5 takes 3000 ms.
    const double remainingMs = std::max(0.0, (stopAt - anchorPosition_) / rate_ * 1000.0);
    // The clock counts whole milliseconds: the end of the media comes on the first one at or
    // after it, the mark (the engine's own stop, exact to the sample) on the nearest one.
    const std::int64_t due =
        anchorMs_ + static_cast<std::int64_t>(toMark ? std::llround(remainingMs) : std::ceil(remainingMs));
    std::weak_ptr<bool> alive = alive_;
    const std::uint64_t generation = generation_;
    schedule_(due, [this, alive, generation, toMark, stopAt] {
        // The alive test has to come first: once the player is destroyed, the members read after
        // it no longer exist.
        if (alive.expired() || generation != generation_ || state_ != PlayState::Playing) return;
        // Takes the exact target rather than the computed position, which can be off by the
        // rounding of the due time.
        anchorPosition_ = stopAt;
        anchorMs_ = clock_.NowMs();
        if (toMark) {
            endMarkReached_ = true;
            SetState(PlayState::Paused);
            return;
        }
        finished_ = true;
        SetState(PlayState::Stopped);
    });
}

void HeadlessMediaPlayer::SetEndMark(std::optional<double> seconds) {
    Log("endmark=" + (seconds ? Num(*seconds) : std::string("none")));
    // An infinite or NaN mark counts as none, though the log keeps what was asked.
    if (seconds && !std::isfinite(*seconds)) seconds.reset();
    endMark_ = seconds;
    endMarkReached_ = false;
    if (state_ != PlayState::Playing) return;
    // ArmEnd measures from anchorPosition_, so the time already played must be folded in first.
    Anchor();
    ArmEnd();
}

void HeadlessMediaPlayer::ClearEndMark() {
    endMark_.reset();
    endMarkReached_ = false;
}

void HeadlessMediaPlayer::Play() {
    Log("play");
    if (url_.empty()) return;
    Anchor();
    if (finished_) anchorPosition_ = 0;  // a finished file plays again from the start
    finished_ = false;
    endMarkReached_ = false;
    SetState(PlayState::Playing);
    ArmEnd();
}

void HeadlessMediaPlayer::Pause() {
    Log("pause");
    if (state_ != PlayState::Playing) return;
    Anchor();
    // Without this, a pause followed by a play could meet the callback of the earlier run.
    ++generation_;
    SetState(PlayState::Paused);
}

void HeadlessMediaPlayer::Stop() {
    Log("stop");
    if (url_.empty()) return;
    ++generation_;
    anchorPosition_ = 0;
    anchorMs_ = clock_.NowMs();
    finished_ = false;
    ClearEndMark();
    SetState(PlayState::Stopped);
}

void HeadlessMediaPlayer::SetCurrentPosition(double seconds) {
    Log("position=" + Num(seconds));
    if (url_.empty()) return;
    anchorPosition_ = std::clamp(seconds, 0.0, length_);
    anchorMs_ = clock_.NowMs();
    finished_ = false;  // a seek to the end plays nothing more; it does not start over
    ClearEndMark();
    ArmEnd();
}

void HeadlessMediaPlayer::SetRate(double rate) {
    Log("rate=" + Num(rate));
    // Written as a negation so that NaN is refused along with zero and negative rates; ArmEnd
    // divides by the rate.
    if (!(rate > 0)) return;
    // Time already played must be counted at the old rate: 4 s played at rate 1 would otherwise
    // turn into 2 s on a change to 0.5.
    Anchor();
    rate_ = rate;
    ArmEnd();
}

void HeadlessMediaPlayer::SetVolume(int volume) {
    Log("volume=" + std::to_string(volume));
    volume_ = std::clamp(volume, 0, 100);
}

void HeadlessMediaPlayer::SetAutoStart(bool on) {
    Log(std::string("autostart=") + (on ? "1" : "0"));
    autoStart_ = on;
}

}  // namespace platform::headless
