#include "app/main_controls.h"

#include "app/controls/audio_timers.h"
#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/mode_switch.h"
#include "app/controls/navigation.h"
#include "app/controls/notes.h"
#include "app/controls/pages.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/sentence_chinese.h"
#include "app/controls/sentence_positions.h"
#include "app/controls/sentence_tools.h"
#include "app/controls/spoken_text.h"
#include "app/controls/tabs.h"
#include "app/controls/typing_rows.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "audio/ab_repeat_controls.h"
#include "audio/engine_controls.h"
#include "content/authoring_controls.h"
#include "content/note_caption_controls.h"
#include "content/notebook_controls.h"
#include "dictation/dictation_bar_controls.h"
#include "dictation/hold_timer_controls.h"
#include "dictation/results_page_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/test_progress_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_row_controls.h"
#include "dictionary/sentence_tip_controls.h"
#include "dictionary/word_list_controls.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_list_speaker_controls.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/fill_in_controls.h"
#include "fillin/fill_in_entry_controls.h"
#include "fillin/fill_in_hint_controls.h"
#include "fillin/fill_in_index_controls.h"
#include "fillin/fill_in_row_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/hint_row_controls.h"
#include "fillin/word_study_row_controls.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/practice_controls.h"
#include "practice/recall_row_controls.h"
#include "practice/translation_key_sink_controls.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/sentence_chinese_check_controls.h"
#include "scores/stat_counter_controls.h"
#include "scores/stat_page_controls.h"
#include "video/floating_video_controls.h"
#include "video/floating_video_surface_controls.h"
#include "video/subtitle_check_controls.h"
#include "video/video_bar_controls.h"
#include "video/video_output_controls.h"
#include "video/video_timer_controls.h"
#include "video/video_tool_controls.h"

namespace app {

// Members are made in declaration order: this is the window's creation order, which the
// walks over Controls(), the z-order and the settings rows keyed on names rely on.
struct MainControls::Groups {
    explicit Groups(MainControls& window)
        : records(window), lessonTexts(window), fullTextWords(window), wordRows(window), wordStudyRow(window), recallRow(window), wordDictationRow(window), fillInRow(window), orderingSlots(window), reverseDictationRow(window), orderingChoices(window), course(window), pages(window), navigation(window), videoBar(window), floatingVideo(window), testProgress(window), spelling(window), loaderTimers(window), notebook(window), authoring(window), wordPanel(window), audioTimers(window), abRepeat(window), engine(window), videoOutputs(window), floatingVideoSurface(window), spokenText(window), popupButtons(window), noteCaptions(window), sentenceChinese(window), modePanels(window), notes(window), typingRows(window), positions(window), sentenceScore(window), wordDictation(window), hintBoxFrame(window), fillInEntry(window), sentenceTools(window), windowFrame(window), wordList(window), statCounters(window), tabs(window), translationKeySink(window), fullTextKeySink(window), modeSwitch(window), hintBox(window), fillInHints(window), wordListSpeakers(window), sentenceTip(window), fullTextPage(window), miniStrip(window), spellingMeasure(window), wordListRows(window), senChineseCheck(window), spellingCheck(window), subtitleChecks(window), bookCount(window), dictationBar(window), resultsPage(window), holdTimers(window), windowLayout(window), practicePanel(window), fillInIndex(window), videoTimer(window), videoTools(window), statPage(window), fillInButtons(window), hintRows(window) {}

