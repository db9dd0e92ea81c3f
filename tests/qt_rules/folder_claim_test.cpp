// A start's claim on its program folder, on the headless desktop: what a start on a held
// folder tells the learner and asks of the running copy, and what a free folder gives.
#include "main/folder_claim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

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

constexpr const char* kSecondCopyNotStopped = "无法阻止在这个文件夹上再启动一个程序";
constexpr const char* kNothingSaved = "这次学习的内容都不会保存";

// A lock name that is no file the hold can use: the learner is told once at start, and what
// stands there, or where a link leads, is left as it was.
TEST_F(FolderClaim, ALockFileThatIsNoFileIsToldOnceAndLeftAlone) {
    const fs::path lock = root / "SETTING" / platform::FolderHold::kLockFileName;
    const fs::path target = root / "elsewhere";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
        {"a link to a file",
         [&] {
             std::ofstream(target).put('x');
             fs::create_symlink(target, lock);
         }},
        {"a link to nothing", [&] { fs::create_symlink(target, lock); }},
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
        EXPECT_EQ(NoHoldToldOnce(env, lock, kSecondCopyNotStopped), 0)
            << (env.services.boxes.empty() ? std::string("no box") : env.services.boxes[0].prompt);
        EXPECT_EQ(fs::exists(target), targetBefore) << "nothing is made where a link leads";
        if (targetBefore) EXPECT_EQ(fs::file_size(target), 1u);
    }
}

// A folder the learner may only read, with no lock file: the learner is told that nothing
// will be saved. Run as root, the start is another user's, as root may write into any folder.
TEST_F(FolderClaim, AReadOnlyFolderWithoutALockFileIsToldThatNothingWillBeSaved) {
    testing_support::MakeOpenToAll(root.string());
    for (const fs::path& f : {root, root / "SETTING"}) fs::permissions(f, fs::perms(0555));
    const fs::path lock = root / "SETTING" / platform::FolderHold::kLockFileName;
    std::string why;
    const auto result = testing_support::RunUnprivileged(
        [&] {
            if (::access((root / "SETTING").c_str(), W_OK) == 0) return 1;  // not refused
            const auto claim = program::ClaimFolder(env.services, root);
            if (!claim || claim->hold.Result() != platform::FolderHold::Outcome::kUnavailable) return 5;
            return NoHoldToldOnce(env, lock, kNothingSaved);
        },
        &why);
    for (const fs::path& f : {root, root / "SETTING"}) fs::permissions(f, fs::perms(0755));
    if (!result) GTEST_SKIP() << why;
    if (*result == 1) GTEST_SKIP() << "this user writes into a folder without write permission";
    EXPECT_EQ(*result, 0) << "10 + n: n boxes; 2 title or style; 3 lock file not named; 4 not what follows; "
                             "5 not claimed without a hold";
    EXPECT_FALSE(fs::exists(fs::symlink_status(lock)));
}

// A lock file left in a read-only folder by an earlier copy still holds it: nothing to say.
TEST_F(FolderClaim, AReadOnlyFolderWithALockFileLeftIsHeldSilently) {
    { const platform::FolderHold once = platform::FolderHold::Take(root); }
    testing_support::MakeOpenToAll(root.string());
    for (const fs::path& f : {root, root / "SETTING"}) fs::permissions(f, fs::perms(0555));
    std::string why;
    const auto result = testing_support::RunUnprivileged(
        [&] {
            const auto claim = program::ClaimFolder(env.services, root);
            if (!claim || claim->hold.Result() != platform::FolderHold::Outcome::kHeld) return 2;
            return env.services.boxes.empty() ? 0 : 3;
        },
        &why);
    for (const fs::path& f : {root, root / "SETTING"}) fs::permissions(f, fs::perms(0755));
    if (!result) GTEST_SKIP() << why;
    EXPECT_EQ(*result, 0);
}

}  // namespace folder_claim_test
}  // namespace qt_test
