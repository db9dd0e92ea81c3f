/*
 * Checks how the word dictionary is read from disk, extended by one word at a time and written
 * back. In each test Load comes first: it fills a DictionaryText and leaves in the DictionaryFile
 * the state that later decides whether anything may be written. AddUnknownWord then needs both
 * objects, since it extends the text in memory and stores it through the file. A file that was not
 * read whole blocks both that path and a direct Save, and makes a notice for the learner due once.
 * The tests compare the bytes or text on disk, the backup and the folder's file names afterwards,
 * so a stray or lost file shows up too.
 */
#include "dictionary/dictionary_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "app/stored_file_bounds.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "support/unprivileged.h"
#include "support/unread_files.h"

namespace dictionary {
namespace dictionary_file_test {

namespace fs = std::filesystem;

// Gives each test its own empty folder and a path in it where no file exists yet. A test that
// writes nothing first therefore starts from the Missing state.
class DictionaryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test processes running at the same time out of each other's
        // folders, which matters because several tests count or list everything in theirs.
        folder_ = fs::temp_directory_path() / ("tavrilo-dict-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        path_ = folder_ / "lib.dll";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A failed read becomes a marker text, so it cannot be mistaken for a file that was read and
    // is empty.
    std::string OnDisk() const { return base::ReadDocumentText(path_).value_or("<unreadable>"); }
    std::string Backup() const { return base::ReadDocumentText(BackupPath(path_)).value_or("<none>"); }
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }
    // Directory iteration has no fixed order; the set sorts the names so that they can be compared
    // with an expected list.
    std::set<std::string> FileNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder_;
    fs::path path_;
};

TEST_F(DictionaryFileTest, UnknownWordIsAppendedSavedAndFoundAfterReload) {
    ASSERT_TRUE(base::WriteDocumentText(path_, "$what[w8t]什么$"));
    DictionaryFile file;
    DictionaryText words;
    ASSERT_EQ(file.Load(folder_, path_, words), DictionaryFile::State::Loaded);
    EXPECT_EQ(words.Text(), "$what[w8t]什么$");

    // The "$" that closes the last entry also opens the new one, so only "zebra[]暂无解释$" is added
    // to the stored text.
    EXPECT_EQ(AddUnknownWord(words, file, "zebra"), AddResult::Added);
    EXPECT_EQ(OnDisk(), "$what[w8t]什么$zebra[]暂无解释$");
    // The file it replaced is the backup, and no temporary file is left beside them.
    EXPECT_EQ(Backup(), "$what[w8t]什么$");
    EXPECT_EQ(FileNames(), (std::set<std::string>{"lib.dll", "lib.dll.bak"}));

    DictionaryFile again;
    DictionaryText reloaded;
    again.Load(folder_, path_, reloaded);
    // The lookup ignores case, and the entry's text runs from its opening "$" up to, but not
    // including, the "$" that closes it.
    EXPECT_EQ(reloaded.EntryText(reloaded.Find("ZEBRA")), "$zebra[]暂无解释");
}

TEST_F(DictionaryFileTest, MissingFileStartsEmptyAndIsCreatedByTheFirstWord) {
    DictionaryFile file;
    // Starts with an old entry to show that Load replaces the text even when there is no file;
    // otherwise words of an earlier load would be written into the new file.
    DictionaryText words{"$stale[]$"};
    ASSERT_EQ(file.Load(folder_, path_, words), DictionaryFile::State::Missing);
    EXPECT_EQ(words.Text(), "");
    EXPECT_TRUE(file.CanWrite());
    EXPECT_EQ(AddUnknownWord(words, file, "first"), AddResult::Added);
    EXPECT_EQ(OnDisk(), "$first[]暂无解释$");
}

TEST_F(DictionaryFileTest, UnreadableFileIsNeverOverwrittenAndTheLearnerIsToldOnce) {
    // A folder where the file should be: it exists but cannot be read as a file.
    fs::create_directories(path_);
    // A file inside the folder reveals a write that removed or replaced the folder, even if a
    // folder stood at the path again afterwards.
    fs::path inside = path_ / "keep.txt";
    ASSERT_TRUE(base::AtomicWriteFile(inside, "keep"));

    DictionaryFile file;
    DictionaryText words;
    ASSERT_EQ(file.Load(folder_, path_, words), DictionaryFile::State::Unreadable);
    EXPECT_FALSE(file.CanWrite());
    EXPECT_EQ(AddUnknownWord(words, file, "apple"), AddResult::NotWritable);
    EXPECT_EQ(AddUnknownWord(words, file, "pear"), AddResult::NotWritable);
    EXPECT_EQ(words.Text(), "");  // nothing added for this run
    // Save is tried directly as well, because the refusal must hold in the file object itself and
    // not just on the way through AddUnknownWord.
    EXPECT_FALSE(file.Save(words));
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_TRUE(fs::exists(inside));

    // Asking takes the notice: the first call answers true and the second false, although two
    // words were refused in between.
    EXPECT_TRUE(file.TakeUnreadableNotice());
    EXPECT_FALSE(file.TakeUnreadableNotice());
}

// A file that is there but is not read whole (read in part, beyond its bound, not a
// regular file, a link out of the folder) is told with its reason and never written
// over; a pipe never blocks the load.
TEST_F(DictionaryFileTest, AFileNotReadWholeIsToldWithItsReasonAndKept) {
    testing_support::OutsideFolder outside;
    for (const testing_support::UnreadFileKind& kind : testing_support::UnreadFileKinds()) {
        SCOPED_TRACE(kind.name);
        testing_support::ClearAt(path_);
        kind.make(path_, "$what[w8t]什么$", app::kDictionaryFileBound, outside.path());
        // Recorded before the load, so the comparison below covers the load itself as well as the
        // refused add and save.
        const std::string before = testing_support::StandingAt(path_);
        DictionaryFile file;
        DictionaryText words;
        // The load runs on its own thread so that the wait below can put a limit on it. The launch
        // policy must be async: a deferred call would not start until get(), and wait_for would
        // never report ready. The lambda works on file and words by reference, so this thread
        // leaves them alone until get() has returned.
        auto load = std::async(std::launch::async, [&] { return file.Load(folder_, path_, words); });
        ASSERT_EQ(load.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        EXPECT_EQ(load.get(), DictionaryFile::State::Unreadable);
        EXPECT_EQ(AddUnknownWord(words, file, "apple"), AddResult::NotWritable);
        EXPECT_FALSE(file.Save(words));
        EXPECT_EQ(testing_support::StandingAt(path_), before);
        ASSERT_TRUE(file.TakeUnreadableNotice());
        const std::string notice = file.UnreadableNotice();
        // The notice has three parts: the file's name, the reason for this kind, and the
        // consequence. The name is the fixed one the learner knows, not the temporary path used
        // here.
        EXPECT_TRUE(notice.starts_with("词典文件“SETTING\\lib.dll”没有完整读出：")) << notice;
        EXPECT_NE(notice.find(kind.reason), std::string::npos) << notice;
        EXPECT_TRUE(notice.ends_with(kUnreadableDictionaryConsequence)) << notice;
    }
}

// The bound, as the learner reads it.
TEST_F(DictionaryFileTest, AFileBeyondItsBoundIsToldWithTheBound) {
    ASSERT_TRUE(base::WriteDocumentText(path_, "$what[w8t]什么$"));
    // One byte over is the smallest size that must be refused. The valid entry at the start stays
    // in place, so the empty text checked below shows that nothing is taken from a file over the
    // bound.
    fs::resize_file(path_, app::kDictionaryFileBound + 1);  // sparse: cheap however large
    DictionaryFile file;
    DictionaryText words;
    EXPECT_EQ(file.Load(folder_, path_, words), DictionaryFile::State::Unreadable);
    EXPECT_EQ(words.Text(), "");
    EXPECT_NE(file.UnreadableNotice().find("它超过了 32 MB，没有读取"), std::string::npos) << file.UnreadableNotice();
}

// A path the program folder refused (a link out of it, seen from the folder) is no file
// to write, and is told as one outside the folder.
TEST_F(DictionaryFileTest, ARefusedPathIsToldAsOutsideTheFolder) {
    DictionaryFile file;
    DictionaryText words;
    // An empty path stands for the refused one. It must count as Unreadable and not as Missing,
    // because a missing file may be created by the first word.
    EXPECT_EQ(file.Load(folder_, fs::path(), words), DictionaryFile::State::Unreadable);
    EXPECT_FALSE(file.CanWrite());
    ASSERT_TRUE(file.TakeUnreadableNotice());
    EXPECT_NE(file.UnreadableNotice().find("程序文件夹之外"), std::string::npos);
}

// Root reads every file, so the missing permission is seen as an ordinary user.
TEST_F(DictionaryFileTest, AFileWithoutReadPermissionIsToldAndKept) {
    const std::string bytes = base::MakeRtf("$what[w8t]什么$");
    ASSERT_TRUE(base::AtomicWriteFile(path_, bytes));
    // The other user must be able to reach the file, so that the load fails on the file's own mode
    // and not on the folder's.
    testing_support::MakeOpenToAll(folder_.string());
    ::chmod(path_.c_str(), 0200);
    std::string why;
    // Each check returns its own number, so a failure names its step: 2 for the load's state, 3
    // for the refused word, 4 for the reason in the notice.
    const auto result = testing_support::RunUnprivileged(
        [&] {
            DictionaryFile file;
            DictionaryText words;
            if (file.Load(folder_, path_, words) != DictionaryFile::State::Unreadable) return 2;
            if (AddUnknownWord(words, file, "apple") != AddResult::NotWritable) return 3;
            if (file.UnreadableNotice().find("没有读取它的权限") == std::string::npos) return 4;
            return 0;
        },
        &why);
    ::chmod(path_.c_str(), 0644);
    // The mode is restored before this point, so the file can be read again for the byte
    // comparison. Without a result the user could not be switched, and the test is skipped with
    // the reason.
    if (!result) GTEST_SKIP() << why;
    EXPECT_EQ(*result, 0);
    EXPECT_EQ(base::ReadWholeFile(path_), bytes);
}

// Every rewrite keeps one backup: the file as it was just before.
TEST_F(DictionaryFileTest, EachRewriteKeepsThePreviousFileAsTheOneBackup) {
    ASSERT_TRUE(base::WriteDocumentText(path_, "$a[]1$"));
    DictionaryFile file;
    DictionaryText words;
    ASSERT_EQ(file.Load(folder_, path_, words), DictionaryFile::State::Loaded);
    ASSERT_EQ(AddUnknownWord(words, file, "b"), AddResult::Added);
    EXPECT_EQ(Backup(), "$a[]1$");
    ASSERT_EQ(AddUnknownWord(words, file, "c"), AddResult::Added);
    // The second rewrite replaces the first backup: "$a[]1$" is gone and the text with "b" has
    // taken its place. Two files in the folder, however many rewrites, is the rule.
    EXPECT_EQ(Backup(), "$a[]1$b[]暂无解释$");
    EXPECT_EQ(OnDisk(), "$a[]1$b[]暂无解释$c[]暂无解释$");
    EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(DictionaryFileTest, AMissingFileIsCreatedWithoutABackup) {
    DictionaryFile file;
    DictionaryText words;
    ASSERT_EQ(file.Load(folder_, path_, words), DictionaryFile::State::Missing);
    ASSERT_EQ(AddUnknownWord(words, file, "first"), AddResult::Added);
    EXPECT_EQ(FileNames(), std::set<std::string>{"lib.dll"});
}

// A file that holds more than could be read is read as far as it goes, for lookups, and
// never written over: the bytes not read would be lost. Nor is a backup made.
TEST_F(DictionaryFileTest, AFileThatCannotBeReadWholeIsReadOnlyForTheRun) {
    // The first two cases cut this document. Cutting before "zoo" leaves the entry for "hope"
    // complete, so it must still be found; cutting at the last brace loses no entry, yet the file
    // still counts as not read whole.
    const std::string rtf = base::MakeRtf("$what[w8t]什么$hope[h3up]希望$zoo[zu:]动物园$");
    const struct {
        const char* what;
        // Held as a string with its own length because the Unicode case contains NUL bytes. Its 13
        // bytes are a two-byte mark, five two-byte characters and one lone byte, which is half a
        // character.
        std::string bytes;
        const char* found;  // a word of the part that was read
    } cases[] = {
        {"a document cut short", rtf.substr(0, rtf.find("zoo")), "hope"},
        {"a document missing its closing brace", rtf.substr(0, rtf.rfind('}')), "what"},
        {"text after the document's end", rtf + "$late[]后来$", "what"},
        {"a byte the code page cannot read", "{\\rtf1\\ansi\\ansicpg936 $what[w8t]\\'ff\\'ff$}", "what"},
        {"plain text with bytes that do not decode", "$what[w8t]\xFF\xFF$hope[h3up]\xCF\xA3\xCD\xFB$", "hope"},
        {"Unicode text cut in the middle of a character", std::string("\xFF\xFE$\0a\0[\0]\0$\0b", 13), "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the folder between cases, so that the list of names below can show a backup or
        // temporary file made by this case alone.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        ASSERT_TRUE(base::AtomicWriteFile(path_, c.bytes));
        DictionaryFile file;
        DictionaryText words;
        // The state speaks for writing, not for lookups: it is Unreadable although words now holds
        // the part that was read.
        ASSERT_EQ(file.Load(folder_, path_, words), DictionaryFile::State::Unreadable);
        EXPECT_TRUE(words.Contains(c.found)) << words.Text();
        EXPECT_FALSE(file.CanWrite());
        EXPECT_EQ(AddUnknownWord(words, file, "apple"), AddResult::NotWritable);
        EXPECT_FALSE(words.Contains("apple"));
        EXPECT_FALSE(file.Save(words));
        EXPECT_EQ(base::ReadWholeFile(path_), c.bytes);
        EXPECT_EQ(FileNames(), std::set<std::string>{"lib.dll"});
        EXPECT_TRUE(file.TakeUnreadableNotice());
        EXPECT_FALSE(file.TakeUnreadableNotice());
    }
}

TEST_F(DictionaryFileTest, WholeFilesOfEveryKindAreWritable) {
    // What counts is that every byte was understood, not the format. A line end and a NUL after
    // the document are accepted, whereas further text there is not. U+FFFD stored in the file is
    // ordinary text and no sign of a failed decoding. An empty file is Loaded, not Missing.
    const struct {
        const char* what;
        std::string bytes;
        const char* text;
    } cases[] = {
        {"a document", base::MakeRtf("$a[]中$"), "$a[]中$"},
        {"a document ended by a line end and a NUL", base::MakeRtf("$a[]中$") + std::string("\r\n\0", 3), "$a[]中$"},
        {"plain text in the Chinese code page", "$a[]\xD6\xD0$", "$a[]中$"},
        {"UTF-8 text", "$a[]中$", "$a[]中$"},
        {"UTF-8 text that holds U+FFFD itself", "$a[]中\xEF\xBF\xBD$", "$a[]中\xEF\xBF\xBD$"},
        {"an empty file", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(base::AtomicWriteFile(path_, c.bytes));
        DictionaryFile file;
        DictionaryText words;
        ASSERT_EQ(file.Load(folder_, path_, words), DictionaryFile::State::Loaded);
        EXPECT_EQ(words.Text(), c.text);
        EXPECT_TRUE(file.CanWrite());
        EXPECT_FALSE(file.TakeUnreadableNotice());
    }
}

TEST_F(DictionaryFileTest, NoticeIsNeverDueForAReadableOrMissingFile) {
    // The same object is loaded twice, first without a file and then with one, so neither state
    // nor the change between them may make a notice due.
    DictionaryFile file;
    DictionaryText words;
    file.Load(folder_, path_, words);
    EXPECT_FALSE(file.TakeUnreadableNotice());
    ASSERT_TRUE(base::WriteDocumentText(path_, "$a[]b$"));
    file.Load(folder_, path_, words);
    EXPECT_FALSE(file.TakeUnreadableNotice());
}

TEST_F(DictionaryFileTest, WordsThatWouldBreakTheFileAreNotAddedNorSaved) {
    ASSERT_TRUE(base::WriteDocumentText(path_, "$a[]b$"));
    DictionaryFile file;
    DictionaryText words;
    file.Load(folder_, path_, words);
    // "$", "[" and "]" mark out an entry, so a word containing one would be read back as something
    // else. Refused concerns the word and differs from NotWritable, which concerns the file; this
    // file can be written.
    for (const char* w : {"", "a$b", "x[y", "x]y", "two\r\nlines", "cr\r", "lf\n"}) {
        SCOPED_TRACE(w);
        EXPECT_EQ(AddUnknownWord(words, file, w), AddResult::Refused);
    }
    EXPECT_EQ(words.Text(), "$a[]b$");
    EXPECT_EQ(OnDisk(), "$a[]b$");
}

TEST_F(DictionaryFileTest, BadTextsAreReadAndAppendedToWithoutLosingEntries) {
    struct Case {
        const char* stored;
        // Words whose entries must come through the append and the reload. "b two" is not listed,
        // since without "[" it does not form a proper entry.
        std::vector<const char*> kept;
    } cases[] = {
        {"$a[1]one$b[2]two", {"a", "b"}},                             // no final "$"
        {"$a[1]one$b two$c[3]three$", {"a", "c"}},                    // an entry without "["
        {"$a[1 one$c[3]three$", {"a", "c"}},                          // an entry without "]"
        {"$a[1]one\r\n$b[2]two\r\n$c[3]three\r\n", {"a", "b", "c"}},  // a line per entry
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(base::WriteDocumentText(path_, c.stored));
        DictionaryFile file;
        DictionaryText words;
        ASSERT_EQ(file.Load(folder_, path_, words), DictionaryFile::State::Loaded);
        // The first text is the hard one: with no final "$", a word simply put at the end would
        // run into "two". The last check finds "new" as an entry of its own.
        ASSERT_EQ(AddUnknownWord(words, file, "new"), AddResult::Added);
        DictionaryFile again;
        DictionaryText reloaded;
        again.Load(folder_, path_, reloaded);
        EXPECT_EQ(reloaded.Text(), words.Text());
        for (const char* w : c.kept) {
            EXPECT_EQ(reloaded.EntryText(reloaded.Find(w)), words.EntryText(words.Find(w))) << w;
            // The comparison above would also hold if the word were found in neither text, so its
            // presence is checked separately.
            EXPECT_TRUE(reloaded.Contains(w)) << w;
        }
        EXPECT_EQ(reloaded.EntryText(reloaded.Find("new")), "$new[]暂无解释");
    }
}

}  // namespace dictionary_file_test
}  // namespace dictionary
