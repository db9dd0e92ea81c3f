// The atomic writer's temporary files that a kill left: known by their name, and removed
// only when the process that named them has ended.
#include "base/left_overs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "base/atomic_file.h"
#include "temp_folder.h"

namespace base_test {
namespace left_overs_test {

namespace fs = std::filesystem;

TEST(LeftOvers, OnlyTheWritersOwnNamesGiveAProcess) {
    const struct {
        const char* name;
        std::optional<int> pid;
    } cases[] = {
        {".StudyData.dat.1234.0a1b2c3d.tmp", 1234},
        {".x.1.00000000.tmp", 1},
        {".1.dat.77.ffffffff.tmp", 77},
        {".lib.dll.2147483647.deadbeef.tmp", 2147483647},
        {"StudyData.dat.1234.0a1b2c3d.tmp", std::nullopt},  // no leading dot
        {"..1234.0a1b2c3d.tmp", std::nullopt},              // no target's name
        {".x.0123.0a1b2c3d.tmp", std::nullopt},             // not as an id is written
        {".x.0.0a1b2c3d.tmp", std::nullopt},
        {".x.2147483648.0a1b2c3d.tmp", std::nullopt},  // no process id
        {".x.12a4.0a1b2c3d.tmp", std::nullopt},
        {".x.1234.0A1B2C3D.tmp", std::nullopt},  // the tag is lowercase
        {".x.1234.0a1b2c3.tmp", std::nullopt},   // eight digits
        {".x.1234.0a1b2c3d0.tmp", std::nullopt},
        {".x.1234.0a1b2c3g.tmp", std::nullopt},
        {".x.1234.0a1b2c3d.tmp.bak", std::nullopt},
        {".x.1234.0a1b2c3d", std::nullopt},
        {".x.0a1b2c3d.tmp", std::nullopt},
        {".x..0a1b2c3d.tmp", std::nullopt},
        {"notes.tmp", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(base::TemporaryFileWriterPid(c.name), c.pid) << c.name;

    TempFolder folder;
    base::AtomicFileWriter writer(folder.path() / "StudyData.dat");
    ASSERT_TRUE(writer.IsOpen());
    EXPECT_EQ(base::TemporaryFileWriterPid(fs::path(writer.TemporaryPath()).filename().string()), ::getpid())
        << writer.TemporaryPath();
}

// A child that waits to be killed: running this program, or after exec another one.
struct RunningChild {
    pid_t pid = -1;
    explicit RunningChild(bool otherProgram) {
        char self[4096] = {};
        const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
        pid = ::fork();
        if (pid == 0) {
            if (otherProgram) ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
            while (true) ::pause();
        }
        if (!otherProgram || n <= 0) return;
        // Until it runs the other program.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            char exe[4096] = {};
            const ssize_t m = ::readlink(("/proc/" + std::to_string(pid) + "/exe").c_str(), exe, sizeof exe - 1);
            if (m > 0 && std::string(exe) != std::string(self)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~RunningChild() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

pid_t EndedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

std::string TemporaryName(std::string_view target, long pid) {
    return "." + std::string(target) + "." + std::to_string(pid) + ".0a1b2c3d.tmp";
}

TEST(LeftOvers, AFileIsRemovedOnlyWhenTheProcessThatNamedItHasEnded) {
    TempFolder folder;
    const RunningChild thisProgram(false), otherProgram(true);
    const pid_t ended = EndedProcess();
    base::AtomicFileWriter open(folder.path() / "open.dat");
    ASSERT_TRUE(open.IsOpen());
    const std::string openName = fs::path(open.TemporaryPath()).filename().string();
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {TemporaryName("ended.dat", ended), true},
        {TemporaryName("other.dat", otherProgram.pid), true},
        {TemporaryName("earlier.dat", ::getpid()), true},  // an earlier process of the same id
        {TemporaryName("copy.dat", thisProgram.pid), false},
        {openName, false},
        {"ended.dat", false},
        {"." + std::to_string(ended) + ".tmp", false},
        {TemporaryName("ended.dat", ended) + ".bak", false},
    };
    for (const auto& f : files)
        if (f.name != openName) folder.Write(f.name, "bytes");
    // Named so, but no file of the writer's: a folder, a link, and a file in a subfolder.
    fs::create_directory(folder.path() / TemporaryName("folder", ended));
    fs::create_symlink(folder.path() / "ended.dat", folder.path() / TemporaryName("link", ended));
    folder.Write(fs::path("sub") / TemporaryName("sub.dat", ended), "bytes");

    EXPECT_EQ(base::RemoveLeftOverTemporaries(folder.path()), 3);
    for (const auto& f : files) EXPECT_EQ(fs::exists(folder.path() / f.name), !f.removed) << f.name;
    EXPECT_TRUE(fs::is_directory(folder.path() / TemporaryName("folder", ended)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path() / TemporaryName("link", ended))));
    EXPECT_TRUE(fs::exists(folder.path() / "sub" / TemporaryName("sub.dat", ended)));
    EXPECT_TRUE(open.Write("still") && open.Commit()) << "the open writer's file is untouched";
}

}  // namespace left_overs_test
}  // namespace base_test
