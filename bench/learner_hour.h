#pragma once
// What a learner does in an hour of study, compressed, on the real window of the demo folder
// at its first-start size: every mode tab, answers typed right and wrong in word dictation
// and fill-in, the hint keys F1 to F5, the word panel opened from a word of the text, the
// sentence's and the word's speakers, sentences changed, lessons changed within a course
// and between courses (the video course among them, its video played), the window
// maximised and restored. Places on the window are client pixels of that layout.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "real_window.h"

namespace bench {

// The centre of a study mode's tab, in client pixels.
std::pair<int, int> TabCentre(int place);

// Resident memory and threads of the program at one moment.
struct Sample {
    long residentKb = 0;
    int threads = 0;
};

class LearnerHour {
public:
    explicit LearnerHour(const RealProgram& program);

    // The first use of everything: every mode, the word panel, the speakers, the video.
    bool FirstUses();
    // One round of study: a lesson of the first course opened, each mode used as above,
    // the video course visited, the window maximised and restored. `round` picks the lesson.
    bool Round(int round);
    // The moment once the program has handled what it was sent.
    Sample Settled(int deadlineMs = 60'000) const;
    // The moment after `restMs` without input, as a learner's pause: what stays running.
    Sample AtRest(int restMs) const;
    // Each thread's name with how many threads carry it (what an engine left running).
    std::map<std::string, int> ThreadNames() const;

private:
    bool OpenFirstCourseLesson(int lesson);
    bool OpenVideoCourseLesson();
    bool Tab(int place) const;
    bool Hints() const;
    bool Dictation(int sentence) const;
    bool FillIn(int sentence) const;
    bool FullText() const;
    bool OtherModes() const;
    bool Video() const;
    bool ClickMaximiseButton() const;
    bool MaximiseAndRestore() const;

    const RealProgram& program_;
    bool videoPaneShown_ = false;  // the video course's lesson is open: the tree stands lower
    int lesson_ = 1;               // the first course's lesson open (1 to 3)
};

}  // namespace bench
