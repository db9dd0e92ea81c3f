#pragma once
// Stand-ins that only remember what they were asked: interface sounds, the shell, and a
// settings store in memory.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/sound_player.h"

namespace platform::headless {

class RecordingSoundPlayer final : public SoundPlayer {
public:
    bool PlaySound(const std::filesystem::path& wavFile) override {
        played.push_back(wavFile);
        return true;
    }
    std::vector<std::filesystem::path> played;
};

class RecordingShell final : public Shell {
public:
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return succeed;
    }
    std::vector<std::string> opened;
    bool succeed = true;
};

class MemorySettingsStore final : public SettingsStore {
public:
    std::string Get(const std::string& application, const std::string& section, const std::string& key,
                    const std::string& defaultValue) const override {
        auto it = values.find({application, section, key});
        return it == values.end() ? defaultValue : it->second;
    }
    bool Set(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value) override {
        values[{application, section, key}] = value;
        return true;
    }
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
};

}  // namespace platform::headless
