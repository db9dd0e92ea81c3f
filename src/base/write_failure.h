#pragma once
// The learner's message for a file the program could not save.
#include <string>
#include <string_view>

namespace base {

// Failures of the program's own, beside the system's error numbers.
inline constexpr int kErrorNotReadWhole = -2;   // the file was not read whole: writing would lose the rest
inline constexpr int kErrorOutsideFolder = -3;  // the path leads out of the program folder
inline constexpr int kErrorChangedOnDisk = -4;  // changed outside since it was read, and the change could not be merged
inline constexpr int kErrorDamagedOnDisk = -5;  // changed outside since it was read, and now does not read whole
inline constexpr int kErrorReplacedByLink = -6;  // a link put in its place outside since it was read
inline constexpr int kErrorRemovedOnDisk = -7;   // removed outside since it was read
inline constexpr int kErrorFolderAtName = -8;    // a folder stands at its name (put there outside)
// Changed outside since it was read so that a record this side changed holds another
// sentence now (its English and its Chinese both other), or no sentence read is left in it.
inline constexpr int kErrorSentenceReplaced = -9;
inline constexpr int kErrorLessonReplaced = -10;

// Names the file (a program path such as "Book\英语900句\2.dat"), says why in the
// learner's words for the usual faults of the disk (full, file too large, folder not
// writable) or the system's words for others, and that the file is as it was.
std::string UnsavedFileNotice(std::string_view programPath, int error);

// Why a file could not be saved, in the learner's words as above ("磁盘空间不足").
std::string WriteFailureReason(int error);

}  // namespace base
