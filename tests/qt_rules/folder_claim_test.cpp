// A start's claim on its program folder, on the headless desktop: what a start on a held
// folder tells the learner and asks of the running copy, and what a free folder gives.
#include "main/folder_claim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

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

// Where no hold can be had, the program starts as it did before, with nothing to say.
TEST_F(FolderClaim, AFolderWithoutAHoldIsClaimedSilently) {
    fs::create_directory(root / "SETTING" / platform::FolderHold::kLockFileName);
    const auto claim = program::ClaimFolder(env.services, root);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->hold.Result(), platform::FolderHold::Outcome::kUnavailable);
    EXPECT_EQ(claim->raiseListener, nullptr);
    EXPECT_TRUE(env.services.boxes.empty());
}

}  // namespace folder_claim_test
}  // namespace qt_test
