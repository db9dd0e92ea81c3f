#pragma once
// Reading and writing the current course's results file, with what the learner is told when
// it was not read whole or could not be written.
#include <string>
#include <string_view>

#include "base/stored_file.h"

namespace app {
class MainForm;
}

namespace dictation {

// The results file of the current course read within its bound; Missing when the course
// has none (or a title that names no file).
base::StoredDocument ReadCourseResults(const app::MainForm& m);
// The results file of the current course written whole; false (error set to the system's
// error number, or base's own reason) when it kept its old contents.
bool WriteCourseResults(const app::MainForm& m, std::string_view text, int* error = nullptr);
// The message for a results file that kept its old contents.
std::string UnsavedResultsNotice(const app::MainForm& m, int error);
// The message for a results file that was not read whole, naming it; empty for one read
// whole or missing.
std::string UnreadResultsNotice(const app::MainForm& m, const base::StoredDocument& reading);

// The results file, as `reading` found it, rewritten as `text`: a file there is none of is
// not made, and one not read whole is never written over. Empty when nothing was lost
// (written, or nothing to write); otherwise what to tell the learner, naming the file.
std::string RewriteCourseResults(const app::MainForm& m, const base::StoredDocument& reading, const std::string& text);

}  // namespace dictation
