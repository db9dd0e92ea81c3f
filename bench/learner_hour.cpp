#include "learner_hour.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "modes/tab_strip.h"

namespace bench {
namespace {

constexpr int kStepIdleMs = 1'500;  // a step's handling; a playing video never rests
constexpr int kVideoPlayMs = 2'000;

// The demo's first course: three lessons of four sentences, as typed in word dictation
// (the words, each followed by a space; the punctuation comes by itself).
constexpr std::array<std::array<const char*, 4>, 3> kFirstCourse = {{
    {"Good morning how are you ", "I am fine thank you ", "My name is Anna ", "Nice to meet you "},
    {"Can I see the menu please ", "I would like a cup of tea ", "The soup is very good ", "Could we have the bill "},
    {"Excuse me where is the station ", "Go straight and turn left ", "It is near the park ",
     "Thank you for your help "},
}};
constexpr const char* kWrongWords = "Goud tha yuo ";

// The course tree at the left: its rows 18 pixels apart, from the first course's row; the
// first course open (its three lessons under it), then the second course, then the video
// course, opened once by its expander. A video course's lesson shows its video above the tree.
constexpr int kTreeRowPx = 18, kTreeTopPx = 120, kTreeTopUnderVideoPx = 275;
constexpr int kTreeLessonX = 105, kTreeExpanderX = 26;
constexpr int kVideoCourseRow = 5, kVideoLessonRow = 6;
// The full-text page: a word of the first sentence, its speaker, the first key word's
// speaker, and the next-lesson button.
// The window's maximise button stands this far from its right edge.
constexpr int kMaximiseFromRightPx = 59, kMaximiseTopPx = 12;
constexpr std::pair<int, int> kTextWord{346, 161}, kSentenceSpeaker{234, 158}, kWordSpeaker{231, 400},
    kNextLesson{747, 567};

constexpr int kFullText = 1, kTranslation = 2, kSentenceStudy = 3, kOrdering = 4, kRecall = 5, kWordInSentence = 6,
              kFillIn = 7;

void PauseMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

std::pair<int, int> TabCentre(int place) {
    constexpr double kTwipsPerPixel = 15;  // the benchmark's display runs at 96 dpi
    const modes::TabPlace* tab = modes::TabPlaceAt(place);
    return {int((tab->areaLeft + modes::kTabAreaWidth / 2) / kTwipsPerPixel),
            int((modes::kTabAreaTop + modes::kTabAreaHeight / 2) / kTwipsPerPixel)};
}

LearnerHour::LearnerHour(const RealProgram& program) : program_(program) {}

bool LearnerHour::Tab(int place) const {
    const auto [x, y] = TabCentre(place);
    const bool ok = program_.Click(x, y);
    program_.WaitUntilIdle(kStepIdleMs);
    return ok;
}

bool LearnerHour::OpenFirstCourseLesson(int lesson) {
    const int top = videoPaneShown_ ? kTreeTopUnderVideoPx : kTreeTopPx;
    const bool ok = program_.Click(kTreeLessonX, top + lesson * kTreeRowPx);
    videoPaneShown_ = false;
    lesson_ = lesson;
    program_.WaitUntilIdle(kStepIdleMs);
    return ok;
}

bool LearnerHour::OpenVideoCourseLesson() {
    const int top = videoPaneShown_ ? kTreeTopUnderVideoPx : kTreeTopPx;
    const bool ok = program_.Click(kTreeLessonX, top + kVideoLessonRow * kTreeRowPx);
    videoPaneShown_ = true;
    program_.WaitUntilIdle(kStepIdleMs);
    return ok;
}

bool LearnerHour::Hints() const { return program_.Keys({"F1", "F2", "F3", "F4", "F5"}, 60); }

// Word dictation on sentence `sentence` (0 to 3) of the open lesson, which stands there:
// the sentence typed right, then the next one wrong, with the hints.
bool LearnerHour::Dictation(int sentence) const {
    const auto& lesson = kFirstCourse[std::size_t(lesson_ - 1)];
    bool ok = Tab(modes::kDictationPlace) && program_.Type(lesson[std::size_t(sentence)]);
    program_.WaitUntilIdle(kStepIdleMs);
    ok = ok && program_.Keys({"Next"}) && program_.Type(kWrongWords) && Hints();
    program_.WaitUntilIdle(kStepIdleMs);
    return ok && program_.Keys({"Next", "Next"});
}

// Word fill-in: the words of a sentence typed into the blanks, right where they fit and wrong
// where they do not, with the hints.
bool LearnerHour::FillIn(int sentence) const {
    const auto& lesson = kFirstCourse[std::size_t(lesson_ - 1)];
    bool ok = Tab(kFillIn) && program_.Type(lesson[std::size_t(sentence)]) && Hints();
    program_.WaitUntilIdle(kStepIdleMs);
    ok = ok && program_.Type(kWrongWords) && program_.Keys({"Return", "Next", "Next"});
    program_.WaitUntilIdle(kStepIdleMs);
    return ok;
}

// Full text: a word of the text opens the word panel, the speakers read the sentence and
// the word.
bool LearnerHour::FullText() const {
    bool ok = Tab(kFullText) && program_.Click(kTextWord.first, kTextWord.second);
    program_.WaitUntilIdle(kStepIdleMs);
    ok = ok && program_.Click(kSentenceSpeaker.first, kSentenceSpeaker.second);
    program_.WaitUntilIdle(kStepIdleMs);
    ok = ok && program_.Click(kWordSpeaker.first, kWordSpeaker.second);
    program_.WaitUntilIdle(kStepIdleMs);
    return ok;
}

// The modes whose Page Down moves to the next sentence, with their replay and hint keys.
bool LearnerHour::OtherModes() const {
    bool ok = true;
    for (int place : {kSentenceStudy, kTranslation, kOrdering, kRecall, kWordInSentence}) {
        ok = ok && Tab(place) && program_.Keys({"Next", "F9", "Next"});
        if (place == kRecall) ok = ok && Hints();
        program_.WaitUntilIdle(kStepIdleMs);
    }
    return ok;
}

// The video tab of the video course's lesson, played a while.
bool LearnerHour::Video() const {
    const auto [x, y] = TabCentre(modes::kVideoPlace);
    const bool ok = program_.Click(x, y);
    PauseMs(kVideoPlayMs);
    return ok && program_.Keys({"Next"}) && Tab(kFullText);
}

// The window's own maximise button, which restores once the window is maximised.
bool LearnerHour::ClickMaximiseButton() const {
    const bool ok = program_.Click(program_.ClientSize().first - kMaximiseFromRightPx, kMaximiseTopPx);
    program_.WaitUntilIdle(kStepIdleMs);
    return ok;
}

bool LearnerHour::MaximiseAndRestore() const {
    return ClickMaximiseButton() && Tab(kSentenceStudy) && program_.Keys({"Next"}) && ClickMaximiseButton();
}

bool LearnerHour::FirstUses() {
    // The video course opened in the tree once, for the rounds to reach its lessons.
    bool ok = program_.Click(kTreeExpanderX, kTreeTopPx + kVideoCourseRow * kTreeRowPx);
    program_.WaitUntilIdle(kStepIdleMs);
    return ok && Round(0);
}

bool LearnerHour::Round(int round) {
    bool ok = OpenFirstCourseLesson(1 + round % 3) && Dictation(0) && FillIn(1) && FullText() && OtherModes();
    ok = ok && program_.Click(kNextLesson.first, kNextLesson.second);  // the next lesson of the course
    lesson_ = 1 + lesson_ % 3;
    program_.WaitUntilIdle(kStepIdleMs);
    ok = ok && OpenVideoCourseLesson() && Video() && FullText();
    return ok && MaximiseAndRestore();
}

Sample LearnerHour::Settled(int deadlineMs) const {
    program_.WaitUntilIdle(deadlineMs);
    return {program_.ResidentKb(), program_.Threads()};
}

Sample LearnerHour::AtRest(int restMs) const {
    PauseMs(restMs);
    return {program_.ResidentKb(), program_.Threads()};
}

std::map<std::string, int> LearnerHour::ThreadNames() const {
    std::map<std::string, int> names;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(program_.Pid()) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        ++names[name];
    }
    return names;
}

}  // namespace bench
