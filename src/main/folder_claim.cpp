#include "main/folder_claim.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include <sys/stat.h>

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

// What stands at the lock file's name, and how the learner mends it, as a paragraph of the
// message; empty when nothing there is amiss (a lock the system refused on a regular file).
std::string WhatStandsAt(const fs::path& lock) {
    constexpr const char* kMade = "，下次启动时程序会重新创建锁文件。\n\n";
    struct stat entry {};
    if (::lstat(lock.c_str(), &entry) != 0) return "";
    if (S_ISLNK(entry.st_mode)) {
        std::error_code ec;
        const std::string target = "“" + fs::read_symlink(lock, ec).string() + "”";
        if (!fs::exists(lock, ec))
            return "那里是一个指向" + target + "的链接，而它指向的文件并不存在。把这个链接删除" + kMade;
        return "那里是一个指向" + target + "的链接；程序不通过链接使用锁文件，以免改动链接指向的文件。" +
               "把这个链接删除（它指向的文件不受影响）" + kMade;
    }
    if (S_ISDIR(entry.st_mode)) return std::string("那里是一个文件夹，不是文件。把这个文件夹移走或改名") + kMade;
    const char* kind = S_ISFIFO(entry.st_mode)                            ? "命名管道"
                       : S_ISSOCK(entry.st_mode)                          ? "套接字"
                       : S_ISCHR(entry.st_mode) || S_ISBLK(entry.st_mode) ? "设备文件"
                                                                          : nullptr;
    if (!kind) return "";
    return std::string("那里是一个") + kind + "，不是普通文件。把它删除" + kMade;
}

// What a folder the learner may only read means for the session, and how to keep it.
constexpr const char* kNothingSavedInReadOnlyFolder =
    "程序照常运行，但这次学习的内容都不会保存。要保存学习的内容，请把整个程序文件夹复制到可以写入的地方，再从那里启动程序。";

}  // namespace

std::string FolderInUseNotice(const fs::path& folder) {
    return "程序已经在这个文件夹上运行：\n" + Shown(folder) +
           "\n\n同一个文件夹同时只能运行一个程序，请使用已经打开的窗口。";
}

std::string NoHoldNotice(const platform::FolderHold& hold) {
    if (hold.InReadOnlyFolder())
        return "这个文件夹不允许写入，程序无法在其中创建锁文件：\n" + Shown(hold.LockFile()) + "\n\n" +
               kNothingSavedInReadOnlyFolder;
    return "程序无法使用这个文件夹的锁文件：\n" + Shown(hold.LockFile()) + "\n\n" + WhatStandsAt(hold.LockFile()) +
           "程序照常运行，但无法阻止在这个文件夹上再启动一个程序；两个程序同时运行时，可能改写对方保存的内容。";
}

std::string ReadOnlyFolderNotice(const platform::FolderHold& hold) {
    return "这个文件夹不允许写入：\n" + Shown(hold.LockFile().parent_path()) + "\n\n" + kNothingSavedInReadOnlyFolder;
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
        case platform::FolderHold::Outcome::kHeld:
            // A lock file an earlier copy left lets the hold be had where nothing else can be saved.
            if (hold.InReadOnlyFolder())
                desktop.MsgBox(ReadOnlyFolderNotice(hold), ui::mb::OkOnly | ui::mb::Exclamation, app::kTipTitle);
            break;
    }
    std::unique_ptr<platform::RaiseListener> listener = platform::RaiseListener::Listen(folder);
    return FolderClaim{std::move(hold), std::move(listener)};
}

}  // namespace program
