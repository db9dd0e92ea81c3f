/*
 * Models speech as time alone. While running, endMs_ is the clock time at which the queue ends;
 * while paused, pausedRemaining_ is the time left. RemainingMs reads whichever applies, and Pause
 * and Resume convert one into the other.
 */
#include "platform/headless/headless_voice.h"

#include <algorithm>

namespace platform::headless {

HeadlessVoice::HeadlessVoice(std::shared_ptr<VoiceScript> script, const base::Clock& clock, int defaultVoice)
    : VoiceBase(defaultVoice), script_(std::move(script)), clock_(clock) {
    const int count = static_cast<int>(script_->descriptions.size());
    // A default past the list falls back to voice 0, or to -1 when there are no voices.
    if (selected_ >= count) selected_ = count > 0 ? 0 : -1;
}

std::int64_t HeadlessVoice::RemainingMs() const {
    if (paused_) return pausedRemaining_;
    return std::max<std::int64_t>(0, endMs_ - clock_.NowMs());
}

bool HeadlessVoice::Speak(std::string_view text) {
    script_->spoken.push_back({selected_, rate_, std::string(text)});
    // An empty text has nothing to say, even to a paused voice (as the real engine).
    if (text.empty()) return true;
    const std::int64_t duration = script_->msPerText + script_->msPerCharacter * static_cast<std::int64_t>(text.size());
    if (paused_) {
        pausedRemaining_ += duration;
    } else {
        // With the clock at 5000 and 300 ms left, a text of 1000 ms moves the end to 6300.
        endMs_ = clock_.NowMs() + RemainingMs() + duration;
    }
    return true;
}

void HeadlessVoice::Pause() {
    if (paused_) return;
    // Must come before paused_ is set: after that RemainingMs would just return the old
    // pausedRemaining_.
    pausedRemaining_ = RemainingMs();
    paused_ = true;
}

void HeadlessVoice::Resume() {
    if (!paused_) return;
    paused_ = false;
    endMs_ = clock_.NowMs() + pausedRemaining_;
    pausedRemaining_ = 0;
}

VoiceRunningState HeadlessVoice::RunningState() const {
    return RemainingMs() > 0 ? VoiceRunningState::Speaking : VoiceRunningState::Done;
}

}  // namespace platform::headless
