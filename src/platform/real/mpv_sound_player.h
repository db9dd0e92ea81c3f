#pragma once
// Interface sounds on libmpv: each sound replaces the one before, nothing waits.
#include <memory>

#include "platform/real/mpv_core.h"
#include "platform/sound_player.h"

namespace platform::real {

class MpvSoundPlayer final : public SoundPlayer {
public:
    explicit MpvSoundPlayer(const MpvOptions& options);
    bool PlaySound(const std::filesystem::path& wavFile) override;

private:
    std::unique_ptr<MpvCore> core_;
};

}  // namespace platform::real
