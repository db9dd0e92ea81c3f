#pragma once
// A complete set of headless services on one clock, with the handles a test uses to script
// and inspect each stand-in.
#include <filesystem>
#include <memory>

#include "base/clock.h"
#include "platform/headless/headless_downloader.h"
#include "platform/headless/headless_media_player.h"
#include "platform/headless/headless_recorder.h"
#include "platform/headless/headless_small_services.h"
#include "platform/headless/headless_voice.h"
#include "platform/services.h"

namespace platform::headless {

struct HeadlessHandles {
    std::shared_ptr<FakeMediaFiles> media;      // lengths per address; live players and their calls
    std::shared_ptr<VoiceScript> voices;        // speaking time; what was spoken
    std::shared_ptr<DownloadScript> downloads;  // answers per address; what was asked
    std::shared_ptr<RecorderScript> recorder;   // capture device present or not
    std::shared_ptr<RecordingSoundPlayer> sounds;
    std::shared_ptr<RecordingShell> shell;
    std::shared_ptr<MemorySettingsStore> settings;
    std::shared_ptr<SettableCalendar> calendar;  // today's date
};

struct HeadlessSet {
    Services services;
    HeadlessHandles handles;
};

// `clock` must outlive the services. `scratchFolder` takes the temporary WAV files of
// recording play-back (default: a folder under the system's temporary folder).
HeadlessSet MakeHeadlessServices(const base::Clock& clock, Scheduler schedule,
                                 std::filesystem::path scratchFolder = {});

}  // namespace platform::headless
