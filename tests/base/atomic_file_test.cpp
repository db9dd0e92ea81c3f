/*
 * Checks that a file is replaced as a whole or left as it was. AtomicWriteFile does this in one
 * call, while AtomicFileWriter collects pieces that reach the target at Commit and are dropped
 * otherwise. Failures come from real conditions, such as a read-only folder or a size limit, and
 * from ScopedWriteFault. After most of them the tests compare the old content and count the
 * folder's entries, which reveals a leftover temporary file.
 */
#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "base/temp_folder.h"

namespace atomic_file_test {

using namespace base;
namespace fs = std::filesystem;

// Counts direct entries of any kind, so a temporary file is noticed whatever its name.
size_t EntryCount(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicFileTest, WritesNewAndReplacesOldFiles) {
    base_test::TempFolder dir;
    const fs::path file = dir.path() / "1.dat";
    ASSERT_TRUE(AtomicWriteFile(file, "first"));
    EXPECT_EQ(ReadWholeFile(file), "first");
    // The length is given because the text holds a zero byte; without it the string would end
    // after "sec".
    ASSERT_TRUE(AtomicWriteFile(file, std::string("sec\0ond", 7)));
    EXPECT_EQ(ReadWholeFile(file), std::string("sec\0ond", 7));
    ASSERT_TRUE(AtomicWriteFile(file, ""));
    EXPECT_EQ(ReadWholeFile(file), "");
    EXPECT_EQ(EntryCount(dir.path()), 1u);  // no temporary file left behind
}

// The mode of the old file must be carried over to the content that replaces it, or a save would
// change who may read the file.
TEST(AtomicFileTest, KeepsPermissionBits) {
    base_test::TempFolder dir;
    const fs::path file = dir.Write("s.dat", "old");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(AtomicWriteFile(file, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(AtomicFileTest, ReadOnlyFolderLeavesOldFile) {
    base_test::TempFolder dir;
    const fs::path folder = dir.path() / "ro";
    const std::string old = "old content\r\n中文";
    const fs::path file = dir.Write("ro/f.dat", old);
    ::chmod(folder.c_str(), 0555);
    // Permission bits do not stop a privileged user, so the test is skipped there. Write
    // permission is given back on both ways out so that the temporary folder can be emptied.
    if (::access(folder.c_str(), W_OK) == 0) {
        ::chmod(folder.c_str(), 0755);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    EXPECT_FALSE(AtomicWriteFile(file, "new"));
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(ReadWholeFile(file), old);
    EXPECT_EQ(EntryCount(folder), 1u);
}

// A file size limit makes the kernel cut the write short (EFBIG), as a full
// disk would; this works for every user, root included.
TEST(AtomicFileTest, WriteCutShortLeavesOldFile) {
    base_test::TempFolder dir;
    const std::string old(1000, 'o');
    const fs::path file = dir.Write("big.dat", old);
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; when it is ignored, the write fails with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, since an ordinary user could not raise the hard limit again.
    // The 100000 bytes exceed 4096, while the old 1000 bytes fit. The limit is restored before the
    // checks, whose output may itself go to a file.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    int error = 0;
    const bool written = AtomicWriteFile(file, std::string(100000, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadWholeFile(file), old);
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

TEST(AtomicFileWriterTest, PiecesLandTogetherOnlyAtCommit) {
    base_test::TempFolder dir;
    const fs::path file = dir.Write("7.mp3", "older");
    {
        AtomicFileWriter writer(file);
        ASSERT_TRUE(writer.IsOpen()) << writer.Error();
        ASSERT_TRUE(writer.Write("new "));
        ASSERT_TRUE(writer.Write("data"));
        EXPECT_EQ(ReadWholeFile(file), "older");  // nothing shows before the commit
        ASSERT_TRUE(writer.Commit()) << writer.Error();
        EXPECT_TRUE(writer.Error().empty());
        EXPECT_FALSE(writer.Write("more"));  // a committed writer takes nothing more
    }
    EXPECT_EQ(ReadWholeFile(file), "new data");
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// Covers an explicit Abandon, a writer destroyed with an older file in place, and one destroyed
// where no file existed. The single entry at the end shows that "new.mp3" never appeared.
TEST(AtomicFileWriterTest, AbandonedOrDroppedWritesLeaveTheOlderFile) {
    base_test::TempFolder dir;
    const fs::path file = dir.Write("7.mp3", "older");
    {
        AtomicFileWriter writer(file);
        ASSERT_TRUE(writer.Write("half"));
        writer.Abandon();
        EXPECT_FALSE(writer.Write("x"));
        EXPECT_FALSE(writer.Commit());
    }
    {
        AtomicFileWriter writer(file);
        ASSERT_TRUE(writer.Write("half"));
    }  // destroyed without a commit
    {
        AtomicFileWriter writer(dir.path() / "new.mp3");
        ASSERT_TRUE(writer.Write("half"));
    }
    EXPECT_EQ(ReadWholeFile(file), "older");
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// A missing parent folder fails at opening, and the error names the path. A target that is itself
// a folder is found out only at Commit, after the writes have succeeded.
TEST(AtomicFileWriterTest, AFailureIsNamedAndLaterCallsFail) {
    base_test::TempFolder dir;
    AtomicFileWriter missing(dir.path() / "missing/x.dat");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_NE(missing.Error().find("missing/x.dat"), std::string::npos) << missing.Error();
    EXPECT_FALSE(missing.Write("x"));
    EXPECT_FALSE(missing.Commit());

    fs::create_directory(dir.path() / "sub");
    AtomicFileWriter folder(dir.path() / "sub");
    ASSERT_TRUE(folder.Write("x"));
    EXPECT_FALSE(folder.Commit());  // a folder is not replaced
    EXPECT_NE(folder.Error().find("cannot replace"), std::string::npos) << folder.Error();
    EXPECT_EQ(EntryCount(dir.path()), 1u);
}

// The test seam fails writers as the disk would, for any user, and only while it lives.
TEST(AtomicFileTest, AWriteFaultFailsEveryWriterLikeTheDisk) {
    struct Case {
        const char* name;
        ScopedWriteFault::Step step;
        int error;
        size_t bytesBefore;
    };
    // With 3000 bytes let through, the single write of 5000 fails part way. The writer's first
    // 2000 bytes fit and its second piece crosses the limit, so the failure comes in a later call.
    const Case cases[] = {
        {"read-only folder", ScopedWriteFault::Step::Create, EROFS, 0},
        {"full disk at once", ScopedWriteFault::Step::Write, ENOSPC, 0},
        {"full disk part way", ScopedWriteFault::Step::Write, ENOSPC, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base_test::TempFolder dir;
        const std::string old = "old content\r\n中文";
        const fs::path file = dir.Write("f.dat", old);
        {
            const ScopedWriteFault fault(c.step, c.error, c.bytesBefore);
            int error = 0;
            EXPECT_FALSE(AtomicWriteFile(file, std::string(5000, 'n'), &error));
            EXPECT_EQ(error, c.error);
            AtomicFileWriter writer(file);
            const bool wrote = writer.Write(std::string(2000, 'a')) && writer.Write(std::string(2000, 'b'));
            EXPECT_FALSE(wrote && writer.Commit());
            EXPECT_EQ(writer.ErrorNumber(), c.error);
            EXPECT_FALSE(writer.Error().empty());
        }
        EXPECT_EQ(ReadWholeFile(file), old);
        EXPECT_EQ(EntryCount(dir.path()), 1u);
        // Starts at a value no success would leave, proving that a good write sets the error to 0.
        // It also shows that the fault ended with its scope.
        int error = -7;
        ASSERT_TRUE(AtomicWriteFile(file, "new", &error));
        EXPECT_EQ(error, 0);
        EXPECT_EQ(ReadWholeFile(file), "new");
    }
}

// An empty path is refused like a missing folder, and reading a folder gives no value rather than
// an empty string.
TEST(AtomicFileTest, FailuresAreReported) {
    base_test::TempFolder dir;
    EXPECT_FALSE(AtomicWriteFile(dir.path() / "missing/x.dat", "x"));
    EXPECT_FALSE(AtomicWriteFile("", "x"));
    fs::create_directory(dir.path() / "sub");
    dir.Write("sub/inner", "keep");
    EXPECT_FALSE(AtomicWriteFile(dir.path() / "sub", "x"));  // a folder is not replaced
    EXPECT_EQ(ReadWholeFile(dir.path() / "sub/inner"), "keep");
    EXPECT_FALSE(ReadWholeFile(dir.path() / "none.dat").has_value());
    EXPECT_FALSE(ReadWholeFile(dir.path()).has_value());
}

}  // namespace atomic_file_test
