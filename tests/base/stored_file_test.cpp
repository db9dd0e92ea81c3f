/*
 * Checks how a stored document is read when its file is damaged, and how that reading governs
 * later writes. A table of damages drives the main test: a row puts its file in place, reads it,
 * words the notice for the learner and then tries a write. The read has to come before the write,
 * because finding a file not whole is what makes AtomicWriteFile refuse it. The other tests cover
 * paths out of the folder, the lifting of that refusal, missing read permission and the size bound
 * of ReadWholeFile.
 */
#include "base/stored_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "base/atomic_file.h"
#include "base/document.h"
#include "base/temp_folder.h"
#include "base/write_failure.h"
#include "support/unprivileged.h"

namespace stored_file_test {

using namespace base;
namespace fs = std::filesystem;

// The *21* stands in front so that damage to the tail still leaves it to be found in the text
// read.
const std::string kWhole = MakeRtf("*21*31*41*99*");

std::string Bytes(const fs::path& p) { return ReadWholeFile(p).value_or("<unreadable>"); }

struct Damage {
    const char* name;
    // Puts the damaged file at `file` under `root`.
    std::function<void(const fs::path& root, const fs::path& file)> make;
    ReadProblem problem;
    bool rewritable;  // a write over it loses nothing
};

// ASSERT_TRUE needs a void function, and a failure leaves just this helper, not the test that
// called it.
void WriteBytes(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(AtomicWriteFile(file, bytes));
}

const std::vector<Damage>& Damages() {
    // Literals that hold a NUL carry an explicit length, as the std::string constructor would
    // otherwise stop at the NUL: the six trailing bytes would shrink to three, and the 28 bytes of
    // the \view row to 16.
    static const std::vector<Damage> damages = {
        {"whole", [](auto&, auto& f) { WriteBytes(f, kWhole); }, ReadProblem::None, true},
        {"blanks and NULs after the end", [](auto&, auto& f) { WriteBytes(f, kWhole + std::string(" \r\n\0\0\0", 6)); },
         ReadProblem::None, true},
        {"empty", [](auto&, auto& f) { WriteBytes(f, ""); }, ReadProblem::None, true},
        {"text after the end", [](auto&, auto& f) { WriteBytes(f, kWhole + "*55*"); }, ReadProblem::ReadInPart, false},
        {"cut short", [](auto&, auto& f) { WriteBytes(f, kWhole.substr(0, kWhole.size() - 6)); },
         ReadProblem::ReadInPart, false},
        {"a group left open", [](auto&, auto& f) { WriteBytes(f, "{\\rtf1 *21*{\\*\\unknown *31*\\par}"); },
         ReadProblem::ReadInPart, false},
        {"an undecodable byte", [](auto&, auto& f) { WriteBytes(f, "*21*\x81*31*"); }, ReadProblem::ReadInPart, false},
        {"a NUL inside", [](auto&, auto& f) { WriteBytes(f, std::string("{\\rtf1\\ansi\\view\0kind4 *21*}", 28)); },
         ReadProblem::ReadInPart, false},
        {"a folder", [](auto&, auto& f) { fs::create_directories(f); }, ReadProblem::NotRegular, true},
        {"a named pipe",
         [](auto&, auto& f) {
             fs::create_directories(f.parent_path());
             ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0);
         },
         ReadProblem::NotRegular, false},
        {"a link to /dev/zero",
         [](auto&, auto& f) {
             fs::create_directories(f.parent_path());
             // The link lies inside the folder but its target does not; /dev/zero has no end, so
             // reading it through would never finish.
             fs::create_symlink("/dev/zero", f);
         },
         ReadProblem::OutsideFolder, true},
        {"a link out of the folder",
         [](auto& root, auto& f) {
             // The target sits beside root and shares its beginning: "program-outside.dat" next to
             // "program". A check that compared the paths as plain text prefixes would take it for
             // a file inside.
             WriteBytes(root.parent_path() / (root.filename().string() + "-outside.dat"), kWhole);
             fs::create_directories(f.parent_path());
             fs::create_symlink(root.parent_path() / (root.filename().string() + "-outside.dat"), f);
         },
         ReadProblem::OutsideFolder, true},
        {"a link inside the folder",
         [](auto& root, auto& f) {
             WriteBytes(root / "real.dat", kWhole);
             fs::create_directories(f.parent_path());
             fs::create_symlink(root / "real.dat", f);
         },
         ReadProblem::None, true},
        {"larger than its bound", [](auto&, auto& f) { WriteBytes(f, MakeRtf(std::string(5000, 'a'))); },
         ReadProblem::TooLarge, false},
    };
    return damages;
}

