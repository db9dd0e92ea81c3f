#include "dictionary/dictionary_file.h"

#include <system_error>

#include "base/document.h"

namespace dictionary {

DictionaryFile::State DictionaryFile::Load(const std::filesystem::path& path, DictionaryText& words) {
    path_ = path;
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (!ec && !exists) {
        words.Assign({});
        return state_ = State::Missing;
    }
    std::optional<std::string> text = ec ? std::nullopt : base::ReadDocumentText(path);
    if (!text) {
        words.Assign({});
        return state_ = State::Unreadable;
    }
    words.Assign(std::move(*text));
    return state_ = State::Loaded;
}

bool DictionaryFile::Save(const DictionaryText& words) {
    if (!CanWrite()) return false;
    return base::WriteDocumentText(path_, words.Text(), &saveError_);
}

bool DictionaryFile::TakeUnreadableNotice() {
    if (state_ != State::Unreadable || told_) return false;
    told_ = true;
    return true;
}

AddResult AddUnknownWord(DictionaryText& words, DictionaryFile& file, std::string_view word) {
    if (!IsAppendableWord(word)) return AddResult::Refused;
    if (!file.CanWrite()) return AddResult::NotWritable;
    words.AppendEntry(word, "", kUnknownMeaning);
    // After a failed save the word stays for this run and goes with the next save.
    return file.Save(words) ? AddResult::Added : AddResult::NotSaved;
}

}  // namespace dictionary
