#include "platform/real/mpv_sound_player.h"

namespace platform::real {

MpvSoundPlayer::MpvSoundPlayer(const MpvOptions& options)
    : core_(std::make_unique<MpvCore>(options, [](MpvCore& core) {
          core.SetFlag("pause", false);
          core.SetString("keep-open", "no");
          // Nobody reads this instance's events; without this they would pile up.
          for (mpv_event_id unread : {MPV_EVENT_END_FILE, MPV_EVENT_FILE_LOADED, MPV_EVENT_START_FILE,
                                      MPV_EVENT_PLAYBACK_RESTART, MPV_EVENT_IDLE, MPV_EVENT_AUDIO_RECONFIG,
                                      MPV_EVENT_VIDEO_RECONFIG})
              core.IgnoreEvent(unread);
      })) {}

bool MpvSoundPlayer::PlaySound(const std::filesystem::path& wavFile) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(wavFile, ec) || !core_->Ok()) return false;
    while (core_->WaitEvent(0).event_id != MPV_EVENT_NONE) {
    }  // what happened to the sounds before is of no interest
    const std::string path = wavFile.string();
    return core_->Command({"loadfile", path.c_str(), "replace"});
}

}  // namespace platform::real
