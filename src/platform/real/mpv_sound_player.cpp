#include "platform/real/mpv_sound_player.h"

namespace platform::real {

MpvSoundPlayer::MpvSoundPlayer(const MpvOptions& options) : core_(std::make_unique<MpvCore>(options)) {
    if (!core_->Ok()) return;
    core_->SetFlag("pause", false);
    mpv_set_property_string(core_->Handle(), "keep-open", "no");
    // Nobody reads this instance's events; without this they would pile up.
    mpv_request_event(core_->Handle(), MPV_EVENT_END_FILE, 0);
    mpv_request_event(core_->Handle(), MPV_EVENT_FILE_LOADED, 0);
    mpv_request_event(core_->Handle(), MPV_EVENT_START_FILE, 0);
    mpv_request_event(core_->Handle(), MPV_EVENT_PLAYBACK_RESTART, 0);
    mpv_request_event(core_->Handle(), MPV_EVENT_IDLE, 0);
    mpv_request_event(core_->Handle(), MPV_EVENT_AUDIO_RECONFIG, 0);
    mpv_request_event(core_->Handle(), MPV_EVENT_VIDEO_RECONFIG, 0);
}

bool MpvSoundPlayer::PlaySound(const std::filesystem::path& wavFile) {
    std::error_code ec;
    if (!core_->Ok() || !std::filesystem::is_regular_file(wavFile, ec)) return false;
    while (mpv_wait_event(core_->Handle(), 0)->event_id != MPV_EVENT_NONE) {
    }  // what happened to the sounds before is of no interest
    const std::string path = wavFile.string();
    return core_->Command({"loadfile", path.c_str(), "replace"});
}

}  // namespace platform::real
