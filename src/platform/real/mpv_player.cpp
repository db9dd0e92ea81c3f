#include "platform/real/mpv_player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform::real {

namespace {
constexpr std::uint64_t kEofReached = 1;
constexpr double kLoadTimeoutSeconds = 5.0;
constexpr std::int64_t kTickMs = 30;
// How often a held-back open looks whether the engine's library has opened.
constexpr std::int64_t kLibraryLookMs = 10;
// A restart this near the place sought answers that seek (not an earlier one).
constexpr double kNearSeek = 0.1;
// An engine standing this near the place sought is there; farther, playback has moved on.
// While it is held the reported place is off by at most this.
constexpr double kSettledSeek = 0.002;
// The engine's position moves in blocks of its sound output, several milliseconds each; a
// smaller change is the engine settling, not sound being heard.
constexpr double kHeardStep = 0.0005;
// The sound device holds a fraction of a second at most: a longer wait is not believed.
constexpr double kLongestTailSeconds = 1.0;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string TimeText(double seconds) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6f", seconds);
    return buf;
}
}  // namespace

std::unique_ptr<MpvPlayer> MpvPlayer::Create(const base::Clock& clock, Scheduler schedule, const MpvOptions& options,
                                             std::string* error) {
    auto core = std::make_unique<MpvCore>(options, [](MpvCore& made) { made.ObserveFlag(kEofReached, "eof-reached"); });
    // With the engine's library open, the engine is made now and a failure known at once.
    // Before that, the player is made without waiting and its engine at its
    // first call; an engine that cannot be made then leaves a player that opens nothing.
    if (MpvLibraryOpened(options.library) && !core->Ok()) {
        if (error) *error = core->Error();
        return nullptr;
    }
    return std::unique_ptr<MpvPlayer>(new MpvPlayer(clock, std::move(schedule), std::move(core), options.library));
}

MpvPlayer::MpvPlayer(const base::Clock& clock, Scheduler schedule, std::unique_ptr<MpvCore> core, std::string library)
    : MediaPlayerBase(clock, std::move(schedule)), core_(std::move(core)), library_(std::move(library)) {}

MpvPlayer::~MpvPlayer() { *alive_ = false; }

void MpvPlayer::Handle(const mpv_event& event) const {
    if (event.event_id == MPV_EVENT_PLAYBACK_RESTART && AwaitingSeek()) {
        // Seeks issued back to back may answer with an earlier restart: the engine is there
        // only when it stands near the requested place.
        const double at = core_->GetDouble("time-pos", -1);
        if (std::fabs(at - seek_->requested) < kNearSeek) seek_->arrived = true;
    } else if (event.event_id == MPV_EVENT_PROPERTY_CHANGE && event.reply_userdata == kEofReached) {
        const auto* prop = static_cast<const mpv_event_property*>(event.data);
        const bool reached = prop->format == MPV_FORMAT_FLAG && *static_cast<int*>(prop->data) != 0;
        if (reached && !AwaitingSeek()) EngineEnded();
    }
}

// The engine stops at the mark when one lies before the end of the media, else at the end.
void MpvPlayer::EngineEnded() const {
    if (endMark_ && *endMark_ < duration_) FinishAtMark();
    else ReachEnd();
}

// Playing has got to the end: the player stops there, and the next play starts over. (A
// seek to the end while not playing only stands there.)
void MpvPlayer::ReachEnd() const {
    if (state_ != PlayState::Playing) return;
    seek_.reset();
    hold_.reset();
    atEnd_ = true;
    SetState(PlayState::Stopped);
}

// The engine reports the mark once it has handed the last sample before it to the sound
// device, which is still playing what it holds (the engine runs on at its end, so nothing
// cuts that). The play has reached the mark when that is heard, which the steps seen while
// playing tell; without any, or with an unlikely long wait, it has reached it now.
void MpvPlayer::FinishAtMark() const {
    if (state_ != PlayState::Playing || hold_) return;
    const double now = SteadySeconds();
    const double heardAt = heardLead_ ? (*endMark_ - *heardLead_) / rate_ : now;
    if (heardAt <= now || heardAt - now > kLongestTailSeconds) {
        StopAtMark(*endMark_);
        return;
    }
    hold_ = Hold{*endMark_, heardAt, *heardLead_, rate_};
    if (!schedule_) return;
    std::weak_ptr<bool> alive = alive_;
    const auto waitMs = static_cast<std::int64_t>(std::ceil((heardAt - now) * 1000.0));
    schedule_(clock_.NowMs() + waitMs, [this, alive] {
        if (!alive.expired()) Pump();
    });
}

