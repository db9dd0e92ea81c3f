#pragma once
// What the editing dialogs stay bound to while the main window goes on: the lesson loaded
// when they opened, and for the split and phrase dialogs the sentence current then, with
// its record as it stood. Once any of these changed, their action is refused, so a dialog
// never writes into a lesson or sentence other than the one it shows.
#include <string>
#include <vector>

namespace app {
class MainForm;
}

namespace editing {

struct LessonBinding {
    std::string book;
    int lesson = 0;

    static LessonBinding Current(const app::MainForm& m);
    bool StillLoaded(const app::MainForm& m) const;
    // The book renamed `from` -> `to`: a binding to it follows it.
    void FollowRenamedBook(const std::string& from, const std::string& to);
};

struct SentenceBinding {
    LessonBinding lesson;
    int sentence = 0;
    std::string record;

    static SentenceBinding Current(const app::MainForm& m);
    bool StillCurrent(const app::MainForm& m) const;
    void FollowRenamedBook(const std::string& from, const std::string& to) { lesson.FollowRenamedBook(from, to); }
    // A note still in its box is stored before the dialog's edit is applied. A note is no
    // change of the sentence the dialog works on: when the bound record differs from the
    // current one in its note alone (stored now or when the box lost the focus), the edit
    // starts from the record with the note, so the rewrite keeps both.
    void TakePendingNote(app::MainForm& m);
};

// The lesson rewritten from its whole record list, record `sentence` standing replaced by
// `replacement`, then loaded again at that sentence. False, the learner told and nothing
// changed, when the file could not be written.
bool RewriteSentence(app::MainForm& m, int sentence, const std::vector<std::string>& replacement);

}  // namespace editing
