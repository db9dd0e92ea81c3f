#pragma once
// The document files the editing dialogs rewrite (lessons, course lists, results lists):
// read whole before each rewrite, written atomically, and a failed write told to the
// learner in a "提示" box while the old file stays as it was.
#include <string>
#include <string_view>

namespace app {
class MainForm;
}

namespace editing {

struct StoredText {
    enum State { Missing, Unreadable, Ready } state = Missing;
    std::string text;
};

// The plain text of the document at a program path ("\Book\...\3.dat").
StoredText ReadStored(const app::MainForm& m, std::string_view programPath);
// Saves the text as a document; false, the learner told and the old file kept, when it
// could not be written.
bool SaveStored(app::MainForm& m, std::string_view programPath, std::string_view text);

}  // namespace editing
