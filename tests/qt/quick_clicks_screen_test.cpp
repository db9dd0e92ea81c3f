// Quick clicks through the X server, as a learner stepping through sentences gives them: every
// button of the study panels and dialogs that steps or toggles, clicked at one point a fifth of a
// second apart (inside the double-click time), steps or toggles once for each click. Qt tells
// the second press of each pair as a double-click; these controls have no double-click action,
// so it is a click of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "app/main_form.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "base/number.h"
#include "content/face.h"
#include "demo_window.h"
#include "dictation/face.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_step_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "editing/face.h"
#include "editing/voice_timing_form.h"
#include "fillin/fill_in_index_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/word_study_button_controls.h"
#include "modes/mode_index.h"
#include "modes/mode_table.h"
#include "practice/ordering_row_controls.h"
#include "practice/recall_step_controls.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/lesson_step_controls.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_step_controls.h"
#include "server_clicks.h"
#include "support/study_window.h"

namespace qt_test {
namespace quick_clicks_screen_test {

constexpr int kSentences = 12;    // of the lesson the steps walk
constexpr int kClickGapMs = 200;  // a quick learner's; the double-click time is 400 ms

using Figure = double (*)(app::MainForm&);

double Sentence(app::MainForm& m) { return m.CurrentSentence; }
double Lesson(app::MainForm& m) { return m.LessonIndex; }
double KeyWord(app::MainForm& m) { return base::Val(m.fillInIndex.CurrentWordIndex.Caption()); }
constexpr const char* kKeyWordsLesson = "照看宠物";
// The demo course's lessons, in its tree.
const char* const kLessonTitles[] = {"问候与介绍", "在餐厅", "问路"};

struct QuickClick {
    const char* name;
    int mode;
    int startSentence;  // reached before the clicks (the lesson case: the lesson opened)
    std::function<ui::Control&(app::MainForm&)> control;
    bool inVoiceTiming;  // a control of the voice timing dialog "语音制作", opened first
    Figure figure;       // what each click steps
    double step;         // per click; 0: a toggle between 0 and 1
    int clicks;
    const char* lesson = nullptr;  // a demo lesson with key words, opened in place of the generated one
};

void PrintTo(const QuickClick& c, std::ostream* os) { *os << c.name; }

using M = app::MainForm;
const QuickClick kQuickClicks[] = {
    // Sentence study.
    {"SentenceNext", modes::ModeSen, 4, [](M& m) -> ui::Control& { return m.sentenceSteps.SenNextCommand; }, false,
     Sentence, 1, 3},
    {"SentenceBack", modes::ModeSen, 8, [](M& m) -> ui::Control& { return m.sentenceSteps.SenBackCommand; }, false,
     Sentence, -1, 3},
    {"SentenceChineseCheck", modes::ModeSen, 4,
     [](M& m) -> ui::Control& { return m.sentenceChineseCheck.SenChineseCheckImage; }, false,
     [](M& m) { return double(m.presenter.SenChineseCheck); }, 0, 3},
    // Word dictation, free spelling, sentence recall, word ordering, reverse dictation.
    {"DictationNext", modes::ModeWriteWord, 4,
     [](M& m) -> ui::Control& { return m.wordDictationButtons.WriteCommand[2]; }, false, Sentence, 1, 3},
    {"DictationBack", modes::ModeWriteWord, 8,
     [](M& m) -> ui::Control& { return m.wordDictationButtons.WriteCommand[1]; }, false, Sentence, -1, 3},
    {"SpellingNext", modes::ModeWrite, 4, [](M& m) -> ui::Control& { return m.spellingSteps.WriteSenNextCommand; },
     false, Sentence, 1, 3},
    {"SpellingBack", modes::ModeWrite, 8, [](M& m) -> ui::Control& { return m.spellingSteps.WriteSenBackCommand; },
     false, Sentence, -1, 3},
    {"SpellingEnglishCheck", modes::ModeWrite, 4,
     [](M& m) -> ui::Control& { return m.spellingCheck.EnglishCheckImage; }, false,
     [](M& m) { return double(m.presenter.WriteEnglishCheck == 1); }, 0, 3},
    {"SpellingChineseCheck", modes::ModeWrite, 4,
     [](M& m) -> ui::Control& { return m.spellingLines.ChineseCheckImage; }, false,
     [](M& m) { return double(m.presenter.WriteChineseCheck != 0); }, 0, 3},
    {"RecallNext", modes::ModeClick, 4, [](M& m) -> ui::Control& { return m.recallSteps.WordNextCommand; }, false,
     Sentence, 1, 3},
    {"RecallBack", modes::ModeClick, 8, [](M& m) -> ui::Control& { return m.recallSteps.WordBackCommand; }, false,
     Sentence, -1, 3},
    {"OrderingNext", modes::ModeOrder, 4, [](M& m) -> ui::Control& { return m.orderingRow.OrderModeCommand[2]; }, false,
     Sentence, 1, 3},
    {"OrderingBack", modes::ModeOrder, 8, [](M& m) -> ui::Control& { return m.orderingRow.OrderModeCommand[1]; }, false,
     Sentence, -1, 3},
    {"ReverseNext", modes::ModeBack, 4, [](M& m) -> ui::Control& { return m.reverseRow.BackModeCommand[2]; }, false,
     Sentence, 1, 3},
    {"ReverseBack", modes::ModeBack, 8, [](M& m) -> ui::Control& { return m.reverseRow.BackModeCommand[1]; }, false,
     Sentence, -1, 3},
    // The full text's lessons (the demo course has three).
    {"LessonNext", modes::ModeAll, 1, [](M& m) -> ui::Control& { return m.lessonSteps.NextLessonCommand; }, false,
     Lesson, 1, 2},
    {"LessonBack", modes::ModeAll, 3, [](M& m) -> ui::Control& { return m.lessonSteps.BackLessonCommand; }, false,
     Lesson, -1, 2},
    // The key words of a lesson, in word fill-in and word-in-sentence study.
    {"FillInNextWord", modes::ModeCurrentWord, 1, [](M& m) -> ui::Control& { return m.keyWordButtons.Command1; }, false,
     KeyWord, 1, 2, kKeyWordsLesson},
    {"WordStudyNextWord", modes::ModeVoice, 1,
     [](M& m) -> ui::Control& { return m.wordStudyButtons.VoiceModeCommand[2]; }, false, KeyWord, 1, 2,
     kKeyWordsLesson},
    // The voice timing dialog "语音制作": its sentences and its times' steps of 0.1 s.
    {"VoiceTimingNext", modes::ModeSen, 4, [](M& m) -> ui::Control& { return m.editing.Form9().Command1; }, true,
     Sentence, 1, 3},
    {"VoiceTimingBack", modes::ModeSen, 8, [](M& m) -> ui::Control& { return m.editing.Form9().Command2; }, true,
     Sentence, -1, 3},
    {"VoiceTimingStartLater", modes::ModeSen, 4, [](M& m) -> ui::Control& { return m.editing.Form9().Command10; }, true,
     [](M& m) { return base::Val(m.editing.Form9().Text3.Text()); }, 0.1, 3},
    {"VoiceTimingStartEarlier", modes::ModeSen, 4, [](M& m) -> ui::Control& { return m.editing.Form9().Command11; },
     true, [](M& m) { return base::Val(m.editing.Form9().Text3.Text()); }, -0.1, 3},
    {"VoiceTimingEndLater", modes::ModeSen, 4, [](M& m) -> ui::Control& { return m.editing.Form9().Command12; }, true,
     [](M& m) { return base::Val(m.editing.Form9().Text4.Text()); }, 0.1, 3},
    {"VoiceTimingEndEarlier", modes::ModeSen, 4, [](M& m) -> ui::Control& { return m.editing.Form9().Command13; }, true,
     [](M& m) { return base::Val(m.editing.Form9().Text4.Text()); }, -0.1, 3},
};

class QuickClicks : public DrivenDemoWindow, public ::testing::WithParamInterface<QuickClick> {};

TEST_P(QuickClicks, EachClickAFifthOfASecondAfterTheLastStepsOnce) {
    ASSERT_TRUE(windowManagerStarted) << windowManager.Why();
    const QuickClick& c = GetParam();
    app::MainForm& m = session->Form();
    ASSERT_TRUE(PutTheStudyLesson(kSentences));
    m.content.LoadData();
    // A lesson opened as its node in the course tree opens it, so that the lesson steps start there.
    if (c.figure == Lesson && c.startSentence != 1) ASSERT_TRUE(OpenLessonTitled(kLessonTitles[c.startSentence - 1]));
    if (c.lesson) ASSERT_TRUE(OpenLessonTitled(c.lesson));
    if (const int code = modes::Row(c.mode).dictation.writeMode) m.dictation.WriteMode = code;
    ASSERT_NO_FATAL_FAILURE(Enter(c.mode));
    const bool stepsSentences = c.figure != Lesson && !c.lesson;
    if (stepsSentences)
        for (int s = 1; s < c.startSentence; ++s) m.reading.SenNextCommand_Click();
    m.audio.VoicePause();
    ASSERT_TRUE(SettleUntil([&] {
        return stepsSentences ? m.CurrentSentence == c.startSentence
                              : c.figure(m) == c.startSentence || c.figure != Lesson;
    }));

    qt::FormWindow* window = w;
    if (c.inVoiceTiming) {
        m.editing.Form9().Show(false, &m);
        window = env->Front().WindowOf(m.editing.Form9());
        ASSERT_NE(window, nullptr);
    }
    const ui::Control& target = c.control(m);
    ASSERT_TRUE(SettleUntil([&] {
        return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed() &&
               target.IsShown() && target.IsEffectivelyEnabled();
    })) << "the control is not there to click";
    AwaitModeFocus();
    Settle(100);  // drawn where the window has it

    const double before = c.figure(m);
    const double expected = c.step == 0 ? (c.clicks % 2 ? 1 - before : before) : before + c.step * c.clicks;
    ClicksSeen seen;
    ASSERT_TRUE(ClickThroughServer(MiddleOnScreen(*window, target), c.clicks, kClickGapMs));
    const auto reached = [&] { return std::abs(c.figure(m) - expected) < 1e-6; };
    const bool stepped = SettleUntil(reached);
    EXPECT_TRUE(stepped) << c.clicks << " clicks " << kClickGapMs << " ms apart went from " << before << " to "
                         << c.figure(m) << ", not " << expected << " (presses " << seen.presses << ", double-clicks "
                         << seen.doubles << " " << seen.lastDouble << ")";
    if (stepped) {
        Settle(500);  // no late step beyond
        EXPECT_NEAR(c.figure(m), expected, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(StepsAndToggles, QuickClicks, ::testing::ValuesIn(kQuickClicks),
                         [](const ::testing::TestParamInfo<QuickClick>& info) { return info.param.name; });

}  // namespace quick_clicks_screen_test
}  // namespace qt_test
