#pragma once
// The per-user settings store: text values keyed by application, section and key.
#include <string>

namespace platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string Get(const std::string& application, const std::string& section, const std::string& key,
                            const std::string& defaultValue) const = 0;
    // False when the value could not be stored.
    virtual bool Set(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
};

}  // namespace platform
