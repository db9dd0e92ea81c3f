/*
 * Plays a sound file by loading it into an engine core in place of the one still sounding, and
 * gives the engine up after a quiet spell. With a scheduler, PlaySound stamps the time and arms a
 * look; when due, LookWhetherIdle lets the core go or arms the next look. At most one look is
 * pending, so later sounds only move the timestamp.
 */
#include "platform/real/mpv_sound_player.h"

namespace platform::real {

namespace {
constexpr std::int64_t kStillPlayingLookMs = 1000;
}  // namespace

MpvSoundPlayer::MpvSoundPlayer(const MpvOptions& options, const base::Clock* clock, Scheduler schedule,
                               std::int64_t idleMs)
    : core_(std::make_unique<MpvCore>(options,
                                      [](MpvCore& core) {
                                          core.SetFlag("pause", false);
                                          // The engine has to go idle at the end of a file, since
                                          // LookWhetherIdle waits for `idle-active`.
                                          core.SetString("keep-open", "no");
                                          // Nobody reads this instance's events; without this they would pile up.
                                          for (mpv_event_id unread :
                                               {MPV_EVENT_END_FILE, MPV_EVENT_FILE_LOADED, MPV_EVENT_START_FILE,
                                                MPV_EVENT_PLAYBACK_RESTART, MPV_EVENT_IDLE, MPV_EVENT_AUDIO_RECONFIG,
                                                MPV_EVENT_VIDEO_RECONFIG})
                                              core.IgnoreEvent(unread);
                                      })),
      clock_(clock),
      schedule_(clock ? std::move(schedule) : Scheduler{}),
      idleMs_(idleMs) {}

MpvSoundPlayer::~MpvSoundPlayer() { *alive_ = false; }

bool MpvSoundPlayer::PlaySound(const std::filesystem::path& wavFile) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(wavFile, ec) || !core_->Ok()) return false;
    while (core_->WaitEvent(0).event_id != MPV_EVENT_NONE) {
    }  // what happened to the sounds before is of no interest
    const std::string path = wavFile.string();
    if (!core_->Command({"loadfile", path.c_str(), "replace"})) return false;
    if (schedule_) {
        lastSoundMs_ = clock_->NowMs();
        ArmIdleLook(idleMs_);
    }
    return true;
}

void MpvSoundPlayer::ArmIdleLook(std::int64_t afterMs) {
    if (lookArmed_) return;
    lookArmed_ = true;
    // A look may come due after the player is gone; the weak reference has then expired, and the
    // callback returns before touching `this`.
    std::weak_ptr<bool> alive = alive_;
    schedule_(clock_->NowMs() + afterMs, [this, alive] {
        if (alive.expired()) return;
        lookArmed_ = false;
        LookWhetherIdle();
    });
}

void MpvSoundPlayer::LookWhetherIdle() {
    if (!core_->Made()) return;
    const std::int64_t quietMs = clock_->NowMs() - lastSoundMs_;
    // With 20000 ms allowed and sounds at 0 and 15000, the look at 20000 finds 5000 ms of quiet
    // and arms another 15000 ms on.
    if (quietMs < idleMs_) ArmIdleLook(idleMs_ - quietMs);
    else if (core_->GetFlag("idle-active")) core_->LetGo();
    else ArmIdleLook(kStillPlayingLookMs);  // a long sound is let play out
}

}  // namespace platform::real
