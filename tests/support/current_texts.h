#pragma once
// Whose texts the learner sees: after the lesson, the sentence or a name changed, every
// shown text of every window belongs to the lesson and sentence now current.
//
//   testing_support::CurrentTexts texts;
//   texts.Learn(m);                        // the lesson in memory, before and after each change
//   EXPECT_EQ(texts.Foreign(m), std::vector<std::string>{});
//
// A text is told by its marks: each word of a record (a run of four or more ASCII letters)
// and each run of two or more Chinese characters. A lesson made for the check gives every
// sentence marks of its own, so a mark names the one sentence it came from. A shown text
// with a mark of a record learned earlier but not in the current sentence belongs to
// another sentence (on the full-text page and the translation rows, which show the whole
// lesson: not in the current lesson). Lesson titles are learned from the course tree: a shown
// text holding a title learned earlier, other than the current lesson's, is an old name. The
// current mode's sentence counter reads "f / count".
#include <set>
#include <string>
#include <vector>

namespace app {
class MainForm;
}

namespace testing_support {

class CurrentTexts {
public:
    // The marks of every record of the lesson in memory and the title of its tree node.
    void Learn(const app::MainForm& m);

    // One line per shown text that belongs to no current thing, naming the control.
    std::vector<std::string> Foreign(app::MainForm& m) const;

private:
    std::set<std::string> marks_;
    std::set<std::string> titles_;
};

}  // namespace testing_support
