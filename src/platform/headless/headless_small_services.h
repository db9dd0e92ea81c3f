#pragma once
// Stand-ins that remember what they were asked: interface sounds, the shell, and a settings
// store in memory. They refuse what the real services refuse.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/ini_file.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/sound_player.h"

namespace platform::headless {

class RecordingSoundPlayer final : public SoundPlayer {
public:
    // A file that is not there is refused, as the real player refuses it.
    bool PlaySound(const std::filesystem::path& wavFile) override;
    std::vector<std::filesystem::path> played;  // the sounds played, in order
};

class RecordingShell final : public Shell {
public:
    bool Open(const std::string& address) override;
    std::vector<std::string> opened;  // the addresses handed over, in order
    bool succeed = true;              // false: the opener cannot be started
};

// Each application's settings as the text of its INI file, so that names, letter case and
// refusals are those of the real store.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string Get(const std::string& application, const std::string& section, const std::string& key,
                    const std::string& defaultValue) const override;
    bool Set(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value) override;
    std::map<std::string, IniText> files;  // by application
};

// A calendar whose day the test sets (a Monday in spring unless told otherwise).
class SettableCalendar final : public Calendar {
public:
    base::Date Today() const override { return today; }
    base::Date today{2024, 5, 6};
};

}  // namespace platform::headless