double MpvPlayer::HeardPosition() const { return std::min(hold_->mark, hold_->lead + hold_->rate * SteadySeconds()); }

void MpvPlayer::StopAtMark(double at) const {
    seek_.reset();
    hold_.reset();
    standsAt_ = at;
    endMarkReached_ = true;
    SetState(PlayState::Paused);
}

void MpvPlayer::NoteHeard(double at) const {
    // Having sent the mark, the engine reports it at once: that is no step of the sound.
    if (at < 0 || (endMark_ && at >= *endMark_ - kSettledSeek)) return;
    if (!std::isnan(lastReport_) && at > lastReport_ + kHeardStep) {
        const double lead = at - rate_ * SteadySeconds();
        if (!heardLead_ || lead > *heardLead_) heardLead_ = lead;
    }
    lastReport_ = at;
}

void MpvPlayer::ForgetHeard() const {
    heardLead_.reset();
    lastReport_ = std::nan("");
}

void MpvPlayer::Pump() const {
    if (heldOpen_) return;  // the engine has nothing open yet, and is not to be made for this
    for (;;) {
        const mpv_event& event = core_->WaitEvent(0);
        if (event.event_id == MPV_EVENT_NONE) break;
        Handle(event);
    }
    if (state_ != PlayState::Playing || AwaitingSeek()) return;
    if (hold_) {
        if (SteadySeconds() >= hold_->until) StopAtMark(hold_->mark);
        return;
    }
    // The end may have been reported before playing began (a file with nothing to play), or
    // not at all (after a seek to the very end the engine may stand there playing): being at
    // the end while playing is the end.
    const double at = core_->GetDouble("time-pos", -1);
    if (core_->GetFlag("eof-reached") || (duration_ > 0 && at >= duration_)) EngineEnded();
    else NoteHeard(at);
}

void MpvPlayer::ArmTick() {
    if (tickArmed_ || !schedule_) return;
    tickArmed_ = true;
    std::weak_ptr<bool> alive = alive_;
    schedule_(clock_.NowMs() + kTickMs, [this, alive] {
        if (alive.expired()) return;
        tickArmed_ = false;
        Pump();
        if (state_ == PlayState::Playing) ArmTick();
    });
}

bool MpvPlayer::SetUrl(const std::string& url) {
    const bool holdBack = !url.empty() && EngineOpensHeld();
    if (!holdBack) Pump();
    heldOpen_.reset();
    seek_.reset();
    atEnd_ = false;
    duration_ = 0;
    core_->SetFlag("pause", true);
    ClearEndMark();  // before opening, so the new file is not cut at the old mark
    standsAt_.reset();
    hold_.reset();
    ForgetHeard();
    if (url.empty()) {
        url_.clear();
        if (core_->Made()) core_->Command({"stop"});  // an engine not made has nothing open
        SetState(PlayState::Undefined);
        return true;
    }
    url_ = url;
    const bool opened = holdBack ? HoldOpenBack(url) : LoadInEngine(url);
    if (!opened) {
        url_.clear();
        SetState(PlayState::Undefined);
        return false;
    }
    if (!holdBack) {
        duration_ = core_->GetDouble("duration", 0);
        if (core_->GetString("file-format") == "mp3") ReadSeekIndexAhead();
    }
    // Straight to playing with auto start: a word player counts every change to "stopped".
    if (autoStart_) Play();
    else SetState(PlayState::Stopped);
    return true;
}

