/*
 * Keeps each application's settings in an INI file of its own and holds no parsed copy between
 * calls. A read parses the file afresh and looks up one key; a write parses it, changes one key
 * and replaces the whole file. Both ask FileOf for the path first, and an empty one ends the call
 * before the disk is touched.
 */
#include "platform/real/ini_settings_store.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/atomic_file.h"
#include "base/paths.h"
#include "platform/ini_file.h"

namespace platform::real {

namespace {
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened reads as empty text, so the first Set starts from an empty INI.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

IniSettingsStore::IniSettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path IniSettingsStore::DefaultFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is passed over for HOME.
    if (config && *config == '/') return std::filesystem::path(config) / "tavrilo";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".config" / "tavrilo";
}

std::filesystem::path IniSettingsStore::FileOf(const std::string& application) const {
    if (!base::IsSafeFileName(application)) return {};
    return folder_ / (application + ".ini");
}

std::string IniSettingsStore::Get(const std::string& application, const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const {
    const auto file = FileOf(application);
    if (file.empty()) return defaultValue;
    return IniText(ReadAll(file)).Get(section, key).value_or(defaultValue);
}

bool IniSettingsStore::Set(const std::string& application, const std::string& section, const std::string& key,
                           const std::string& value) {
    const auto file = FileOf(application);
    if (file.empty()) return false;
    IniText ini(ReadAll(file));
    if (!ini.Set(section, key, value)) return false;
    std::error_code ec;
    // With an error code a failure here does not throw; the caller learns of it from the write.
    std::filesystem::create_directories(folder_, ec);
    return base::AtomicWriteFile(file, ini.Text());
}

}  // namespace platform::real
