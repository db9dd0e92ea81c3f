#pragma once
// The document files the editing dialogs rewrite (lessons, course lists, results lists):
// read whole before each rewrite (a file read in part, or not at all, is never written
// over), written atomically, and a failed write told to the learner in a "提示" box while
// the old file stays as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/stored_file.h"

namespace app {
class MainForm;
}

namespace editing {

// The document at a program path ("\Book\...\3.dat") read within `bound`, the largest file
// of its kind (app/stored_file_bounds.h): one not read whole is never written over.
base::StoredDocument ReadStored(const app::MainForm& m, std::string_view programPath, std::uintmax_t bound);
// Tells the learner, in a "提示" box, that the file was not read whole and why, naming it;
// nothing for a file read whole or missing.
void TellNotReadWhole(app::MainForm& m, std::string_view programPath, const base::StoredDocument& reading);
// Saves the text as a document; false, the learner told and the old file kept, when it
// could not be written.
bool SaveStored(app::MainForm& m, std::string_view programPath, std::string_view text);

// One document of a rewrite that must happen whole: its program path, the text it gets
// and the text it holds now.
struct StoredChange {
    std::string_view programPath;
    std::string_view text, oldText;
};
// Both documents saved, or neither: each new file is written whole before either takes
// its place, and should the second still fail to take its place the first gets its old
// text back. False, the learner told, when the pair could not be saved.
bool SaveBothStored(app::MainForm& m, const StoredChange& first, const StoredChange& second);

// What a lesson text is refused with when the loader could not open it once written;
// nothing when it could.
std::optional<std::string> UnloadableLessonNotice(std::string_view lessonText);
// A lesson text saved only when the loader can open it again; else the learner told, the
// old file kept and false.
bool SaveLesson(app::MainForm& m, std::string_view programPath, std::string_view lessonText);

}  // namespace editing
