#include "dictionary/dictionary_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "base/atomic_file.h"
#include "base/document.h"

namespace dictionary {
namespace {

namespace fs = std::filesystem;

class DictionaryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("tavrilo-dict-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        path_ = folder_ / "lib.dll";
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string OnDisk() const { return base::ReadDocumentText(path_).value_or("<unreadable>"); }
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
    fs::path path_;
};

TEST_F(DictionaryFileTest, UnknownWordIsAppendedSavedAndFoundAfterReload) {
    ASSERT_TRUE(base::WriteDocumentText(path_, "$what[w8t]什么$"));
    DictionaryFile file;
    DictionaryText words;
    ASSERT_EQ(file.Load(path_, words), DictionaryFile::State::Loaded);
    EXPECT_EQ(words.Text(), "$what[w8t]什么$");

    EXPECT_EQ(AddUnknownWord(words, file, "zebra"), AddResult::Added);
    EXPECT_EQ(OnDisk(), "$what[w8t]什么$zebra[]暂无解释$");
    EXPECT_EQ(FilesInFolder(), 1u);  // no temporary file left beside it

    DictionaryFile again;
    DictionaryText reloaded;
    again.Load(path_, reloaded);
    EXPECT_EQ(reloaded.EntryText(reloaded.Find("ZEBRA")), "$zebra[]暂无解释");
}

TEST_F(DictionaryFileTest, MissingFileStartsEmptyAndIsCreatedByTheFirstWord) {
    DictionaryFile file;
    DictionaryText words{"$stale[]$"};
    ASSERT_EQ(file.Load(path_, words), DictionaryFile::State::Missing);
    EXPECT_EQ(words.Text(), "");
    EXPECT_TRUE(file.CanWrite());
    EXPECT_EQ(AddUnknownWord(words, file, "first"), AddResult::Added);
    EXPECT_EQ(OnDisk(), "$first[]暂无解释$");
}

TEST_F(DictionaryFileTest, UnreadableFileIsNeverOverwrittenAndTheLearnerIsToldOnce) {
    // A folder where the file should be: it exists but cannot be read as a file.
    fs::create_directories(path_);
    fs::path inside = path_ / "keep.txt";
    ASSERT_TRUE(base::AtomicWriteFile(inside, "keep"));

    DictionaryFile file;
    DictionaryText words;
    ASSERT_EQ(file.Load(path_, words), DictionaryFile::State::Unreadable);
    EXPECT_FALSE(file.CanWrite());
    EXPECT_EQ(AddUnknownWord(words, file, "apple"), AddResult::NotWritable);
    EXPECT_EQ(AddUnknownWord(words, file, "pear"), AddResult::NotWritable);
    EXPECT_EQ(words.Text(), "");  // nothing added for this run
    EXPECT_FALSE(file.Save(words));
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_TRUE(fs::exists(inside));

    EXPECT_TRUE(file.TakeUnreadableNotice());
    EXPECT_FALSE(file.TakeUnreadableNotice());
}

TEST_F(DictionaryFileTest, NoticeIsNeverDueForAReadableOrMissingFile) {
    DictionaryFile file;
    DictionaryText words;
    file.Load(path_, words);
    EXPECT_FALSE(file.TakeUnreadableNotice());
    ASSERT_TRUE(base::WriteDocumentText(path_, "$a[]b$"));
    file.Load(path_, words);
    EXPECT_FALSE(file.TakeUnreadableNotice());
}

TEST_F(DictionaryFileTest, WordsThatWouldBreakTheFileAreNotAddedNorSaved) {
    ASSERT_TRUE(base::WriteDocumentText(path_, "$a[]b$"));
    DictionaryFile file;
    DictionaryText words;
    file.Load(path_, words);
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
        std::vector<const char*> kept;
    } cases[] = {
        {"$a[1]one$b[2]two", {"a", "b"}},                       // no final "$"
        {"$a[1]one$b two$c[3]three$", {"a", "c"}},              // an entry without "["
        {"$a[1 one$c[3]three$", {"a", "c"}},                    // an entry without "]"
        {"$a[1]one\r\n$b[2]two\r\n$c[3]three\r\n", {"a", "b", "c"}},  // a line per entry
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(base::WriteDocumentText(path_, c.stored));
        DictionaryFile file;
        DictionaryText words;
        ASSERT_EQ(file.Load(path_, words), DictionaryFile::State::Loaded);
        ASSERT_EQ(AddUnknownWord(words, file, "new"), AddResult::Added);
        DictionaryFile again;
        DictionaryText reloaded;
        again.Load(path_, reloaded);
        EXPECT_EQ(reloaded.Text(), words.Text());
        for (const char* w : c.kept) {
            EXPECT_EQ(reloaded.EntryText(reloaded.Find(w)), words.EntryText(words.Find(w))) << w;
            EXPECT_TRUE(reloaded.Contains(w)) << w;
        }
        EXPECT_EQ(reloaded.EntryText(reloaded.Find("new")), "$new[]暂无解释");
    }
}

}  // namespace
}  // namespace dictionary
