#pragma once
// How a change is carried into a file that changed on disk since the program last saw it
// (seen_files.h), apart so that what names a file's rule needs nothing of how it is carried out.

namespace base {

// How a change is carried into a file that changed on disk.
enum class MergeRule {
    Records,  // record by record (MergeRecords; a lesson record by field, MergeLessonRecord); nothing
              // written where both changed one record in ways that cannot stand together
    KeySet,   // a set of keys: what is on disk with this side's additions and removals
    Fields,   // a settings line: this side's changed fields over the fields on disk
};

}  // namespace base
