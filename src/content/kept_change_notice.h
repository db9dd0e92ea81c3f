#pragma once
// What the learner is told when a change of theirs could not go into the lesson file and was
// kept beside it: a change made outside the program on the same sentence that the file kept,
// a sentence or the whole lesson replaced outside, or a file another party removed, left cut,
// damaged or replaced by a link. What happened, where their change is and what to do with it;
// and, when it could be kept nowhere, their change itself, to be copied.
#include <string>
#include <string_view>
#include <vector>

namespace content {

// `programPath` names the lesson file ("Book\英语口语8000句\1.dat"), `keptName` the document
// beside it that holds the learner's lesson, `error` why the file did not take the change
// (kErrorChangedOnDisk, kErrorSentenceReplaced, kErrorLessonReplaced); with `pageShowsFile`,
// the page was just read again from the file.
std::string KeptChangeNotice(std::string_view programPath, int error, std::string_view keptName, bool pageShowsFile);

// The file left unwritten for `error` (kErrorRemovedOnDisk, kErrorDamagedOnDisk,
// kErrorReplacedByLink), told as UnsavedFileNotice tells it, and where the learner's lesson is
// kept; the page still shows it.
std::string KeptUnwrittenNotice(std::string_view programPath, int error, std::string_view keptName);

// The file did not take the change for `error`, and its document `keptName` could not be
// written either, for `keepError` (EACCES, ENOSPC, ...): both reasons, that the change stays
// in the program and is tried again, and `changes` (LearnerChangesText) to be copied.
std::string UnkeptChangeNotice(std::string_view programPath, int error, std::string_view keptName, int keepError,
                               std::string_view changes);

// A change told of by UnkeptChangeNotice, now kept in `keptName` beside its file.
std::string KeptLaterNotice(std::string_view programPath, std::string_view keptName);

// At the exit, the changes still kept nowhere, each with its file and why it could not be kept.
struct UnkeptAtExit {
    std::string programPath;
    int keepError = 0;
    std::string changes;
};
std::string UnkeptAtExitNotice(const std::vector<UnkeptAtExit>& unkept);

}  // namespace content
