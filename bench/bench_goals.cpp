/*
 * Holds a fixed table that pairs a benchmark's function name with its goal in words, and looks a
 * goal up by that name. The reporter in bench_main.cpp asks for it after a run and prints the
 * answer under the figures. The goals are plain text for a reader: nothing here compares them with
 * a measured value, so a missed goal does not change the program's exit status. A renamed
 * benchmark needs its row renamed too, or it gets the fallback note.
 */
#include "bench_goals.h"

#include <utility>

namespace bench {
namespace {

// A benchmark added to tavrilo_bench gets its row here, in the order of the names.
constexpr std::pair<std::string_view, std::string_view> kGoals[] = {
    {"BM_BulkImport10000", "under 3 s (10,000 lines, 5,000 pairs)"},
    {"BM_BulkImport200", "under 1 s"},
    {"BM_ClearCourseResults", "under 2 s (100 lessons of 40 sentences)"},
    {"BM_DictionaryLookupIndexed", "at least 100 times faster than BM_DictionaryLookupLinear"},
    {"BM_DictionaryLookupLinear", "the baseline of BM_DictionaryLookupIndexed (no goal of its own)"},
    {"BM_DocumentMakeRtf1MB", "figure only (writing a 1 MB lesson)"},
    {"BM_DocumentReadRtf1MB", "at least 100 MB/s"},
    {"BM_FarSentenceFirstPlay", "first and later plays under 50 ms (sentence 1,999 of a two-hour MP3 after opening)"},
    {"BM_FullTextAdvance", "under 2 ms"},
    {"BM_FullTextFontChange1000", "under 100 ms"},
    {"BM_FullTextLayout1000", "under 50 ms"},
    {"BM_GbkToUtf8_1MB", "figure only (decoding a 1 MB GBK text)"},
    {"BM_GetWord", "under 0.5 ms"},
    {"BM_GrammarTutorialOpen", "under 20 ms"},
    {"BM_KeyToNextSentence", "under 2 ms"},
    {"BM_KeyWordToggle1000", "under 50 ms"},
    {"BM_LabelArrayLoad5000", "figure only (5,000 labels loaded and measured)"},
    {"BM_LessonLoad1000", "under 10 ms"},
    {"BM_LessonLoad5000", "at most 6 times BM_LessonLoad1000 in the same run"},
    {"BM_NextKeyWord1000", "under 5 ms"},
    {"BM_PointToRest1000", "under 30 ms"},
    {"BM_RealWindowSoak",
     "resident memory after start-up at most 110 MB, after the first uses at most 170 MB, at the end at most 200 MB "
     "and within 5 MB of half time; at rest at most 15 threads; 2,000 sentence changes grow it under 5 MB"},
    {"BM_RealWindowStartUpToFirstSentence", "median under 300 ms from exec to the first sentence on screen"},
    {"BM_SenStudyAdd100k", "under 1 ms"},
    {"BM_SentenceEndThreeWays",
     "c: abs median <= 0.5 ms, abs max <= 2 ms, no early stop; ratio_a_c >= 20; start median <= 10 ms, "
     "first start <= 50 ms"},
    {"BM_SentenceStopOvershoot", "figure only (the watcher alone, no end mark: median about 5 ms, max about 11 ms)"},
    {"BM_SetDatWithOneMegabyteOfStudyData", "figure only (the exit's three writes with 1 MB of study data)"},
    {"BM_ShowClickSet60", "under 1 ms"},
    {"BM_ShowCurrentSen", "under 2 ms"},
    {"BM_StartUpToFirstSentence", "under 200 ms (headless)"},
    {"BM_TabCycle", "under 20 ms for the cycle"},
    {"BM_VideoFollowLag", "lag median under 15 ms, lag max under 30 ms"},
    {"BM_VirtualTimerTicks", "figure only (1,000,000 ticks of a 10 ms timer)"},
    {"BM_VoicePlayStopOvershoot", "median and max within 0.5 ms of the end (the end mark)"},
    {"BM_VoiceTimingBatchShift1000", "under 500 ms"},
    {"BM_WindowRelayout1000", "under 50 ms each"},
    {"BM_WordDictationKeystroke", "under 1 ms"},
    {"BM_WordPanelOpen", "under 2 ms"},
};

}  // namespace

// Goes through the rows from the top and takes the first exact match, so the lookup does not
// depend on the order of the names. The name must come without arguments: both runs of
// BM_WindowRelayout1000, with maximise 1 and 0, find the one row "under 50 ms each", while a name
// with /maximise:1 after it would match none. The view returned points into a string literal and
// stays valid for the whole run.
std::string_view GoalOf(std::string_view name) {
    for (const auto& [benchmark, goal] : kGoals) {
        if (benchmark == name) return goal;
    }
    // An unlisted benchmark still runs and prints this note as its goal; it does not count as
    // failed.
    return "none listed yet (bench/bench_goals.cpp)";
}

}  // namespace bench
