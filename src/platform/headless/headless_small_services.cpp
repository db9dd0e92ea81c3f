/*
 * Keeps what the program asked of its sound, shell and settings services in public containers that
 * a test can read afterwards. Refused sounds and addresses leave no entry, and settings go through
 * one IniText per application name.
 */
#include "platform/headless/headless_small_services.h"

#include "base/paths.h"

namespace platform::headless {

bool RecordingSoundPlayer::PlaySound(const std::filesystem::path& wavFile) {
    std::error_code ec;
    // With the error_code overload a failed lookup counts as a refusal instead of throwing.
    if (!std::filesystem::is_regular_file(wavFile, ec)) return false;
    played.push_back(wavFile);
    return true;
}

bool RecordingShell::Open(const std::string& address) {
    if (!IsOpenableAddress(address)) return false;
    // Logged whatever succeed says, so an opener that cannot be started still leaves its address
    // here.
    opened.push_back(address);
    return succeed;
}

std::string MemorySettingsStore::Get(const std::string& application, const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
    if (!base::IsSafeFileName(application)) return defaultValue;
    auto it = files.find(application);
    if (it == files.end()) return defaultValue;
    return it->second.Get(section, key).value_or(defaultValue);
}

bool MemorySettingsStore::Set(const std::string& application, const std::string& section, const std::string& key,
                              const std::string& value) {
    if (!base::IsSafeFileName(application)) return false;
    auto it = files.find(application);
    // Set works on a copy, so a refused first setting leaves no empty entry for the application.
    IniText text = it == files.end() ? IniText() : it->second;
    if (!text.Set(section, key, value)) return false;  // nothing is kept of a refused value
    files.insert_or_assign(application, std::move(text));
    return true;
}

}  // namespace platform::headless
