#pragma once
// The real services: libmpv, espeak-ng, libcurl, PortAudio, xdg-open, INI files.
#include <filesystem>

#include "base/clock.h"
#include "platform/services.h"

namespace platform::real {

struct RealOptions {
    bool nullOutput = false;               // silent audio, no video (also TAVRILO_NULL_MEDIA=1)
    std::filesystem::path settingsFolder;  // default: the user's configuration folder
    std::filesystem::path scratchFolder;   // default: a folder under the temporary folder
    bool nullAudio = false;                // silent audio, video drawn (also TAVRILO_NULL_AUDIO=1)
};

// `clock` must outlive the services; `schedule` is the program's PostAt.
Services MakeRealServices(const base::Clock& clock, Scheduler schedule, RealOptions options = {});

}  // namespace platform::real
