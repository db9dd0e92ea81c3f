#pragma once
// The program folder and the paths under it.
//
// The program names its files with Windows-style paths relative to the
// program folder ("\Book\1\3.dat", "\SETTING\lib.dll"). The original ran on
// a file system that ignores letter case and spells some names two ways, so
// Resolve finds an existing file or folder whatever the case of its name.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace base {

class SeenFiles;

// The folder a session works on. Each folder made carries a fresh memory of
// the files read and written through it (seen_files.h), which its copies share: one
// session's reads and writes are merged against each other, never another session's.
class ProgramFolder {
public:
    ProgramFolder();
    explicit ProgramFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    SeenFiles& Seen() const { return *seen_; }

    // Maps a path such as "\Book\1\3.dat" (either separator, leading one
    // optional) under the root. Each part names an existing entry when one
    // matches ignoring case; parts that match nothing are kept as written, so
    // the result also serves for a file about to be created. "." parts are
    // dropped. A path that would leave the root ("..", a drive name such as
    // "C:") gives an empty path, on which every file operation fails.
    std::filesystem::path Resolve(std::string_view windowsStylePath) const;

private:
    std::filesystem::path root_;
    std::shared_ptr<SeenFiles> seen_;
};

// A program path as the learner reads it in a message: "Book\英语900句\2.dat", without its
// leading separator.
std::string_view ShownProgramPath(std::string_view programPath);

// Finds `name` in `folder` ignoring letter case; the exact spelling wins.
// Gives folder / name when nothing matches.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder, std::string_view name);

// A file name made from a learner's or a lesson's text: not empty, at most
// 255 bytes, well-formed UTF-8, no "/" or "\", no control characters, and
// not "." or "..". Such a name cannot leave the folder it is put in.
bool IsSafeFileName(std::string_view name);

// folder / name when the name is safe, otherwise nothing.
std::optional<std::filesystem::path> SafeChild(const std::filesystem::path& folder, std::string_view name);

// True when p (after resolving ".." and symbolic links) lies within folder
// or is the folder itself.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& p);

}  // namespace base
