#pragma once
// What the learner is told when a change of theirs met one made outside the program on the
// same sentence and the lesson file kept the other: what happened, where their change is
// and what to do with it.
#include <string>
#include <string_view>

namespace content {

// `programPath` names the lesson file ("Book\英语口语8000句\1.dat"), `keptName` the document
// beside it that holds the learner's lesson; with `pageShowsFile`, the page was just read
// again from the file.
std::string KeptChangeNotice(std::string_view programPath, std::string_view keptName, bool pageShowsFile);

}  // namespace content
