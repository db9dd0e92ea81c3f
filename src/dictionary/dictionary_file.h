// The dictionary file "\SETTING\lib.dll": read once at start-up, rewritten whole
// (atomically) after every change. A file that exists but cannot be read is never
// written over: that run adds no words, and the learner is told once.
#pragma once

#include <filesystem>
#include <string_view>

#include "dictionary/dictionary_text.h"

namespace dictionary {

inline constexpr std::string_view kDictionaryPath = "\\SETTING\\lib.dll";
inline constexpr std::string_view kUnreadableDictionaryNotice =
    "词典文件“SETTING\\lib.dll”无法读取。本次运行中词典里没有的单词不会加入词典，词典文件保持原样。";

class DictionaryFile {
public:
    enum class State { Loaded, Missing, Unreadable };

    // Reads the file's plain text into `words` (an empty text when the file is
    // missing or unreadable).
    State Load(const std::filesystem::path& path, DictionaryText& words);
    State state() const { return state_; }
    // False after an unreadable load: nothing may be written this run.
    bool CanWrite() const { return state_ != State::Unreadable && !path_.empty(); }
    // Rewrites the whole file as a document; false when refused or failed.
    bool Save(const DictionaryText& words);
    // The system's error number of the last save that failed to write; 0 after one
    // that succeeded.
    int SaveError() const { return saveError_; }
    // True exactly once per run after an unreadable load: the moment to tell the learner.
    bool TakeUnreadableNotice();

private:
    std::filesystem::path path_;
    State state_ = State::Missing;
    int saveError_ = 0;
    bool told_ = false;
};

// The word-not-found step: appends word "[]" "暂无解释" and saves. NotSaved: the
// word was appended but the file could not be written (it keeps its old bytes).
enum class AddResult { Added, Refused, NotWritable, NotSaved };
AddResult AddUnknownWord(DictionaryText& words, DictionaryFile& file, std::string_view word);

}  // namespace dictionary
