#pragma once
// The real media player with silent output, as the benchmarks of playing use it.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/real/mpv_player.h"
#include "platform/real_loop.h"

namespace bench {

// A player that starts only when told; nothing, and the benchmark skipped, when the engine
// could not be set up.
inline std::unique_ptr<platform::real::MpvPlayer> SilentPlayer(platform::testing::RealLoop& loop,
                                                               benchmark::State& state) {
    auto player = platform::real::MpvPlayer::Create(loop.Clock(), loop.AsScheduler(), {true});
    if (!player) {
        state.SkipWithError("the media engine could not be set up");
        return nullptr;
    }
    player->SetAutoStart(false);
    return player;
}

}  // namespace bench
