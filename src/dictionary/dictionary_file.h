// The dictionary file "\SETTING\lib.dll": read once at start-up, rewritten whole
// (atomically) after every change, the file it replaces kept beside it as
// "lib.dll.bak". A file that exists but cannot be read whole (unreadable, larger than its
// bound, cut short, or holding bytes that do not decode) is never written over: that run
// looks words up in what could be read, adds and saves nothing, and the learner is told once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "dictionary/dictionary_text.h"

namespace base {
class SeenFiles;
}

namespace dictionary {

inline constexpr std::string_view kDictionaryPath = "\\SETTING\\lib.dll";
inline constexpr std::string_view kBackupSuffix = ".bak";
// What a dictionary that was not read whole means for the run, after the reason.
inline constexpr std::string_view kUnreadableDictionaryConsequence =
    "本次运行中词典里没有的单词不会加入词典，词典文件保持原样。";

class DictionaryFile {
public:
    enum class State { Loaded, Missing, Unreadable };

    // Reads the plain text of `path`, a file in the program folder `root`, into `words`:
    // an empty text when the file is missing or cannot be read at all (a link out of the
    // folder, not a regular file, beyond its bound), what could be read when it cannot be
    // read whole. An empty path is one the folder refused. With `seen`, the file is read and
    // saved through that memory (seen_files.h).
    State Load(const std::filesystem::path& root, const std::filesystem::path& path, DictionaryText& words,
               base::SeenFiles* seen = nullptr);
    State state() const { return state_; }
    // False after a load that was not whole: nothing may be written this run.
    bool CanWrite() const { return state_ != State::Unreadable && !path_.empty(); }
    // Rewrites the whole file as a document, the previous file becoming the backup; false
    // when refused or failed, the file and its backup then as they were.
    bool Save(const DictionaryText& words);
    // The system's error number of the last save that failed to write; 0 after one
    // that succeeded.
    int SaveError() const { return saveError_; }
    // True exactly once per run after a load that was not whole: the moment to tell the
    // learner.
    bool TakeUnreadableNotice();
    // The learner's message for a load that was not whole: the file, why, and what it
    // means for the run.
    std::string UnreadableNotice() const;

private:
    std::filesystem::path path_;
    base::SeenFiles* seen_ = nullptr;
    State state_ = State::Missing;
    std::string unreadReason_;  // why the last load was not whole
    int saveError_ = 0;
    bool told_ = false;
};

// A save cut off (a kill, a power cut) may leave the previous file held beside the
// dictionary as "lib.dll.bak.new". Before the dictionary is read, that file is removed
// when it is the dictionary as it stands (a second name, or a copy whole or cut short), or
// becomes the backup when the new dictionary was already in place and both are whole
// documents; in any other case it is left as it is, since it may be the only copy.
void SettleHeldPrevious(const std::filesystem::path& path);

// The backup of a dictionary file: its name with ".bak" added, in its folder.
std::filesystem::path BackupPath(const std::filesystem::path& path);

// The word-not-found step: appends word "[]" "暂无解释" and saves. NotSaved: the
// word was appended but the file could not be written (it keeps its old bytes).
enum class AddResult { Added, Refused, NotWritable, NotSaved };
AddResult AddUnknownWord(DictionaryText& words, DictionaryFile& file, std::string_view word);

}  // namespace dictionary
