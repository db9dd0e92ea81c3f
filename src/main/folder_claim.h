#pragma once
// A start's claim on its program folder: one copy of the program per folder. A start on a
// folder that a running copy holds opens nothing that could write over that copy's files: it
// tells the learner, asks the running copy to bring its window to the front, and ends.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/folder_hold.h"
#include "platform/raise_channel.h"

namespace ui {
class Services;
}

namespace program {

// How a start that found its folder held ends.
inline constexpr int kFolderInUseExitCode = 3;

struct FolderClaim {
    platform::FolderHold hold;
    // Where later starts on the folder ask for the window; nullptr when none could be had.
    std::unique_ptr<platform::RaiseListener> raiseListener;
};

// The claim on `folder`. Nothing when a running copy holds it: the learner has been told in
// one message box on `desktop`, and the running copy asked to raise its window. A folder
// where no hold can be had (one the learner may only read, a lock file that is no file) is
// claimed without one, and the learner told so in one message box; a folder the learner may
// only read is told so too where a lock file left there gives the hold.
std::optional<FolderClaim> ClaimFolder(ui::Services& desktop, const std::filesystem::path& folder);

// The message of a start on a held folder, naming the folder as the learner would find it.
std::string FolderInUseNotice(const std::filesystem::path& folder);

// The message of a start where no hold can be had, naming the lock file: what stands at its
// name and how to mend it, and what follows from it.
std::string NoHoldNotice(const platform::FolderHold& hold);

// The message of a start held through a lock file in a folder the learner may only read,
// naming the folder: nothing will be saved, and how to keep the session.
std::string ReadOnlyFolderNotice(const platform::FolderHold& hold);

}  // namespace program
