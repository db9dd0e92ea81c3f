#pragma once
// A headless main window holding a small lesson in memory, as the lesson loader leaves
// it: records, plain English and Chinese per sentence, the full-text labels with their
// sentence-end labels, the strip and the word-label arrays grown to the longest sentence.
// Panel sizes are fixed so layout figures can be worked out by hand with the headless
// metric (9 pt: an ASCII character 90 twips wide, a CJK character 180, a line 225 high).
#include <string>
#include <vector>

#include "app/main_form.h"
#include "support/program_fixture.h"

namespace presenter_test {

// A word token as the sentence encoder writes it.
std::string Word(const std::string& surface, bool key = false);
// An English field of word and separator tokens: Field({Word("I"), " ", Word("like")}).
std::string Field(const std::vector<std::string>& tokens);
// A ten-field record.
std::string Record(const std::string& english, const std::string& chinese, const std::string& start,
                   const std::string& end, const std::string& note = "", const std::string& done = "");

class LessonOnScreen {
public:
    explicit LessonOnScreen(const std::vector<std::string>& records);

    // Shows the current sentence and returns the window.
    app::MainForm& Show(int f);
    void Advance(int ms) { fx_.env.Advance(ms); }

private:
    testing_support::ProgramFixture fx_{""};

public:
    app::MainForm& m;
};

}  // namespace presenter_test
