#pragma once
// A session file (the settings, the study data, the word data) that could not be written
// because what stands at its name cannot be merged with (a folder put there, a file cut or
// damaged, a link): the session's text is kept in a document beside it, as a lesson's change
// is, so that the session is not lost; the learner is told where.
#include <optional>
#include <string>
#include <string_view>

#include "app/settings_texts.h"

namespace app {

// Keeps `text`, the session's text of `file`, beside it under the first kept-change name
// (base/kept_change.h) no entry holds, or over the copy this session kept there before and
// nobody changed since, so that the saves of one session make one copy. Gives the copy's
// program path, or nothing when it could not be written.
std::optional<std::string> KeepSessionFileBeside(const base::ProgramFolder& folder, const SettingsFile& file,
                                                 const std::string& text);

// The learner's message for a write of `file` that did not go in: why, and where the text is
// kept when it is.
std::string SettingsFileNotice(const SettingsFile& file, const SettingsFileWrite& write);

}  // namespace app
