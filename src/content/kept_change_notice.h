#pragma once
// What the learner is told when a change of theirs could not go into the lesson file and was
// kept beside it: a change made outside the program on the same sentence that the file kept,
// or a file another party left cut, damaged or replaced by a link. What happened, where their
// change is and what to do with it.
#include <string>
#include <string_view>

namespace content {

// `programPath` names the lesson file ("Book\英语口语8000句\1.dat"), `keptName` the document
// beside it that holds the learner's lesson; with `pageShowsFile`, the page was just read
// again from the file.
std::string KeptChangeNotice(std::string_view programPath, std::string_view keptName, bool pageShowsFile);

// The file left unwritten for `error` (kErrorDamagedOnDisk, kErrorReplacedByLink), told as
// UnsavedFileNotice tells it, and where the learner's lesson is kept; the page still shows it.
std::string KeptUnwrittenNotice(std::string_view programPath, int error, std::string_view keptName);

}  // namespace content
