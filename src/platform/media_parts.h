#pragma once
// What the multimedia control and the command-string devices are built from: players for
// playback, recorders for capture, the clock and the scheduler for their end notices.
#include <filesystem>
#include <functional>
#include <memory>

#include "base/clock.h"
#include "platform/media_player.h"
#include "platform/recorder.h"
#include "platform/scheduler.h"

namespace platform {

struct MediaParts {
    std::function<std::unique_ptr<MediaPlayer>()> makePlayer;  // may return nullptr
    std::function<std::unique_ptr<Recorder>()> makeRecorder;   // may return nullptr
    const base::Clock* clock = nullptr;
    Scheduler schedule;
    // Folder for the temporary WAV file a capture is played back from.
    std::filesystem::path scratchFolder;
};

}  // namespace platform
