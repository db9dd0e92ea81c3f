// A document write over a file that changed on disk since the program read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/atomic_file.h"
#include "base/document.h"
#include "base/seen_files.h"
#include "base/stored_file.h"
#include "base/temp_folder.h"
#include "base/write_failure.h"
#include "support/in_place_write.h"

namespace changed_on_disk_write_test {

using namespace base;
namespace fs = std::filesystem;

struct SeenFileWrite : ::testing::Test {
    base_test::TempFolder dir;
    fs::path file = dir.path() / "1.dat";
    std::unique_ptr<SeenFiles> seen = std::make_unique<SeenFiles>();  // the session's memory
    // Another program's write: past the program's own writer.
    void WriteOutside(const std::string& text) const { ASSERT_TRUE(AtomicWriteFile(file, MakeRtf(text))); }
    std::optional<std::string> OnDisk() const { return ReadDocumentText(file); }
    void Read() { ASSERT_TRUE(ReadStoredDocument(dir.path(), file, kMiB, nullptr, seen.get()).Whole()); }
    bool Write(std::string_view text, int* error = nullptr, MergeRule rule = MergeRule::Records,
               std::string* written = nullptr) {
        return WriteDocumentText(seen.get(), file, text, error, rule, written);
    }
};

TEST_F(SeenFileWrite, AnUnchangedFileIsWrittenAsItStands) {
    WriteOutside("*a*b*");
    Read();
    std::string written;
    int error = -1;
    ASSERT_TRUE(Write("*a*B*", &error, MergeRule::Records, &written));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(written, "*a*B*");
    EXPECT_EQ(OnDisk(), "*a*B*");
}

TEST_F(SeenFileWrite, AChangeOutsideIsMergedAndStaysThroughLaterWrites) {
    WriteOutside("*a*b*");
    Read();
    WriteOutside("*a*b*c*");  // a record added by another program
    std::string written;
    ASSERT_TRUE(Write("*A*b*", nullptr, MergeRule::Records, &written));
    EXPECT_EQ(written, "*A*b*c*");
    EXPECT_EQ(OnDisk(), "*A*b*c*");
    // Memory still lacks "c": the next write from it must not take "c" away.
    ASSERT_TRUE(Write("*A*B*"));
    EXPECT_EQ(OnDisk(), "*A*B*c*");
}

TEST_F(SeenFileWrite, ChangesThatCannotBothStandLeaveTheFileAndSaySo) {
    WriteOutside("*a*b*");
    Read();
    WriteOutside("*a*theirs*");
    const auto bytes = ReadWholeFile(file);
    int error = 0;
    EXPECT_FALSE(Write("*a*ours*", &error));
    EXPECT_EQ(error, kErrorChangedOnDisk);
    EXPECT_EQ(ReadWholeFile(file), bytes);
    EXPECT_EQ(UnsavedFileNotice("\\Book\\课本\\1.dat", error),
              "文件“Book\\课本\\1.dat”没有保存：它在程序之外被修改过，为了不丢失那些修改，没有改写它。"
              "文件保持原样，这次的改动没有写入。");
}

TEST_F(SeenFileWrite, AFileRemovedOutsideIsNotMadeAgainFromMemory) {
    WriteOutside("*a*b*");
    Read();
    fs::remove(file);
    int error = 0;
    EXPECT_FALSE(Write("*a*B*", &error));
    EXPECT_EQ(error, kErrorRemovedOnDisk) << "told as removed, not as changed";
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SeenFileWrite, KeySetsAndSettingsLinesAreSavedOverARemovedFile) {
    WriteOutside("*21*31*");
    Read();
    fs::remove(file);
    ASSERT_TRUE(Write("*21*31*41*", nullptr, MergeRule::KeySet));
    EXPECT_EQ(OnDisk(), "*41*");
}

TEST_F(SeenFileWrite, AFileMissingWhenReadAndMadeOutsideIsMergedInto) {
    EXPECT_FALSE(ReadStoredDocument(dir.path(), file, kMiB, nullptr, seen.get()).Exists());
    WriteOutside("*theirs*");
    ASSERT_TRUE(Write("*mine*"));
    EXPECT_EQ(OnDisk(), "*theirs*mine*");
}

TEST_F(SeenFileWrite, AFileNeverReadIsWrittenAsItStands) {
    WriteOutside("*x*");
    ASSERT_TRUE(Write("*y*"));
    EXPECT_EQ(OnDisk(), "*y*");
}

// The file changed between the look and the rename: the writer leaves it.
TEST_F(SeenFileWrite, TheWriterRefusesAFileChangedAfterThePlan) {
    WriteOutside("*a*");
    Read();
    const WritePlan plan = seen->PlanWrite(file, "*b*", MergeRule::Records);
    ASSERT_EQ(plan.refusal, 0);
    AtomicFileWriter writer(file);
    writer.GoOnlyOver(plan);
    ASSERT_TRUE(writer.Write(MakeRtf(plan.text)));
    WriteOutside("*c*");
    EXPECT_FALSE(writer.Commit());
    EXPECT_EQ(writer.ErrorNumber(), kErrorChangedOnDisk);
    EXPECT_EQ(OnDisk(), "*c*");
}

// Told apart by the change time alone: the memory takes every identity as settled.
TEST_F(SeenFileWrite, AWriteInPlaceThatPutsTheTimesBackIsSeen) {
    seen = std::make_unique<SeenFiles>(0);
    WriteOutside("*我叫安娜。*b*");
    Read();
    ASSERT_EQ(testing_support::WriteInPlaceKeepingTimes(file, MakeRtf("*我叫安娜！*b*")), "");
    ASSERT_TRUE(Write("*我叫安娜。*B*"));
    EXPECT_EQ(OnDisk(), "*我叫安娜！*B*");
}

// A write in the very tick of the read keeps every time: the text on disk tells.
TEST_F(SeenFileWrite, AWriteTheIdentityCannotTellIsSeenByItsText) {
    WriteOutside("*a*b*");
    Read();
    WriteOutside("*a*c*");
    // The memory as a read in the tick before that write would have left it.
    seen->SeeRead(file, IdentityNow(file), FileClockNs(), "*a*b*");
    ASSERT_TRUE(Write("*A*b*"));
    EXPECT_EQ(OnDisk(), "*A*c*");
}

// What one session read is no other's to merge against: the second writes as it stands,
// and the first then finds its file changed.
TEST_F(SeenFileWrite, TwoSessionsKeepApartWhatTheySaw) {
    WriteOutside("*a*b*");
    Read();
    SeenFiles other;
    ASSERT_TRUE(WriteDocumentText(&other, file, "*x*"));
    int error = 0;
    EXPECT_FALSE(Write("*a*B*", &error));
    EXPECT_EQ(error, kErrorChangedOnDisk);
    EXPECT_EQ(OnDisk(), "*x*");
}

}  // namespace changed_on_disk_write_test
