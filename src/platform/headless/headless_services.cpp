/*
 * Builds the shared scripts and recorders once, then wires factories that hand them to each object
 * they create. The returned handles point to the same objects, so what a test changes there
 * reaches services already made, and what those record can be read back.
 */
#include "platform/headless/headless_services.h"

#include <unistd.h>

namespace platform::headless {

HeadlessSet MakeHeadlessServices(const base::Clock& clock, Scheduler schedule, std::filesystem::path scratchFolder) {
    // The process id keeps the default folders of test programs running side by side apart.
    if (scratchFolder.empty())
        scratchFolder = std::filesystem::temp_directory_path() / ("tavrilo-headless-" + std::to_string(::getpid()));
    HeadlessHandles h{std::make_shared<FakeMediaFiles>(),       std::make_shared<VoiceScript>(),
                      std::make_shared<DownloadScript>(),       std::make_shared<RecorderScript>(),
                      std::make_shared<RecordingSoundPlayer>(), std::make_shared<RecordingShell>(),
                      std::make_shared<MemorySettingsStore>(),  std::make_shared<SettableCalendar>()};
    // The lambdas keep this bare pointer, not a copy of the clock, hence the demand that the clock
    // outlive the services.
    const base::Clock* c = &clock;
    Services s;
    s.createMediaPlayer = [media = h.media, c, schedule]() -> std::unique_ptr<MediaPlayer> {
        // Tested at each call, so a test can switch the engine off or on after the set is built.
        if (media->playersUnavailable) return nullptr;
        return std::make_unique<HeadlessMediaPlayer>(media, *c, schedule);
    };
    s.createRecorder = [recorder = h.recorder, c]() -> std::unique_ptr<Recorder> {
        return std::make_unique<HeadlessRecorder>(recorder, *c);
    };
    // The backup engine's players work even while the media players are made unavailable.
    MediaParts parts{[media = h.media, c, schedule]() -> std::unique_ptr<MediaPlayer> {
                         return std::make_unique<HeadlessMediaPlayer>(media, *c, schedule);
                     },
                     s.createRecorder, c, schedule, scratchFolder};
    // Each control gets its own copy of the parts, while the command strings below are one shared
    // object, so aliases opened through it are common to its users.
    s.createMultimediaControl = [parts] { return std::make_unique<MultimediaControl>(parts); };
    s.commandStrings = std::make_shared<CommandStrings>(parts);
    // Both languages share this factory and one script; they differ only in the default voice
    // number passed on.
    auto voice = [voices = h.voices, c](int defaultVoice) -> std::unique_ptr<Voice> {
        if (voices->unavailable) return nullptr;
        return std::make_unique<HeadlessVoice>(voices, *c, defaultVoice);
    };
    s.createEnglishVoice = [voice] { return voice(0); };
    s.createChineseVoice = [voice] { return voice(1); };
    s.createDownloader = [downloads = h.downloads]() -> std::unique_ptr<Downloader> {
        return std::make_unique<HeadlessDownloader>(downloads);
    };
    s.sounds = h.sounds;
    s.shell = h.shell;
    s.settings = h.settings;
    s.calendar = h.calendar;
    // Moving the handles out leaves the services intact, since the lambdas and fields above hold
    // their own shared pointers.
    return {std::move(s), std::move(h)};
}

}  // namespace platform::headless
