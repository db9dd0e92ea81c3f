/*
 * Compares texts of a lesson by whole records, without regard to their position. ChangedRecords
 * finds what is new in our text; LearnerChangesText turns those records into readable lines, and
 * CarriesChanges looks for the same records in a third text.
 */
#include "content/learner_changes.h"

#include <unordered_set>
#include <vector>

#include "content/lesson_record.h"

namespace content {
namespace {

std::vector<std::string_view> ChangedRecords(std::string_view read, std::string_view ours) {
    const std::vector<std::string_view> before = SplitRecords(read);
    const std::unordered_set<std::string_view> wasThere(before.begin(), before.end());
    std::vector<std::string_view> changed;
    // With A, B read and B, C, A ours, only C is returned. A deleted record leaves no trace, and
    // one altered character makes the whole record count as changed.
    for (const std::string_view record : SplitRecords(ours))
        if (!wasThere.contains(record)) changed.push_back(record);
    return changed;
}

}  // namespace

std::string LearnerChangesText(std::string_view read, std::string_view ours) {
    std::string text;
    for (const std::string_view record : ChangedRecords(read, ours)) {
        if (!text.empty()) text += "\n";
        text += PlainEnglish(SentenceEnglish(record));
        if (const auto chinese = ChineseField(record); chinese && !chinese->empty())
            text += "（" + std::string(*chinese) + "）";
        if (const auto note = AnnoField(record); note && !note->empty()) text += "注释：" + std::string(*note);
    }
    return text;
}

bool CarriesChanges(std::string_view read, std::string_view ours, std::string_view later) {
    const std::vector<std::string_view> records = SplitRecords(later);
    const std::unordered_set<std::string_view> there(records.begin(), records.end());
    // With no changed records, or deletions alone, the loop finds nothing to miss and the answer
    // is true.
    for (const std::string_view record : ChangedRecords(read, ours))
        if (!there.contains(record)) return false;
    return true;
}

}  // namespace content
