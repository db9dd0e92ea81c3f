// The hold on a program folder, as two starts of the program meet it: each holder and each
// second start is a process of its own, as the program's copies are.
#include "platform/folder_hold.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/build_paths.h"
#include "support/child_steps.h"
#include "support/folder_snapshot.h"

namespace folder_hold_test {

namespace fs = std::filesystem;
using platform::FolderHold;
using Outcome = FolderHold::Outcome;

const char* Name(Outcome o) {
    switch (o) {
        case Outcome::kHeld: return "held";
        case Outcome::kHeldElsewhere: return "held elsewhere";
        case Outcome::kUnavailable: return "unavailable";
    }
    return "?";
}

// A copy of the test program folder (its SETTING, books, dictionary), removed afterwards.
class ProgramFolderCopy {
public:
    explicit ProgramFolderCopy(const std::string& name, bool withSettings = true)
        : root_(fs::temp_directory_path() / ("tavrilo-hold-" + std::to_string(::getpid()) + "-" + name)) {
        fs::remove_all(root_);
        fs::copy(testing_support::TestDataDir() / "content" / "program", root_, fs::copy_options::recursive);
        if (withSettings) fs::create_directories(root_ / "SETTING");
        else fs::remove_all(root_ / "SETTING");
    }
    ~ProgramFolderCopy() {
        std::error_code ec;
        for (const fs::path& f : {root_, root_ / "SETTING"})
            fs::permissions(f, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }
    const fs::path& Root() const { return root_; }

private:
    fs::path root_;
};

// A running copy: a child process that takes the hold, says what it got, and stays until killed.
class Holder {
public:
    explicit Holder(const fs::path& folder) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const FolderHold hold = FolderHold::Take(folder);
            const char said = char('0' + int(hold.Result()));
            if (::write(fds[1], &said, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(fds[1]);
        char said = 0;
        if (pid_ > 0 && ::read(fds[0], &said, 1) == 1) outcome_ = Outcome(said - '0');
        ::close(fds[0]);
    }
    ~Holder() { Kill(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    // What the holder got; kUnavailable when it could not say.
    Outcome Result() const { return outcome_; }
    // As a crash or a power-off of its session ends a copy: it cleans nothing up.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    Outcome outcome_ = Outcome::kUnavailable;
};

// A second start on `folder` in a process of its own: what its hold got.
Outcome SecondStart(const fs::path& folder, bool unprivileged = false) {
    Outcome got = Outcome::kUnavailable;
    const auto run = testing_support::RunChildSteps(
        [&](testing_support::ChildSteps& child) {
            const FolderHold hold = FolderHold::Take(folder);
            child.Reached(std::string("took: ") + char('0' + int(hold.Result())));
        },
        {.stepDeadline = std::chrono::seconds(20), .unprivileged = unprivileged});
    EXPECT_TRUE(run.finished) << run.Why();
    for (const auto& p : run.problems) ADD_FAILURE() << p;
    if (!run.reached.empty()) got = Outcome(run.reached.back().back() - '0');
    return got;
}

TEST(FolderHold, ASecondStartOnAHeldFolderIsRefusedAndChangesNoFile) {
    ProgramFolderCopy folder("second");
    Holder first(folder.Root());
    ASSERT_EQ(first.Result(), Outcome::kHeld);
    const fs::path lock = folder.Root() / "SETTING" / FolderHold::kLockFileName;
    ASSERT_TRUE(fs::is_regular_file(lock)) << "the hold's lock file is made in SETTING";
    EXPECT_EQ(fs::file_size(lock), 0u) << "and left empty";
    const auto before = testing_support::FolderSnapshot(folder.Root());
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        EXPECT_STREQ(Name(SecondStart(folder.Root())), Name(Outcome::kHeldElsewhere));
    }
    EXPECT_EQ(testing_support::FolderSnapshot(folder.Root()), before)
        << "a refused start writes, adds and removes nothing";
}

// However the folder is named, it is one folder with one hold.
TEST(FolderHold, EveryNameOfTheFolderMeetsTheSameHold) {
    ProgramFolderCopy folder("names");
    const fs::path link = folder.Root().string() + "-link";
    fs::remove(link);
    fs::create_directory_symlink(folder.Root(), link);
    Holder first(folder.Root());
    ASSERT_EQ(first.Result(), Outcome::kHeld);
    const fs::path relative = fs::relative(folder.Root(), fs::current_path());
    for (const fs::path& name : {folder.Root() / "", folder.Root() / "SETTING" / "..", link, relative}) {
        SCOPED_TRACE(name.string());
        EXPECT_STREQ(Name(SecondStart(name)), Name(Outcome::kHeldElsewhere));
    }
    fs::remove(link);
}

TEST(FolderHold, AKilledHolderLeavesTheFolderFree) {
    ProgramFolderCopy folder("killed");
    Holder first(folder.Root());
    ASSERT_EQ(first.Result(), Outcome::kHeld);
    ASSERT_STREQ(Name(SecondStart(folder.Root())), Name(Outcome::kHeldElsewhere));
    first.Kill();
    EXPECT_STREQ(Name(SecondStart(folder.Root())), Name(Outcome::kHeld)) << "no hold outlives a killed copy";
    // A hold let go at the end of a run frees the folder too.
    { const FolderHold ended = FolderHold::Take(folder.Root()); }
    EXPECT_STREQ(Name(SecondStart(folder.Root())), Name(Outcome::kHeld));
}

TEST(FolderHold, TwoFoldersAreHeldApart) {
    ProgramFolderCopy one("one"), two("two");
    Holder first(one.Root());
    Holder second(two.Root());
    EXPECT_STREQ(Name(first.Result()), Name(Outcome::kHeld));
    EXPECT_STREQ(Name(second.Result()), Name(Outcome::kHeld));
}

// The lock file lies in SETTING whatever the case of its name, or in the folder without one.
TEST(FolderHold, TheLockFileLiesInTheSettingsFolderOrTheFolderItself) {
    struct Case {
        const char* what;
        bool withSettings;
        const char* settingsName;  // the SETTING folder renamed so, when not empty
        const char* lockFolder;    // where the lock file must lie, relative to the folder
    };
    for (const Case& c : {Case{"SETTING", true, "", "SETTING"}, Case{"Setting", true, "Setting", "Setting"},
                          Case{"no SETTING", false, "", "."}}) {
        SCOPED_TRACE(c.what);
        ProgramFolderCopy folder(std::string("place-") + (c.withSettings ? "s" : "n") + c.settingsName, c.withSettings);
        if (*c.settingsName) fs::rename(folder.Root() / "SETTING", folder.Root() / c.settingsName);
        const FolderHold hold = FolderHold::Take(folder.Root());
        EXPECT_STREQ(Name(hold.Result()), Name(Outcome::kHeld));
        const fs::path lock = (folder.Root() / c.lockFolder / FolderHold::kLockFileName).lexically_normal();
        EXPECT_EQ(hold.LockFile().lexically_normal(), lock);
        EXPECT_TRUE(fs::is_regular_file(lock));
        EXPECT_STREQ(Name(SecondStart(folder.Root())), Name(Outcome::kHeldElsewhere));
    }
}

// A copy that started while the folder had no SETTING holds the folder's own lock file; a
// later start, which finds the SETTING made meanwhile, still finds the folder held.
TEST(FolderHold, ASettingsFolderMadeWhileACopyRunsDoesNotOpenASecondHold) {
    ProgramFolderCopy folder("made", false);
    Holder first(folder.Root());
    ASSERT_EQ(first.Result(), Outcome::kHeld);
    fs::create_directory(folder.Root() / "SETTING");
    EXPECT_STREQ(Name(SecondStart(folder.Root())), Name(Outcome::kHeldElsewhere));
    first.Kill();
    EXPECT_STREQ(Name(SecondStart(folder.Root())), Name(Outcome::kHeld));
}

// Where no hold can be had the program runs as it did without one; it never waits.
TEST(FolderHold, ALockNameThatIsNoFileGivesNoHold) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> plant;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to a file",
         [](const fs::path& p) {
             std::ofstream(p.string() + "-target").put('x');
             fs::create_symlink(p.string() + "-target", p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolderCopy folder("planted");
        const fs::path lock = folder.Root() / "SETTING" / FolderHold::kLockFileName;
        c.plant(lock);
        EXPECT_STREQ(Name(SecondStart(folder.Root())), Name(Outcome::kUnavailable));
        if (fs::is_symlink(lock)) {
            std::ifstream in(lock.string() + "-target");
            EXPECT_EQ(in.get(), 'x') << "what a link leads to is left alone";
        }
    }
}

// A folder the learner may only read: a lock file a copy left there still holds; without one
// no hold can be had, and the program runs without. Run as root, the start is another user's,
// as root may write into any folder.
TEST(FolderHold, AReadOnlyFolderIsHeldThroughALockFileLeftThere) {
    for (const bool lockFileLeft : {true, false}) {
        SCOPED_TRACE(lockFileLeft ? "lock file left" : "no lock file");
        ProgramFolderCopy folder(lockFileLeft ? "readonly-left" : "readonly-none");
        if (lockFileLeft) {
            const FolderHold once = FolderHold::Take(folder.Root());
        }
        for (const fs::path& f : {folder.Root(), folder.Root() / "SETTING"}) fs::permissions(f, fs::perms(0555));
        const Outcome got = SecondStart(folder.Root(), true);
        EXPECT_STREQ(Name(got), Name(lockFileLeft ? Outcome::kHeld : Outcome::kUnavailable));
        EXPECT_EQ(fs::exists(folder.Root() / "SETTING" / FolderHold::kLockFileName), lockFileLeft);
    }
}

}  // namespace folder_hold_test
