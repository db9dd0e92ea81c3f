#pragma once
// A study data file of many megabytes, as years of study leave it: the program's save of it
// takes a time a test can act in. And the temporary file a save of it writes first.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/document.h"
#include "scores/study_counts.h"

namespace qt_test {

// Keys no demo lesson gives: twelve digits from 7 followed by zeros.
inline constexpr int kBigStudyDataKeys = 1'000'000;

inline std::string BigStudyDataKey(int i) {
    const std::string digits = std::to_string(i);
    return "7" + std::string(11 - digits.size(), '0') + digits;
}

// About 13 MB in "SETTING/StudyData.dat" of `folder`.
inline bool WriteBigStudyData(const std::filesystem::path& folder) {
    std::string text = "*";
    text.reserve(std::size_t(kBigStudyDataKeys) * 13 + 1);
    for (int i = 0; i < kBigStudyDataKeys; ++i) text += BigStudyDataKey(i) + "*";
    return base::WriteDocumentText(folder / "SETTING" / "StudyData.dat", text);
}

// The keys of the study data file that are not among the big file's; none when the file
// cannot be read or lost any key of the big file.
inline std::optional<std::set<std::string>> KeysBeyondTheBigOnes(const std::filesystem::path& folder) {
    const auto text = base::ReadDocumentText(folder / "SETTING" / "StudyData.dat");
    if (!text) return std::nullopt;
    std::set<std::string> beyond;
    int big = 0;
    for (const std::string_view key : scores::DataEntries(*text)) {
        if (key.size() == 12 && key.starts_with("700000")) ++big;
        else beyond.emplace(key);
    }
    if (big != kBigStudyDataKeys) return std::nullopt;
    return beyond;
}

// Whether a temporary file of a save of "SETTING/<name>" stands in the folder now.
inline bool BeingWritten(const std::filesystem::path& folder, std::string_view name) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "SETTING", ec)) {
        const std::string file = entry.path().filename().string();
        if (file.size() > name.size() + 2 && file[0] == '.' && file.compare(1, name.size(), name) == 0 &&
            file.ends_with(".tmp"))
            return true;
    }
    return false;
}

}  // namespace qt_test