    LessonRecordControls records;
    LessonTextControls lessonTexts;
    FullTextWordControls fullTextWords;
    WordRowControls wordRows;
    WordStudyRowControls wordStudyRow;
    RecallRowControls recallRow;
    WordDictationRowControls wordDictationRow;
    FillInRowControls fillInRow;
    OrderingSlotControls orderingSlots;
    ReverseDictationRowControls reverseDictationRow;
    OrderingChoiceControls orderingChoices;
    CourseControls course;
    PageControls pages;
    NavigationControls navigation;
    VideoBarControls videoBar;
    FloatingVideoControls floatingVideo;
    TestProgressControls testProgress;
    SpellingControls spelling;
    LoaderTimerControls loaderTimers;
    NotebookControls notebook;
    AuthoringControls authoring;
    WordPanelControls wordPanel;
    AudioTimerControls audioTimers;
    ABRepeatControls abRepeat;
    EngineControls engine;
    VideoOutputControls videoOutputs;
    FloatingVideoSurfaceControls floatingVideoSurface;
    SpokenTextControls spokenText;
    PopupButtonControls popupButtons;
    NoteCaptionControls noteCaptions;
    SentenceChineseControls sentenceChinese;
    ModePanelControls modePanels;
    NoteControls notes;
    TypingRowControls typingRows;
    SentencePositionControls positions;
    SentenceScoreControls sentenceScore;
    WordDictationControls wordDictation;
    HintBoxFrameControls hintBoxFrame;
    FillInEntryControls fillInEntry;
    SentenceToolControls sentenceTools;
    WindowFrameControls windowFrame;
    WordListControls wordList;
    StatCounterControls statCounters;
    TabControls tabs;
    TranslationKeySinkControls translationKeySink;
    FullTextKeySinkControls fullTextKeySink;
    ModeSwitchControls modeSwitch;
    HintBoxControls hintBox;
    FillInHintControls fillInHints;
    WordListSpeakerControls wordListSpeakers;
    SentenceTipControls sentenceTip;
    FullTextPageControls fullTextPage;
    MiniStripControls miniStrip;
    SpellingMeasureControls spellingMeasure;
    WordListRowControls wordListRows;
    SentenceChineseCheckControls senChineseCheck;
    SpellingCheckControls spellingCheck;
    SubtitleCheckControls subtitleChecks;
    BookCountControls bookCount;
    DictationBarControls dictationBar;
    ResultsPageControls resultsPage;
    HoldTimerControls holdTimers;
    WindowLayoutControls windowLayout;
    PracticeControls practicePanel;
    FillInIndexControls fillInIndex;
    VideoTimerControls videoTimer;
    VideoToolControls videoTools;
    StatPageControls statPage;
    FillInControls fillInButtons;
    HintRowControls hintRows;
};

MainControls::MainControls(ui::Environment& env)
    : ui::Form(env, "MainForm"),
      groups_(std::make_unique<Groups>(*this)),
      records(groups_->records),
      lessonTexts(groups_->lessonTexts),
      fullTextWords(groups_->fullTextWords),
      wordRows(groups_->wordRows),
      wordStudyRow(groups_->wordStudyRow),
      recallRow(groups_->recallRow),
      wordDictationRow(groups_->wordDictationRow),
      fillInRow(groups_->fillInRow),
      orderingSlots(groups_->orderingSlots),
      reverseDictationRow(groups_->reverseDictationRow),
      orderingChoices(groups_->orderingChoices),
      course(groups_->course),
      pages(groups_->pages),
      navigation(groups_->navigation),
      videoBar(groups_->videoBar),
      floatingVideo(groups_->floatingVideo),
      testProgress(groups_->testProgress),
      spelling(groups_->spelling),
      loaderTimers(groups_->loaderTimers),
      notebook(groups_->notebook),
      authoring(groups_->authoring),
      wordPanel(groups_->wordPanel),
      audioTimers(groups_->audioTimers),
      abRepeat(groups_->abRepeat),
      engine(groups_->engine),
      videoOutputs(groups_->videoOutputs),
      floatingVideoSurface(groups_->floatingVideoSurface),
      spokenText(groups_->spokenText),
      popupButtons(groups_->popupButtons),
      noteCaptions(groups_->noteCaptions),
      sentenceChinese(groups_->sentenceChinese),
      modePanels(groups_->modePanels),
      notes(groups_->notes),
      typingRows(groups_->typingRows),
      positions(groups_->positions),
      sentenceScore(groups_->sentenceScore),
      wordDictation(groups_->wordDictation),
      hintBoxFrame(groups_->hintBoxFrame),
      fillInEntry(groups_->fillInEntry),
      sentenceTools(groups_->sentenceTools),
      windowFrame(groups_->windowFrame),
      wordList(groups_->wordList),
      statCounters(groups_->statCounters),
      tabs(groups_->tabs),
      translationKeySink(groups_->translationKeySink),
      fullTextKeySink(groups_->fullTextKeySink),
      modeSwitch(groups_->modeSwitch),
      hintBox(groups_->hintBox),
      fillInHints(groups_->fillInHints),
      wordListSpeakers(groups_->wordListSpeakers),
      sentenceTip(groups_->sentenceTip),
      fullTextPage(groups_->fullTextPage),
      miniStrip(groups_->miniStrip),
      spellingMeasure(groups_->spellingMeasure),
      wordListRows(groups_->wordListRows),
      senChineseCheck(groups_->senChineseCheck),
      spellingCheck(groups_->spellingCheck),
      subtitleChecks(groups_->subtitleChecks),
      bookCount(groups_->bookCount),
      dictationBar(groups_->dictationBar),
      resultsPage(groups_->resultsPage),
      holdTimers(groups_->holdTimers),
      windowLayout(groups_->windowLayout),
      practicePanel(groups_->practicePanel),
      fillInIndex(groups_->fillInIndex),
      videoTimer(groups_->videoTimer),
      videoTools(groups_->videoTools),
      statPage(groups_->statPage),
      fillInButtons(groups_->fillInButtons),
      hintRows(groups_->hintRows) {}

MainControls::~MainControls() = default;

}  // namespace app
