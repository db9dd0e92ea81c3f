#include "main/folder_claim.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "app/notice_title.h"
#include "ui/services.h"

namespace program {
namespace fs = std::filesystem;

namespace {

// A path as the learner would find it: whole, without "." or ".." or a closing separator.
std::string Shown(const fs::path& path) {
    std::error_code ec;
    fs::path shown = fs::absolute(path, ec).lexically_normal();
    if (!shown.has_filename() && shown != shown.root_path()) shown = shown.parent_path();
    return shown.string();
}

}  // namespace

std::string FolderInUseNotice(const fs::path& folder) {
    return "程序已经在这个文件夹上运行：\n" + Shown(folder) +
           "\n\n同一个文件夹同时只能运行一个程序，请使用已经打开的窗口。";
}

std::string NoHoldNotice(const platform::FolderHold& hold) {
    if (hold.InReadOnlyFolder())
        return "这个文件夹不允许写入，程序无法在其中创建锁文件：\n" + Shown(hold.LockFile()) +
               "\n\n程序照常运行，但这次学习的内容都不会保存。";
    return "程序无法使用这个文件夹的锁文件：\n" + Shown(hold.LockFile()) +
           "\n\n程序照常运行，但无法阻止在这个文件夹上再启动一个程序；两个程序同时运行时，可能改写对方保存的内容。";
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
            desktop.MsgBox(NoHoldNotice(hold), ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
            return FolderClaim{std::move(hold), nullptr};
        case platform::FolderHold::Outcome::kHeld: break;
    }
    std::unique_ptr<platform::RaiseListener> listener = platform::RaiseListener::Listen(folder);
    return FolderClaim{std::move(hold), std::move(listener)};
}

}  // namespace program
