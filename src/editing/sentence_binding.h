#pragma once
// What the split and phrase dialogs stay bound to: the lesson and the sentence current when
// they opened, with its record as it stood then. Once any of these changed, their action
// is refused, so one sentence's texts never combine with another sentence's record.
#include <string>
#include <vector>

namespace app {
class MainForm;
}

namespace editing {

struct SentenceBinding {
    std::string book;
    int lesson = 0;
    int sentence = 0;
    std::string record;

    static SentenceBinding Current(const app::MainForm& m);
    bool StillCurrent(const app::MainForm& m) const;
};

// The lesson rewritten from its whole record list, record `sentence` standing replaced by
// `replacement`, then loaded again at that sentence. False, the learner told and nothing
// changed, when the file could not be written.
bool RewriteSentence(app::MainForm& m, int sentence, const std::vector<std::string>& replacement);

}  // namespace editing