// Large enough for the small documents above, and below the 5000 letters of the oversized row.
constexpr std::uintmax_t kBound = 4096;

// Each damage: what the reader says, the text it gives, and whether a write over the file
// goes ahead; a file it was not safe to write over keeps its bytes, and the notice names it.
TEST(StoredFileTest, EachDamageIsToldAndKeptFromWrites) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        base_test::TempFolder dir;
        const fs::path root = dir.path() / "program";
        fs::create_directories(root);
        const fs::path file = root / "SETTING" / "StudyData.dat";
        damage.make(root, file);
        // A pipe must not block the reader: it is never opened.
        auto reading = std::async(std::launch::async, [&] { return ReadStoredDocument(root, file, kBound); });
        ASSERT_EQ(reading.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        const StoredDocument doc = reading.get();
        EXPECT_EQ(doc.problem, damage.problem);
        // A file read in part still gives its text; with the other problems the text must stay
        // empty.
        if (damage.problem == ReadProblem::None || damage.problem == ReadProblem::ReadInPart) {
            EXPECT_TRUE(doc.HasText());
            if (std::string(damage.name) != "empty") EXPECT_NE(doc.text.find("*21*"), std::string::npos) << doc.text;
        } else {
            EXPECT_TRUE(doc.text.empty());
        }
        // kind4 is the rest of the control word that the NUL row splits; it must not turn up as
        // lesson text.
        EXPECT_EQ(doc.text.find("kind4"), std::string::npos);
        const std::string notice = UnreadFileNotice("\\SETTING\\StudyData.dat", doc);
        if (damage.problem == ReadProblem::None) {
            EXPECT_TRUE(notice.empty());
        } else {
            EXPECT_NE(notice.find("SETTING\\StudyData.dat"), std::string::npos) << notice;
            EXPECT_FALSE(ReadProblemReason(doc).empty());
        }

        std::error_code ec;
        const bool pipeOrFolder = fs::is_fifo(file, ec) || fs::is_directory(file, ec);
        // Bytes are taken from plain files alone. symlink_status looks at the link itself, so the
        // link to /dev/zero is not followed here.
        const std::string before = pipeOrFolder || fs::is_symlink(fs::symlink_status(file, ec)) ? "" : Bytes(file);
        int error = 0;
        const bool written = AtomicWriteFile(file, MakeRtf("*21*"), &error);
        // Two outcomes are checked: a file without a problem takes the write, and one marked not
        // rewritable refuses it.
        if (damage.problem == ReadProblem::None) {
            EXPECT_TRUE(written);
        } else if (!damage.rewritable) {
            EXPECT_FALSE(written);
            EXPECT_EQ(error, kErrorNotReadWhole);
            // A write that went ahead by renaming a new file over the name would have replaced the
            // pipe.
            if (pipeOrFolder) EXPECT_TRUE(fs::is_fifo(file, ec) || fs::is_directory(file, ec));
            else EXPECT_EQ(Bytes(file), before);
        }
    }
}

