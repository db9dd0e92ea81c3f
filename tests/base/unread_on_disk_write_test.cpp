// A document write over a file that changed on disk since the program read it, and that can
// no longer be merged with: cut, damaged, or a link or a folder put in its place. Nothing is written, and
// the learner's message says which it is.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/atomic_file.h"
#include "base/document.h"
#include "base/seen_files.h"
#include "base/stored_file.h"
#include "base/temp_folder.h"
#include "base/unread_refusal.h"
#include "base/write_failure.h"
#include "support/unread_files.h"

namespace unread_on_disk_write_test {

using namespace base;
namespace fs = std::filesystem;

// A lesson the program has read whole.
struct SeenLesson {
    base_test::TempFolder dir;
    fs::path file = dir.path() / "1.dat";
    fs::path elsewhere = dir.path() / "other.dat";
    const std::string whole = MakeRtf("*how are you*你好吗*1.0*2.5*note*");
    mutable SeenFiles seen;  // the session's memory of what it read
    SeenLesson() {
        EXPECT_TRUE(AtomicWriteFile(file, whole));
        EXPECT_TRUE(ReadStoredDocument(dir.path(), file, kMiB, nullptr, &seen).Whole());
    }
};

TEST(UnreadOnDisk, AWriteOverAFileThatNoLongerReadsWholeIsRefusedForItsOwnReason) {
    struct Case {
        const char* what;
        std::function<void(const SeenLesson&)> change;
        int refusal;
    };
    const Case cases[] = {
        {"cut in half by an editor",
         [](const SeenLesson& t) { ASSERT_TRUE(AtomicWriteFile(t.file, t.whole.substr(0, t.whole.size() / 2))); },
         kErrorDamagedOnDisk},
        {"text after the document's end",
         [](const SeenLesson& t) { ASSERT_TRUE(AtomicWriteFile(t.file, t.whole + "*extra*")); }, kErrorDamagedOnDisk},
        {"a link to a file cut in half",
         [](const SeenLesson& t) {
             ASSERT_TRUE(AtomicWriteFile(t.elsewhere, t.whole.substr(0, t.whole.size() / 2)));
             fs::remove(t.file);
             fs::create_symlink(t.elsewhere.filename(), t.file);
         },
         kErrorReplacedByLink},
        {"a link to nothing",
         [](const SeenLesson& t) {
             fs::remove(t.file);
             fs::create_symlink("gone.dat", t.file);
         },
         kErrorReplacedByLink},
        {"a folder in its place",
         [](const SeenLesson& t) {
             fs::remove(t.file);
             fs::create_directory(t.file);
         },
         kErrorFolderAtName},
        // A link is not read through even when what it leads to would merge.
        {"a link to a whole copy",
         [](const SeenLesson& t) {
             ASSERT_TRUE(AtomicWriteFile(t.elsewhere, MakeRtf("*how are you*你好吗*1.0*2.5*note*added*")));
             fs::remove(t.file);
             fs::create_symlink(t.elsewhere.filename(), t.file);
         },
         kErrorReplacedByLink},
        {"moved away and a link to it put in its place",
         [](const SeenLesson& t) {
             fs::rename(t.file, t.elsewhere);
             fs::create_symlink(t.elsewhere, t.file);
         },
         kErrorReplacedByLink},
        {"removed", [](const SeenLesson& t) { fs::remove(t.file); }, kErrorRemovedOnDisk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SeenLesson t;
        c.change(t);
        const std::string before = testing_support::StandingAt(t.file),
                          beforeElsewhere = testing_support::StandingAt(t.elsewhere);
        int error = 0;
        EXPECT_FALSE(WriteDocumentText(&t.seen, t.file, "*how are you*你好吗*1.0*2.5*my note*", &error));
        EXPECT_EQ(error, c.refusal);
        EXPECT_EQ(testing_support::StandingAt(t.file), before) << "nothing is written over it";
        EXPECT_EQ(testing_support::StandingAt(t.elsewhere), beforeElsewhere) << "nor where a link leads";
        EXPECT_FALSE(fs::exists(t.dir.path() / "gone.dat"));
    }
}

// A file that reads whole again by the time the reason is asked (written once more
// meanwhile) was changed outside, one that is gone was removed: nothing says it is damaged.
TEST(UnreadOnDisk, AFileWholeAgainIsChangedOutsideAndOneGoneRemovedNotDamaged) {
    const SeenLesson t;
    const fs::path& file = t.file;
    const std::string& whole = t.whole;
    EXPECT_EQ(UnreadFileRefusal(file, kMiB), kErrorChangedOnDisk) << "whole";
    EXPECT_EQ(UnreadFileRefusal(file, whole.size() - 1), kErrorDamagedOnDisk) << "beyond the bound";
    fs::remove(file);
    EXPECT_EQ(UnreadFileRefusal(file, kMiB), kErrorRemovedOnDisk) << "gone";
    fs::create_directory(file);
    EXPECT_EQ(UnreadFileRefusal(file, kMiB), kErrorFolderAtName) << "a folder in its place";
}

// Each refusal says its own reason, what was not written, and that the file is as it was.
TEST(UnreadOnDiskNotice, EachRefusalSaysItsOwnReason) {
    struct Case {
        int error;
        const char* notice;
    };
    const Case cases[] = {
        {kErrorDamagedOnDisk,
         "文件“Book\\课本\\1.dat”没有保存：它在程序之外被改动过，现在已不能完整读出（可能被截断或损坏），"
         "改写它会丢失读不出的内容，所以没有改写它。文件保持原样，这次的改动没有写入。"},
        {kErrorReplacedByLink,
         "文件“Book\\课本\\1.dat”没有保存：它在程序之外被换成了一个链接，为了不改动链接和它指向的文件，"
         "没有改写它。文件保持原样，这次的改动没有写入。"},
        {kErrorFolderAtName,
         "文件“Book\\课本\\1.dat”没有保存：那里现在是一个同名的文件夹，不是文件。文件夹保持原样，这次的改动没有写入。"},
        {EISDIR,
         "文件“Book\\课本\\1.dat”没有保存：那里现在是一个同名的文件夹，不是文件。文件夹保持原样，这次的改动没有写入。"},
        {kErrorRemovedOnDisk,
         "文件“Book\\课本\\1.dat”没有保存：它在程序之外被删除了，程序没有重新建立它。这次的改动没有写入。"},
        {kErrorSentenceReplaced,
         "文件“Book\\课本\\1.dat”没有保存：它在程序之外被改动过，你改动的那一句已被换成了另一句（英文和中文都不同了），"
         "为了不把改动放到别的句子上，没有改写它。文件保持原样，这次的改动没有写入。"},
        {kErrorLessonReplaced,
         "文件“Book\\课本\\1.dat”没有保存：它在程序之外被换成了另一份内容（原来的句子一句也不在了），"
         "为了不把改动放到别的句子上，没有改写它。文件保持原样，这次的改动没有写入。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string notice = UnsavedFileNotice("\\Book\\课本\\1.dat", c.error);
        EXPECT_EQ(notice, c.notice);
        EXPECT_EQ(notice.find("修改过"), std::string::npos) << "not the message of a change that met ours";
    }
}

}  // namespace unread_on_disk_write_test
