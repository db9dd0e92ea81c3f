#pragma once
// The ways a stored file of the program can be found damaged, each put in place of a
// whole document, and the state of a folder entry, to see that nothing was written over it.
//
//   for (const auto& damage : testing_support::FileDamages()) {
//       const auto made = damage.make({root, path, wholeBytes, '*', bound, seed});
//       ... start the program; expect by made.found ...
//       EXPECT_EQ(testing_support::EntryStateOf(path), before);
//   }
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// What the program's reader is to find in the file.
enum class Found {
    Whole,    // a whole document, unchanged or padded with blanks or NULs after its end
    Other,    // whole by the reader's measure, but not the document (empty, bytes that decode)
    InPart,   // opened, but only part of it can be read
    NotRead,  // not to be read at all: no permission, not a regular file, outside, too large
};
const char* FoundName(Found found);

struct DamageInput {
    std::filesystem::path root;  // the program folder
    std::filesystem::path path;  // the file, inside it
    std::string whole;           // the bytes of the whole document
    char mark = '*';             // the mark that ends each record of its kind
    std::uintmax_t bound = 0;    // the largest file its reader takes
    unsigned seed = 0;           // for the damages that choose at random
};

struct MadeDamage {
    Found found = Found::Whole;
    std::string what;  // where it was made ("cut at byte 120 of 431"), for a failure message
    // Files outside the program folder that the damage made (a link's target): they must
    // stay as they are, and are removed by RemoveOutside.
    std::vector<std::filesystem::path> outside;
};

struct FileDamage {
    const char* name;
    bool random;        // chooses by the seed
    bool unprivileged;  // only a user without read permission meets it
    Found meant;        // what it means to make; a random one may land elsewhere
    std::function<MadeDamage(const DamageInput&)> make;
};

// Empty; cut at a random byte; cut inside a record (one after the first, when there are
// more); text after the document's end;
// blanks, NULs after it; a group left open; an undecodable byte; random bytes; no read
// permission; a named pipe; a folder; a link to /dev/zero; a link out of the folder;
// larger than the bound.
const std::vector<FileDamage>& FileDamages();
// What the reader makes of the bytes: Whole, Other (whole, yet not `whole`) or InPart.
Found FoundInBytes(const std::string& bytes, const std::string& whole);
void RemoveOutside(const MadeDamage& made);

// The state of a folder entry as a learner's file manager shows it: its kind, its bytes
// and permission bits, where a link leads and the bytes of a regular file it leads to,
// the names in a folder.
struct EntryState {
    std::string kind;  // "missing", "file", "folder", "pipe", "link", "other"
    std::string bytes;
    unsigned mode = 0;
    std::string linkTarget;
    std::string targetBytes;
    std::vector<std::string> names;
    bool operator==(const EntryState&) const = default;
};
EntryState EntryStateOf(const std::filesystem::path& path);
// How `after` differs from `before`, in a line; empty when it does not.
std::string EntryChange(const EntryState& before, const EntryState& after);

}  // namespace testing_support