TEST(StoredFileTest, AProgramPathOutOfTheFolderIsToldByName) {
    base_test::TempFolder dir;
    const ProgramFolder folder(dir.path());
    const StoredDocument doc = ReadStoredDocument(folder, "\\..\\elsewhere.dat", kBound);
    EXPECT_EQ(doc.problem, ReadProblem::OutsideFolder);
    EXPECT_NE(UnreadFileNotice("\\..\\elsewhere.dat", doc).find("elsewhere.dat"), std::string::npos);
    EXPECT_EQ(ReadStoredDocument(folder, "\\SETTING\\none.dat", kBound).problem, ReadProblem::Missing);
    int error = 0;
    // The writer refuses the escaping path too, with its own error code, and the notice is worded
    // from that code.
    EXPECT_FALSE(AtomicWriteFile(folder.Resolve("\\..\\elsewhere.dat"), "x", &error));
    EXPECT_EQ(error, kErrorOutsideFolder);
    EXPECT_NE(UnsavedFileNotice("\\..\\elsewhere.dat", error).find("程序文件夹之外"), std::string::npos);
}

// Writes go ahead again once nothing of the damaged file is left to lose.
TEST(StoredFileTest, AFileReplacedOrReadWholeMayBeWrittenAgain) {
    base_test::TempFolder dir;
    const fs::path file = dir.Write("1.dat", kWhole + "*55*");
    ASSERT_EQ(ReadStoredDocument(dir.path(), file, kBound).problem, ReadProblem::ReadInPart);
    EXPECT_TRUE(KeptFromWrites(file));
    EXPECT_FALSE(AtomicWriteFile(file, "x"));

    // The learner mends it outside the program: the next read finds it whole.
    ASSERT_EQ(::unlink(file.c_str()), 0);
    dir.Write("1.dat", kWhole);
    // The ban is gone before any new read, so it holds for the damaged file and not for its name
    // alone.
    EXPECT_FALSE(KeptFromWrites(file));
    EXPECT_EQ(ReadStoredDocument(dir.path(), file, kBound).problem, ReadProblem::None);
    EXPECT_TRUE(AtomicWriteFile(file, MakeRtf("*1*")));

    // A damaged file the program removes itself leaves no ban on the name.
    dir.Write("2.dat", "{\\rtf1 *1*");
    const fs::path second = dir.path() / "2.dat";
    ASSERT_EQ(ReadStoredDocument(dir.path(), second, kBound).problem, ReadProblem::ReadInPart);
    fs::remove(second);
    EXPECT_TRUE(AtomicWriteFile(second, "new"));
    EXPECT_EQ(Bytes(second), "new");
}

// Root reads every file, so the refusal is seen as an ordinary user.
TEST(StoredFileTest, AFileWithoutReadPermissionIsToldAndKept) {
    base_test::TempFolder dir;
    const fs::path file = dir.Write("SetFile.dat", kWhole);
    testing_support::MakeOpenToAll(dir.path().string());
    ::chmod(file.c_str(), 0200);
    std::string why;
    const auto result = testing_support::RunUnprivileged(
        [&] {
            const StoredDocument doc = ReadStoredDocument(dir.path(), file, kBound);
            // The codes 2, 3 and 4 tell which step failed when the result is compared with 0
            // below.
            if (doc.problem != ReadProblem::NotReadable) return 2;
            if (UnreadFileNotice("\\SETTING\\SetFile.dat", doc).find("权限") == std::string::npos) return 3;
            int error = 0;
            if (AtomicWriteFile(file, "x", &error) || error != kErrorNotReadWhole) return 4;
            return 0;
        },
        &why);
    // An empty result carries no verdict, so the test is skipped with the reason given in why.
    if (!result) GTEST_SKIP() << why;
    EXPECT_EQ(*result, 0);
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(Bytes(file), kWhole);
}

TEST(StoredFileTest, ReadWholeFileNeverOpensAPipeAndKeepsToItsBound) {
    base_test::TempFolder dir;
    const fs::path pipe = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    auto reading = std::async(std::launch::async, [&] { return ReadWholeFile(pipe); });
    ASSERT_EQ(reading.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_FALSE(reading.get());
    const fs::path file = dir.Write("f", "12345");
    // The bound is inclusive: five bytes pass with 5, and with 4 the answer is empty, not the
    // first four bytes.
    EXPECT_EQ(ReadWholeFile(file, 5), "12345");
    EXPECT_FALSE(ReadWholeFile(file, 4));
    EXPECT_FALSE(ReadWholeFile(dir.path()));
}

}  // namespace stored_file_test