bool MpvPlayer::LoadInEngine(const std::string& url) {
    if (!core_->Command({"loadfile", url.c_str(), "replace"})) return false;
    // Opening is asynchronous in the engine; the program seeks right after opening, so wait
    // here until the file is loaded (a local file takes milliseconds) or refused.
    // Real time, not the program's clock: a test clock standing still must not hang here.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLoadTimeoutSeconds);
    for (;;) {
        const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        const mpv_event* event = &core_->WaitEvent(left);
        if (event->event_id == MPV_EVENT_FILE_LOADED) return true;
        if (event->event_id == MPV_EVENT_END_FILE) {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            if (end->reason == MPV_END_FILE_REASON_ERROR) break;
            continue;
        }
        Handle(*event);
    }
    core_->Command({"stop"});
    return false;
}

// A file that is not there fails now, as it would in the engine; any other is taken on and
// opened at the release, the player standing at its start, stopped, until then.
bool MpvPlayer::HoldOpenBack(const std::string& url) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(url, error)) return false;
    heldOpen_ = HeldOpen{};
    std::weak_ptr<bool> alive = alive_;
    AtEngineOpensRelease([this, alive, url] {
        if (!alive.expired() && heldOpen_ && url_ == url) OpenHeldBackWhenReady();
    });
    return true;
}

