#pragma once
// One lesson record (English#Chinese#Start#End#Note#Done#[further fields]...) that the
// program and somebody else both changed since it was read: merged field by field, so that
// a note typed here and a sentence corrected outside both stand.
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Between the other side's note and this side's when both changed the note of one record:
// plain text that no record mark holds, so the record keeps its shape.
inline constexpr std::string_view kJoinedNotesSeparator = " / ";

// The record as both changed it, each record with its closing "*" as the merge of the
// lesson text cuts it. Every field that one side changed is taken from that side (the
// further fields after the sixth "#", a key-sentence mark among them, count as one); both
// changed the note: the other side's note, kJoinedNotesSeparator, this side's (a side that
// emptied the note adds nothing). Nothing when both changed another field differently, or
// a record is not a lesson record closed by "*" with six "#", or the record as it was is not known.
std::optional<std::string> MergeLessonRecord(std::optional<std::string_view> base, std::string_view ours,
                                             std::string_view theirs);

}  // namespace base
