/*
 * Builds the set of services the program runs on. Players, recorders, voices, multimedia controls
 * and downloaders are handed out as factories that make a new object at each call, while sounds,
 * shell, settings, calendar and command strings are single shared objects made here. Folders left
 * empty in the options get defaults first, because the factories capture copies of the final
 * values.
 */
#include "platform/real/real_services.h"

#include <unistd.h>

#include "platform/real/curl_downloader.h"
#include "platform/real/espeak_voice.h"
#include "platform/real/ini_settings_store.h"
#include "platform/real/mpv_player.h"
#include "platform/real/mpv_sound_player.h"
#include "platform/real/portaudio_recorder.h"
#include "platform/real/xdg_shell.h"

namespace platform::real {

Services MakeRealServices(const base::Clock& clock, Scheduler schedule, RealOptions options) {
    // Either source is enough: the environment can turn null output on but cannot turn off what
    // the options ask for.
    const MpvOptions output{options.nullOutput || MpvOptions::NullOutputFromEnvironment(),
                            options.nullAudio || MpvOptions::NullAudioFromEnvironment()};
    if (options.settingsFolder.empty()) options.settingsFolder = IniSettingsStore::DefaultFolder();
    // The process id keeps programs running at the same time out of each other's scratch folder.
    if (options.scratchFolder.empty())
        options.scratchFolder = std::filesystem::temp_directory_path() / ("tavrilo-" + std::to_string(::getpid()));
    const base::Clock* c = &clock;
    const auto scratch = options.scratchFolder;

    Services s;
    s.createMediaPlayer = [c, schedule, output]() -> std::unique_ptr<MediaPlayer> {
        return MpvPlayer::Create(*c, schedule, output);
    };
    s.createRecorder = []() -> std::unique_ptr<Recorder> { return std::make_unique<PortAudioRecorder>(); };
    // Built only after both factories are set, since it takes them as they stand at this point.
    const MediaParts parts{s.createMediaPlayer, s.createRecorder, c, schedule, scratch};
    s.createMultimediaControl = [parts] { return std::make_unique<MultimediaControl>(parts); };
    s.commandStrings = std::make_shared<CommandStrings>(parts);
    s.createEnglishVoice = [output, scratch]() -> std::unique_ptr<Voice> {
        return EspeakVoice::Create(0, output, scratch);
    };
    s.createChineseVoice = [output, scratch]() -> std::unique_ptr<Voice> {
        return EspeakVoice::Create(1, output, scratch);
    };
    s.createDownloader = []() -> std::unique_ptr<Downloader> { return std::make_unique<CurlDownloader>(); };
    // Given a scheduler, the sound player can let its engine go when idle.
    s.sounds = std::make_shared<MpvSoundPlayer>(output, c, schedule);
    s.shell = std::make_shared<XdgShell>();
    s.settings = std::make_shared<IniSettingsStore>(options.settingsFolder);
    s.calendar = std::make_shared<LocalCalendar>();
    return s;
}

}  // namespace platform::real
