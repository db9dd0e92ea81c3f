#pragma once
// Interface sounds on libmpv: each sound replaces the one before, nothing waits. The engine
// is made at the first sound and let go once no sound has been asked for during `idle`
// and the last one has ended; the next sound makes it again.
#include <cstdint>
#include <memory>

#include "base/clock.h"
#include "platform/real/mpv_core.h"
#include "platform/scheduler.h"
#include "platform/sound_player.h"

namespace platform::real {

class MpvSoundPlayer final : public SoundPlayer {
public:
    static constexpr std::int64_t kIdleMs = 20'000;
    // Without a scheduler the engine, once made, stays.
    MpvSoundPlayer(const MpvOptions& options, const base::Clock* clock = nullptr, Scheduler schedule = {},
                   std::int64_t idleMs = kIdleMs);
    ~MpvSoundPlayer() override;
    bool PlaySound(const std::filesystem::path& wavFile) override;

    const MpvCore& Core() const { return *core_; }

private:
    void LookWhetherIdle();
    void ArmIdleLook(std::int64_t afterMs);

    std::unique_ptr<MpvCore> core_;
    const base::Clock* clock_;
    Scheduler schedule_;
    std::int64_t idleMs_;
    std::int64_t lastSoundMs_ = 0;
    bool lookArmed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::real