// The library opens on its own thread; the program's thread goes on meanwhile.
void MpvPlayer::OpenHeldBackWhenReady() {
    OpenMpvLibraryAhead(library_);
    if (!schedule_ || MpvLibraryOpened(library_)) {
        OpenHeldBack();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    const std::string url = url_;
    schedule_(clock_.NowMs() + kLibraryLookMs, [this, alive, url] {
        if (!alive.expired() && heldOpen_ && url_ == url) OpenHeldBackWhenReady();
    });
}

// The engine opens the file, then takes the place, the end mark and the play asked for
// meanwhile (speed, volume and the rest reached it as the engine's own settings).
void MpvPlayer::OpenHeldBack() {
    const HeldOpen asked = *heldOpen_;
    heldOpen_.reset();
    const std::string url = url_;
    if (!LoadInEngine(url)) {
        url_.clear();
        endMark_.reset();
        endMarkReached_ = false;
        SetState(PlayState::Undefined);
        if (LateOpenFailed) LateOpenFailed(url);
        return;
    }
    core_->SetFlag("pause", true);
    duration_ = core_->GetDouble("duration", 0);
    if (core_->GetString("file-format") == "mp3") ReadSeekIndexAhead();
    const bool reached = endMarkReached_;
    if (asked.position > 0) SeekEngine(asked.position);
    if (reached) {  // a play that stopped at its mark before the file opened stays there
        standsAt_ = asked.position;
        endMarkReached_ = true;
    } else if (state_ == PlayState::Playing) {
        Play();
    }
}

// The engine seeks in an MP3 exactly by reading every frame up to the place sought, once
// (a seek by the bit rate alone can land a frame off): 0.2 s for a two-hour recording, felt
// at the first far sentence played. A seek to the end now has the engine read them in its
// own thread while the lesson opens. The player stands at the start meanwhile: its first
// play or seek moves the engine back.
void MpvPlayer::ReadSeekIndexAhead() {
    if (duration_ <= 0 || !core_->Command({"seek", TimeText(duration_).c_str(), "absolute+keyframes"})) return;
    standsAt_ = 0.0;
}

void MpvPlayer::Play() {
    Pump();
    if (url_.empty() || hold_) return;
    if (heldOpen_) {  // plays once the file has opened
        endMarkReached_ = false;
        if (endMark_ && heldOpen_->position >= *endMark_) {
            SetState(PlayState::Playing);
            endMarkReached_ = true;
            SetState(PlayState::Paused);
            return;
        }
        SetState(PlayState::Playing);
        return;
    }
    if (atEnd_) SeekEngine(0);                         // a finished file plays again from the start
    if (endMark_ && CurrentPosition() >= *endMark_) {  // nothing to play before the mark
        const double at = CurrentPosition();
        core_->SetFlag("pause", true);
        SetState(PlayState::Playing);
        StopAtMark(at);
        return;
    }
    // The engine rests at the end of an earlier mark and plays on only from a seek.
    if (standsAt_) SeekEngine(*standsAt_);
    endMarkReached_ = false;
    ForgetHeard();
    core_->SetFlag("pause", false);
    SetState(PlayState::Playing);
    ArmTick();
}

void MpvPlayer::Pause() {
    Pump();
    if (state_ != PlayState::Playing) return;
    if (heldOpen_) {
        SetState(PlayState::Paused);
        return;
    }
    core_->SetFlag("pause", true);
    if (hold_) {  // the engine rests at the mark already: the player stands where the sound was
        standsAt_ = HeardPosition();
        hold_.reset();
    }
    ForgetHeard();
    SetState(PlayState::Paused);
}

void MpvPlayer::Stop() {
    Pump();
    if (url_.empty()) return;
    if (heldOpen_) {
        heldOpen_->position = 0;
        ClearEndMark();
        SetState(PlayState::Stopped);
        return;
    }
    core_->SetFlag("pause", true);
    SetCurrentPosition(0);
    SetState(PlayState::Stopped);
}

double MpvPlayer::CurrentPosition() const {
    Pump();
    if (url_.empty()) return 0;
    if (heldOpen_) return heldOpen_->position;
    if (atEnd_) return duration_;
    if (standsAt_) return *standsAt_;
    if (hold_) return HeardPosition();
    const double at = core_->GetDouble("time-pos", 0);
    if (seek_) {
        if (!seek_->arrived && std::chrono::steady_clock::now() - seek_->since > std::chrono::seconds(1))
            seek_.reset();  // the engine never confirmed; trust what it says now
        else if (seek_->arrived && std::fabs(at - seek_->requested) > kSettledSeek)
            seek_.reset();  // playback has moved on from the place sought
        else return seek_->requested;
    }
    return std::clamp(at, 0.0, duration_ > 0 ? duration_ : 1e12);
}

void MpvPlayer::SetCurrentPosition(double seconds) {
    Pump();
    if (url_.empty()) return;
    ClearEndMark();  // first: a mark behind the place sought would end the play there
    if (heldOpen_) {
        heldOpen_->position = std::max(0.0, seconds);
        return;
    }
    SeekEngine(seconds);
}

bool MpvPlayer::SeekEngine(double seconds) {
    // Not playing, the engine may still run on at an end it reached: it must not start here.
    if (state_ != PlayState::Playing) core_->SetFlag("pause", true);
    seconds = std::clamp(seconds, 0.0, duration_);
    const std::string target = std::to_string(seconds);
    if (!core_->Command({"seek", target.c_str(), "absolute+exact"})) return false;
    seek_ = Seek{seconds, false, std::chrono::steady_clock::now()};
    atEnd_ = false;
    standsAt_.reset();
    endMarkReached_ = false;
    hold_.reset();
    ForgetHeard();
    return true;
}

void MpvPlayer::SetEndMark(std::optional<double> seconds) {
    Pump();
    if (seconds && !std::isfinite(*seconds)) seconds.reset();
    endMark_ = seconds;
    endMarkReached_ = false;
    core_->SetString("end", seconds ? TimeText(*seconds) : "none");
    if (state_ == PlayState::Playing && !hold_ && seconds && *seconds <= CurrentPosition()) {
        const double at = CurrentPosition();  // a mark behind a play stops it where it stands
        core_->SetFlag("pause", true);
        StopAtMark(at);
    }
}

void MpvPlayer::ClearEndMark() {
    if (endMark_) core_->SetString("end", "none");
    endMark_.reset();
    endMarkReached_ = false;
}

void MpvPlayer::SetRate(double rate) {
    if (!(rate > 0)) return;
    if (core_->SetDouble("speed", rate)) rate_ = rate;
    ForgetHeard();  // what was heard so far tells nothing of the new speed
}

void MpvPlayer::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    core_->SetDouble("volume", volume_);
}

PlayState MpvPlayer::GetPlayState() const {
    Pump();
    return state_;
}

void MpvPlayer::SetFullScreen(bool on) {
    fullScreen_ = on;
    core_->SetFlag("fullscreen", on);
}

void MpvPlayer::SetVideoWindow(std::int64_t windowId) {
    if (windowId == videoWindow_) return;
    videoWindow_ = windowId;
    // The video output closes and opens again on the new window; without one there is no
    // video at all rather than a window of the engine's own.
    core_->SetString("vid", "no");
    if (windowId == 0) return;
    core_->SetWindow(windowId);
    core_->SetString("vid", "auto");
}

}  // namespace platform::real
