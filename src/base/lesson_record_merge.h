#pragma once
// One lesson record (English#Chinese#Start#End#Note#Done#[further fields]...) that the
// program and somebody else both changed since it was read: merged field by field, so that
// a note typed here and a sentence corrected outside both stand.
#include <optional>
#include <string>
#include <string_view>

#include "base/record_merge.h"

namespace base {

// Between the other side's note and this side's when both changed the note of one record:
// plain text that no record mark holds, so the record keeps its shape.
inline constexpr std::string_view kJoinedNotesSeparator = " / ";

// The record as both changed it, each record with its closing "*" as the merge of the
// lesson text cuts it. Every field that one side changed is taken from that side (the
// further fields after the sixth "#", a key-sentence mark among them, count as one); both
// changed the note: the other side's note, kJoinedNotesSeparator, this side's (a side that
// emptied the note adds nothing). Nothing when both changed another field differently, or
// the other side put another sentence there (IsOtherSentence): this side's change was made
// on a sentence that is no longer there. Nothing too when a record is not a lesson record
// closed by "*" with six "#", or the record as it was is not known.
std::optional<std::string> MergeLessonRecord(std::optional<std::string_view> base, std::string_view ours,
                                             std::string_view theirs);

// Whether `record` holds another sentence than `was`: its English and its Chinese both other.
bool IsOtherSentence(std::string_view was, std::string_view record);

// A lesson text as ours changed it, merged into the text on disk (MergeRecords with
// MergeLessonRecord); when that cannot be, why (write_failure.h): kErrorLessonReplaced when
// the text on disk holds sentences and none of those read, kErrorSentenceReplaced when a
// record ours changed holds another sentence there, kErrorChangedOnDisk otherwise.
struct LessonMerge {
    std::optional<std::string> text;
    int refusal = 0;
};
LessonMerge MergeLessonText(const MergeBase& base, std::string_view ours, std::string_view theirs);

}  // namespace base
