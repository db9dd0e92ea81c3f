#include "main/folder_claim.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "app/notice_title.h"
#include "ui/services.h"

namespace program {
namespace fs = std::filesystem;

std::string FolderInUseNotice(const fs::path& folder) {
    std::error_code ec;
    fs::path shown = fs::absolute(folder, ec).lexically_normal();
    if (!shown.has_filename() && shown != shown.root_path()) shown = shown.parent_path();
    return "程序已经在这个文件夹上运行：\n" + shown.string() +
           "\n\n同一个文件夹同时只能运行一个程序，请使用已经打开的窗口。";
}

std::optional<FolderClaim> ClaimFolder(ui::Services& desktop, const fs::path& folder) {
    platform::FolderHold hold = platform::FolderHold::Take(folder);
    switch (hold.Result()) {
        case platform::FolderHold::Outcome::kHeldElsewhere:
            desktop.MsgBox(FolderInUseNotice(folder), ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
            // Once the learner has read the box, the window they meant to reach comes up.
            platform::AskToRaise(folder);
            return std::nullopt;
        case platform::FolderHold::Outcome::kUnavailable:
            std::fprintf(stderr,
                         "tavrilo: no hold on the program folder (%s: %s); a second copy would not be stopped\n",
                         hold.LockFile().string().c_str(), hold.Why().c_str());
            return FolderClaim{std::move(hold), nullptr};
        case platform::FolderHold::Outcome::kHeld: break;
    }
    std::unique_ptr<platform::RaiseListener> listener = platform::RaiseListener::Listen(folder);
    return FolderClaim{std::move(hold), std::move(listener)};
}

}  // namespace program
