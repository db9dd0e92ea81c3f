#pragma once
// The settings store as INI files, one per application ("<application>.ini"), in the
// user's configuration folder: $XDG_CONFIG_HOME/tavrilo, or ~/.config/tavrilo.
#include <filesystem>

#include "platform/settings_store.h"

namespace platform::real {

class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(std::filesystem::path folder);
    // The folder from the environment, as above.
    static std::filesystem::path DefaultFolder();

    std::string Get(const std::string& application, const std::string& section, const std::string& key,
                    const std::string& defaultValue) const override;
    bool Set(const std::string& application, const std::string& section, const std::string& key,
             const std::string& value) override;

private:
    std::filesystem::path FileOf(const std::string& application) const;  // empty for a bad name
    std::filesystem::path folder_;
};

}  // namespace platform::real
