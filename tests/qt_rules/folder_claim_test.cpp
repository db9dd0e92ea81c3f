// A start's claim on its program folder, on the headless desktop: what a start on a held
// folder tells the learner and asks of the running copy, and what a free folder gives.
#include "main/folder_claim.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/unprivileged.h"
#include "ui/headless/headless_environment.h"
#include "ui/services.h"

namespace qt_test {
namespace folder_claim_test {

namespace fs = std::filesystem;

class FolderClaim : public ::testing::Test {
protected:
    FolderClaim() : root(fs::temp_directory_path() / ("tavrilo-claim-" + std::to_string(::getpid()) + " 课本")) {
        fs::remove_all(root);
        fs::create_directories(root / "SETTING");
    }
    ~FolderClaim() override { fs::remove_all(root); }
    fs::path root;
    ui::HeadlessEnvironment env;
};

TEST_F(FolderClaim, AFreeFolderIsHeldAndListensForLaterStarts) {
    const auto claim = program::ClaimFolder(env.services, root);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->hold.Result(), platform::FolderHold::Outcome::kHeld);
    EXPECT_NE(claim->raiseListener, nullptr);
    EXPECT_TRUE(env.services.boxes.empty());
}

TEST_F(FolderClaim, AStartOnAHeldFolderTellsTheLearnerOnceAndAsksForTheRunningWindow) {
    const auto running = program::ClaimFolder(env.services, root);
    ASSERT_TRUE(running && running->raiseListener);
    // Named with a trailing separator, as a desktop's launcher may name it.
    EXPECT_FALSE(program::ClaimFolder(env.services, root / ""));
    ASSERT_EQ(env.services.boxes.size(), 1u);
    const ui::RecordedBox& box = env.services.boxes[0];
    EXPECT_EQ(box.title, "提示");
    EXPECT_EQ(box.style, ui::mb::OkOnly | ui::mb::Exclamation);
    EXPECT_NE(box.prompt.find("已经在这个文件夹上运行"), std::string::npos) << box.prompt;
    EXPECT_NE(box.prompt.find(root.string() + "\n"), std::string::npos) << "names the folder: " << box.prompt;
    EXPECT_TRUE(running->raiseListener->TakeRequests()) << "the running copy was asked for its window";
}

// What a start where no hold can be had must show: one box naming the lock file and saying
// what follows from it; the program then starts without a hold.
int NoHoldToldOnce(const ui::HeadlessEnvironment& env, const fs::path& lock, const std::string& follows) {
    if (env.services.boxes.size() != 1) return 10 + int(env.services.boxes.size());
    const ui::RecordedBox& box = env.services.boxes[0];
    if (box.title != "提示" || box.style != (ui::mb::OkOnly | ui::mb::Exclamation)) return 2;
    if (box.prompt.find(lock.string() + "\n") == std::string::npos) return 3;  // names the lock file
    if (box.prompt.find(follows) == std::string::npos) return 4;
    return 0;
}

constexpr const char* kSecondCopyNotStopped =
    "程序照常运行，但无法阻止在这个文件夹上再启动一个程序；两个程序同时运行时，可能改写对方保存的内容。";
constexpr const char* kNothingSaved =
    "程序照常运行，但这次学习的内容都不会保存。要保存学习的内容，请把整个程序文件夹复制到可以写入的地方，再从那里启动程序。";
constexpr const char* kMadeAgain = "，下次启动时程序会重新创建锁文件。\n\n";

// A lock name that is no file the hold can use: the learner is told once at start what stands
// there and how to mend it, and what stands there, or where a link leads, is left as it was.
TEST_F(FolderClaim, ALockFileThatIsNoFileIsToldWhatStandsThereOnceAndLeftAlone) {
    const fs::path lock = root / "SETTING" / platform::FolderHold::kLockFileName;
    const fs::path target = root / "elsewhere";
    struct Case {
        const char* what;
        std::function<void()> plant;
        std::string told;  // what the message says of it
    };
    const Case cases[] = {
        {"a folder", [&] { fs::create_directory(lock); },
         std::string("那里是一个文件夹，不是文件。把这个文件夹移走或改名") + kMadeAgain},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); },
         std::string("那里是一个命名管道，不是普通文件。把它删除") + kMadeAgain},
        {"a link to a file",
         [&] {
             std::ofstream(target).put('x');
             fs::create_symlink(target, lock);
         },
         "那里是一个指向“" + target.string() +
             "”的链接；程序不通过链接使用锁文件，以免改动链接指向的文件。把这个链接删除（它指向的文件不受影响）" +
             kMadeAgain},
        {"a link to nothing", [&] { fs::create_symlink(target, lock); },
         "那里是一个指向“" + target.string() + "”的链接，而它指向的文件并不存在。把这个链接删除" + kMadeAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(lock);
        fs::remove_all(target);
        env.services.boxes.clear();
        c.plant();
        const bool targetBefore = fs::exists(target);
        const auto claim = program::ClaimFolder(env.services, root);
        ASSERT_TRUE(claim) << "the program starts";
        EXPECT_EQ(claim->hold.Result(), platform::FolderHold::Outcome::kUnavailable);
        EXPECT_EQ(claim->raiseListener, nullptr);
        ASSERT_EQ(env.services.boxes.size(), 1u);
        const ui::RecordedBox& box = env.services.boxes[0];
        EXPECT_EQ(box.title, "提示");
        EXPECT_EQ(box.style, ui::mb::OkOnly | ui::mb::Exclamation);
        EXPECT_EQ(box.prompt,
                  "程序无法使用这个文件夹的锁文件：\n" + lock.string() + "\n\n" + c.told + kSecondCopyNotStopped);
        EXPECT_EQ(fs::exists(target), targetBefore) << "nothing is made where a link leads";
        if (targetBefore) EXPECT_EQ(fs::file_size(target), 1u);
    }
}

