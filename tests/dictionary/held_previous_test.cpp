// The previous dictionary held as "lib.dll.bak.new" by a save that a kill cut off: settled
// from what the dictionary and the held file are, before the dictionary is read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "base/atomic_file.h"
#include "base/document.h"
#include "dictionary/dictionary_file.h"

namespace dictionary {
namespace held_previous_test {

namespace fs = std::filesystem;

// A folder of its own for each case, under a random name so that runs do not meet. The root is
// declared first because the other paths are built from it in order of declaration. The destructor
// takes an error code, so a failed clean-up does not throw.
struct Folder {
    fs::path root = fs::temp_directory_path() / ("tavrilo-held-" + std::to_string(std::random_device{}()));
    fs::path dictionary = root / "lib.dll", held = root / "lib.dll.bak.new", backup = root / "lib.dll.bak";
    Folder() { fs::create_directories(root); }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // A failed assertion here returns from Write alone; the caller goes on, with the failure
    // already recorded.
    void Write(const fs::path& p, const std::string& bytes) const { ASSERT_TRUE(base::AtomicWriteFile(p, bytes)); }
};

// Gives nothing when the path is missing or is not a plain file. The status is taken without
// following links, so a link counts as no file. Two empty results compare equal, which lets the
// case without a dictionary use the same checks.
std::optional<std::string> Bytes(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(p, ec))) return std::nullopt;
    return base::ReadWholeFile(p);
}

// The held file is judged by its content. If it equals the dictionary or is a beginning of it,
// down to zero bytes, it adds nothing and goes. If it differs and both files are whole, it is the
// previous version and replaces the backup. If either is missing or broken, nothing is touched, as
// the held file may be the last good copy.
TEST(HeldPrevious, IsRemovedWhenItIsTheDictionaryAndBecomesTheBackupWhenTheNewOneIsInPlace) {
    const std::string older = base::MakeRtf("$a[]甲$"), previous = base::MakeRtf("$a[]甲$b[]乙$"),
                      current = base::MakeRtf("$a[]甲$b[]乙$c[]暂无解释$");
    enum class After { Removed, TheBackup, LeftAsItWas };
    const struct {
        const char* name;
        std::function<void(const Folder&)> make;
        After after;
    } cases[] = {
        {"a second name of the dictionary",
         [&](const Folder& f) {
             f.Write(f.dictionary, current);
             // Both names lead to one file on disk, so removing the held name must leave the
             // dictionary readable.
             fs::create_hard_link(f.dictionary, f.held);
         },
         After::Removed},
        {"a whole copy of the dictionary",
         [&](const Folder& f) {
             f.Write(f.dictionary, current);
             f.Write(f.held, current);
         },
         After::Removed},
        {"a copy of the dictionary cut short",
         [&](const Folder& f) {
             f.Write(f.dictionary, current);
             // Half of the bytes make a true beginning of the dictionary but not a whole document,
             // so the comparison has to come out before wholeness is asked for.
             f.Write(f.held, current.substr(0, current.size() / 2));
         },
         After::Removed},
        {"an empty copy",
         [&](const Folder& f) {
             f.Write(f.dictionary, current);
             f.Write(f.held, "");
         },
         After::Removed},
        {"the previous dictionary, the new one in place",
         [&](const Folder& f) {
             f.Write(f.dictionary, current);
             f.Write(f.held, previous);
         },
         After::TheBackup},
        {"no dictionary beside it", [&](const Folder& f) { f.Write(f.held, previous); }, After::LeftAsItWas},
        {"a dictionary that is not whole",
         [&](const Folder& f) {
             // The end is cut off and a group opened that is not closed, so the RTF is not
             // complete.
             f.Write(f.dictionary, current.substr(0, current.size() - 5) + "{\\b");
             f.Write(f.held, previous);
         },
         After::LeftAsItWas},
        {"a previous dictionary that is not whole",
         [&](const Folder& f) {
             f.Write(f.dictionary, current);
             f.Write(f.held, previous + "{\\b tail");
         },
         After::LeftAsItWas},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        // The older backup is there in each case, so its bytes show whether the held file took its
        // place.
        f.Write(f.backup, older);
        c.make(f);
        // Read before the call, because settling may remove or rename the held file and its old
        // bytes are needed for the comparison.
        const auto dictionaryBefore = Bytes(f.dictionary), heldBefore = Bytes(f.held);
        SettleHeldPrevious(f.dictionary);
        // Whatever becomes of the held file, the dictionary itself keeps its bytes.
        EXPECT_EQ(Bytes(f.dictionary), dictionaryBefore);
        switch (c.after) {
            case After::Removed:
                EXPECT_FALSE(fs::exists(f.held));
                EXPECT_EQ(Bytes(f.backup), older);
                break;
            case After::TheBackup:
                EXPECT_FALSE(fs::exists(f.held));
                EXPECT_EQ(Bytes(f.backup), heldBefore);
                break;
            case After::LeftAsItWas:
                EXPECT_EQ(Bytes(f.held), heldBefore);
                EXPECT_EQ(Bytes(f.backup), older);
                break;
        }
    }
}

// Not a file of the save's: left as it stands.
TEST(HeldPrevious, AFolderOrALinkUnderItsNameIsLeftAlone) {
    for (const bool link : {false, true}) {
        Folder f;
        f.Write(f.dictionary, base::MakeRtf("$a[]甲$"));
        // Read through the link, the content is the dictionary's own, so a check of the bytes
        // alone would remove it as a copy. The kind of file has to be looked at first.
        if (link) fs::create_symlink(f.dictionary, f.held);
        else fs::create_directory(f.held);
        SettleHeldPrevious(f.dictionary);
        // The status is that of the name itself, not of what a link points to.
        EXPECT_TRUE(fs::exists(fs::symlink_status(f.held))) << link;
    }
}

}  // namespace held_previous_test
}  // namespace dictionary
