#pragma once
// The text of an INI file: "[section]" lines and "key=value" lines beneath them. Section
// and key names match whatever their letter case; everything else is kept as it was.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class IniText {
public:
    explicit IniText(std::string_view text = {});
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // False (and no change) when a name or the value could not be written back safely.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Text() const;

private:
    std::vector<std::string> lines_;
};

}  // namespace platform
