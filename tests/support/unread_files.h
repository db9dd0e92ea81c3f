#pragma once
// The stored files the program cannot read whole, each made at a path of a program folder,
// for the tests that a file so found is told and never written over:
//
//   testing_support::OutsideFolder outside;
//   for (const auto& kind : testing_support::UnreadFileKinds()) {
//       SCOPED_TRACE(kind.name);
//       testing_support::ClearAt(file);
//       kind.make(file, wholeText, bound, outside.path());
//       const std::string before = testing_support::StandingAt(file);
//       ... open, file into it; expect a message naming the file with kind.reason ...
//       EXPECT_EQ(testing_support::StandingAt(file), before);
//   }
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder outside every program folder, where a link out leads; removed with the object.
class OutsideFolder {
public:
    OutsideFolder();
    ~OutsideFolder();
    OutsideFolder(const OutsideFolder&) = delete;
    OutsideFolder& operator=(const OutsideFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct UnreadFileKind {
    const char* name;
    const char* reason;  // what the learner's notice says of such a file
    // Puts such a file at `file` (whose folder exists), made from `text`, the plain text a
    // whole document there would hold; `bound` is the largest file of its kind.
    std::function<void(const std::filesystem::path& file, const std::string& text, std::uintmax_t bound,
                       const std::filesystem::path& outside)>
        make;
};

// Read in part: text after the document's closing brace, a group left open, a byte that
// does not decode; not read at all: beyond its bound, a folder, a named pipe, a link out
// of the program folder.
const std::vector<UnreadFileKind>& UnreadFileKinds();

// What stands at `file`, to see that it is as it was: its bytes, or that it is a folder or
// a pipe, or the link and what it leads to.
std::string StandingAt(const std::filesystem::path& file);

// The entries beside `file` that keep it as it was found damaged ("<name>.损坏-<date>..."),
// by name.
std::vector<std::filesystem::path> DamagedCopiesOf(const std::filesystem::path& file);

// Removes whatever stands at `file`, so that another kind can be made there.
void ClearAt(const std::filesystem::path& file);

}  // namespace testing_support