// A folder the learner may only read is told at start that nothing will be saved, whether a
// lock file an earlier copy left there gives the hold or none can be made. Run as root, the
// start is another user's, as root may write into any folder.
TEST_F(FolderClaim, AReadOnlyFolderIsToldThatNothingWillBeSavedWithOrWithoutALockFile) {
    const fs::path settings = root / "SETTING";
    const fs::path lock = settings / platform::FolderHold::kLockFileName;
    struct Case {
        const char* what;
        bool lockFileLeft;
        platform::FolderHold::Outcome outcome;
        std::string told;
    };
    const Case cases[] = {
        {"no lock file", false, platform::FolderHold::Outcome::kUnavailable,
         "这个文件夹不允许写入，程序无法在其中创建锁文件：\n" + lock.string() + "\n\n" + kNothingSaved},
        {"a lock file left", true, platform::FolderHold::Outcome::kHeld,
         "这个文件夹不允许写入：\n" + settings.string() + "\n\n" + kNothingSaved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(lock);
        if (c.lockFileLeft) {
            const platform::FolderHold once = platform::FolderHold::Take(root);
        }
        testing_support::MakeOpenToAll(root.string());
        for (const fs::path& f : {root, settings}) fs::permissions(f, fs::perms(0555));
        std::string why;
        const auto result = testing_support::RunUnprivileged(
            [&] {
                if (::access(settings.c_str(), W_OK) == 0) return 1;  // not refused
                const auto claim = program::ClaimFolder(env.services, root);
                if (!claim || claim->hold.Result() != c.outcome) return 2;
                if (env.services.boxes.size() != 1) return 10 + int(env.services.boxes.size());
                const ui::RecordedBox& box = env.services.boxes[0];
                if (box.title != "提示" || box.style != (ui::mb::OkOnly | ui::mb::Exclamation)) return 3;
                return box.prompt == c.told ? 0 : 4;
            },
            &why);
        for (const fs::path& f : {root, settings}) fs::permissions(f, fs::perms(0755));
        if (!result) GTEST_SKIP() << why;
        if (*result == 1) GTEST_SKIP() << "this user writes into a folder without write permission";
        EXPECT_EQ(*result, 0) << "10 + n: n boxes; 2 not the hold's outcome; 3 title or style; 4 not what is told";
        EXPECT_EQ(fs::exists(fs::symlink_status(lock)), c.lockFileLeft);
    }
}

// A folder on a medium mounted read-only refuses root too: each user is told, with or without
// a lock file. Mounting needs root; for any other user the test above covers the refusal.
TEST_F(FolderClaim, AFolderOnAReadOnlyMountIsToldForRootToo) {
    const fs::path settings = root / "SETTING";
    for (const bool lockFileLeft : {false, true}) {
        SCOPED_TRACE(lockFileLeft ? "a lock file left" : "no lock file");
        fs::remove_all(settings / platform::FolderHold::kLockFileName);
        if (lockFileLeft) {
            const platform::FolderHold once = platform::FolderHold::Take(root);
        }
        // The folder bound onto itself, then made read-only.
        if (::mount(root.c_str(), root.c_str(), nullptr, MS_BIND, nullptr) != 0)
            GTEST_SKIP() << "no bind mount for this user: " << std::strerror(errno);
        const bool readOnly = ::mount(nullptr, root.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        env.services.boxes.clear();
        std::optional<program::FolderClaim> claim;
        if (readOnly) claim = program::ClaimFolder(env.services, root);
        claim.reset();
        ASSERT_EQ(::umount2(root.c_str(), MNT_DETACH), 0) << std::strerror(errno);
        ASSERT_TRUE(readOnly) << std::strerror(errno);
        ASSERT_EQ(env.services.boxes.size(), 1u);
        const std::string& told = env.services.boxes[0].prompt;
        EXPECT_EQ(told, lockFileLeft
                            ? "这个文件夹不允许写入：\n" + settings.string() + "\n\n" + kNothingSaved
                            : "这个文件夹不允许写入，程序无法在其中创建锁文件：\n" +
                                  (settings / platform::FolderHold::kLockFileName).string() + "\n\n" + kNothingSaved);
    }
}

// A folder the learner may write into, with the lock file there from an earlier start: nothing to say.
TEST_F(FolderClaim, AWritableFolderWithALockFileLeftIsHeldSilently) {
    { const platform::FolderHold once = platform::FolderHold::Take(root); }
    const auto claim = program::ClaimFolder(env.services, root);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->hold.Result(), platform::FolderHold::Outcome::kHeld);
    EXPECT_TRUE(env.services.boxes.empty());
}

}  // namespace folder_claim_test
}  // namespace qt_test
