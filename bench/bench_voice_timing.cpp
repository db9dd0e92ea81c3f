// The voice-timing panel's batch shift over a 1,000-sentence lesson (every sentence shown,
// its times shifted, one save), and full-text reading's advance to the next sentence with
// the page's auto-scroll.
#include <benchmark/benchmark.h>

#include "app/controls/popup_buttons.h"
#include "app/main_form.h"
#include "audio/audio_elements.h"
#include "audio/face.h"
#include "bench_lesson.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "reading/face.h"
#include "study_lesson.h"

namespace bench_voice_timing {

// Both benchmarks generate their lesson at this size and check against it; the full-text one also
// uses it to spot the last sentence.
constexpr int kSentences = 1000;

void BM_VoiceTimingBatchShift1000(benchmark::State& state) {
    bench::StudyLesson lesson("voice-timing", bench::LessonOf(kSentences, false), kSentences + 10);
    app::MainForm& m = *lesson.form;
    // Once the state is skipped, the timed loop below runs no passes, so no return is needed here.
    if (m.AllSenCount != kSentences) state.SkipWithError("the lesson did not load");
    for (auto _ : state) {
        // Set on every pass, because the check after the click takes a return to sentence 1 as the
        // sign that the shift ran through.
        m.CurrentSentence = 1;
        m.popupButtons.Command12.Click(audio::AudioElements::kVoiceAdjustBatchCommand);
        if (m.CurrentSentence != 1) {
            state.SkipWithError("the shift did not end where it began");
            break;
        }
    }
}
BENCHMARK(BM_VoiceTimingBatchShift1000)->Unit(benchmark::kMillisecond);

void BM_FullTextAdvance(benchmark::State& state) {
    bench::StudyLesson lesson("full-text", bench::LessonOf(kSentences, false), kSentences + 10);
    app::MainForm& m = *lesson.form;
    if (m.AllSenCount != kSentences) state.SkipWithError("the lesson did not load");
    m.modes.TabImage_Click(modes::ModeAll);
    m.modes.AllReadCount = 1;
    m.audio.AllReadCom();
    for (auto _ : state) {
        // The last sentence has no next one, so before + 1 could not be reached from it. With the
        // timer paused, the command that began the reading is given twice, and the step is then
        // measured from wherever that leaves the lesson.
        if (m.CurrentSentence == kSentences) {
            state.PauseTiming();
            m.audio.AllReadCom();
            m.audio.AllReadCom();
            state.ResumeTiming();
        }
        // Read after the possible restart, so the check below covers exactly one step, such as 1
        // to 2.
        const int before = m.CurrentSentence;
        // Put back to 1 before each call, equal to the AllReadCount set above, so every pass asks
        // for the advance from the same read count.
        m.CurrentReadCount = 1;
        m.audio.AllNextSen();
        if (m.CurrentSentence != before + 1 || !lesson.Playing()) {
            state.SkipWithError("the next sentence is not shown and playing");
            break;
        }
    }
}
BENCHMARK(BM_FullTextAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace bench_voice_timing
