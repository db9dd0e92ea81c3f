/*
 * Makes the broken or unsuitable files that tests put in a document's place, and describes what
 * stands there before and after the program has met it. Each kind pairs a maker with the words
 * expected in the notice. The place must be empty before a maker runs, since the pipe and the link
 * cannot be created over an existing entry. Comparing two descriptions then shows whether the file
 * was touched.
 */
#include "support/unread_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "base/atomic_file.h"
#include "base/document.h"

namespace testing_support {
namespace fs = std::filesystem;
namespace {

void Write(const fs::path& file, const std::string& bytes) {
    // Throwing stops a test from going on with a file that was never made.
    if (!base::AtomicWriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

// The document with `inside` just before its closing brace.
std::string WithBeforeTheEnd(const std::string& text, const std::string& inside) {
    std::string rtf = base::MakeRtf(text);
    // Inserting "{\b Lost" here lets the document's last brace close the new group, which leaves
    // the outermost one open.
    rtf.insert(rtf.rfind('}'), inside);
    return rtf;
}

}  // namespace

OutsideFolder::OutsideFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("tavrilo-outside-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    fs::create_directories(path_);
}

OutsideFolder::~OutsideFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

const std::vector<UnreadFileKind>& UnreadFileKinds() {
    using Path = const fs::path&;
    static const std::vector<UnreadFileKind> kinds = {
        {"text after the document's end", "已损坏",
         [](Path file, const std::string& text, std::uintmax_t, Path) { Write(file, base::MakeRtf(text) + "Lost^*"); }},
        {"a group left open", "已损坏",
         [](Path file, const std::string& text, std::uintmax_t, Path) {
             Write(file, WithBeforeTheEnd(text, "{\\b Lost"));
         }},
        {"a byte that does not decode", "已损坏",
         [](Path file, const std::string& text, std::uintmax_t, Path) {
             Write(file, WithBeforeTheEnd(text, "\\'ff"));
         }},
        {"beyond its bound", "超过了",
         [](Path file, const std::string& text, std::uintmax_t bound, Path) {
             // The padding alone fills the bound, so the document in front of it takes the file
             // past it.
             Write(file, base::MakeRtf(text) + std::string(bound, ' '));
         }},
        {"a folder", "不是普通文件",
         [](Path file, const std::string&, std::uintmax_t, Path) { fs::create_directory(file); }},
        {"a named pipe", "不是普通文件",
         [](Path file, const std::string&, std::uintmax_t, Path) {
             if (::mkfifo(file.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + file.string());
         }},
        {"a link out of the program folder", "程序文件夹之外",
         [](Path file, const std::string& text, std::uintmax_t, Path outside) {
             const fs::path target = outside / file.filename();
             Write(target, base::MakeRtf(text));
             fs::create_symlink(target, file);
         }},
    };
    return kinds;
}

std::string StandingAt(const fs::path& file) {
    std::error_code ec;
    // The link itself is examined, not its target. A pipe is named without being opened, because
    // opening one to read would wait for a writer.
    const fs::file_status status = fs::symlink_status(file, ec);
    if (fs::is_symlink(status)) {
        const fs::path target = fs::read_symlink(file, ec);
        // Naming both target and bytes shows a link replaced by a plain file as well as a write
        // that went through it.
        return "a link to " + target.string() + " holding " + base::ReadWholeFile(target).value_or("<unreadable>");
    }
    if (fs::is_directory(status)) return "a folder";
    if (fs::is_fifo(status)) return "a pipe";
    if (!fs::exists(status)) return "nothing";
    return base::ReadWholeFile(file).value_or("<unreadable>");
}

void ClearAt(const fs::path& file) {
    std::error_code ec;
    // A folder goes with its contents, but of a link only the link goes; its target stays in the
    // outside folder.
    fs::remove_all(file, ec);
}

std::vector<fs::path> DamagedCopiesOf(const fs::path& file) {
    std::vector<fs::path> copies;
    const std::string prefix = file.filename().string() + ".损坏-";
    std::error_code ec;
    // A folder that cannot be listed gives an empty result. Directory order is unspecified, hence
    // the sort afterwards.
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with(prefix)) copies.push_back(it->path());
    std::sort(copies.begin(), copies.end());
    return copies;
}

}  // namespace testing_support
