#pragma once
// Every native service the program uses, handed to MainForm in one bundle.
#include <functional>
#include <memory>

#include "platform/calendar.h"
#include "platform/command_strings.h"
#include "platform/downloader.h"
#include "platform/media_player.h"
#include "platform/multimedia_control.h"
#include "platform/recorder.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/sound_player.h"
#include "platform/voice.h"

namespace platform {

struct Services {
    // A new media player (lesson player, word player, video players). nullptr when the
    // engine cannot be set up on this system.
    std::function<std::unique_ptr<MediaPlayer>()> createMediaPlayer;
    // A new multimedia control (backup engine players, recording engine 1).
    std::function<std::unique_ptr<MultimediaControl>()> createMultimediaControl;
    // The one table of command-string devices of the program.
    std::shared_ptr<CommandStrings> commandStrings;
    // New voices; both list every installed voice, each starts on its own language.
    std::function<std::unique_ptr<Voice>()> createEnglishVoice;
    std::function<std::unique_ptr<Voice>()> createChineseVoice;
    std::function<std::unique_ptr<Downloader>()> createDownloader;
    std::function<std::unique_ptr<Recorder>()> createRecorder;  // nullptr without capture support
    std::shared_ptr<SoundPlayer> sounds;
    std::shared_ptr<Shell> shell;
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<Calendar> calendar;  // today's date
};

}  // namespace platform
