#include "app/main_controls.h"

#include "app/controls/audio_timers.h"
#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/mode_panels.h"
#include "app/controls/popup_buttons.h"
#include "app/controls/sentence_measures.h"
#include "app/controls/spoken_text.h"
#include "app/controls/tabs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_rows.h"
#include "audio/ab_repeat_controls.h"
#include "audio/ab_tip_controls.h"
#include "audio/engine_controls.h"
#include "audio/voice_timing_box_controls.h"
#include "content/authoring_controls.h"
#include "content/note_caption_controls.h"
#include "content/note_popup_controls.h"
#include "content/notebook_controls.h"
#include "dictation/dictation_bar_controls.h"
#include "dictation/hold_timer_controls.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/results_page_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/reverse_position_controls.h"
#include "dictation/reverse_row_controls.h"
#include "dictation/sentence_score_controls.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/spelling_measure_controls.h"
#include "dictation/spelling_position_controls.h"
#include "dictation/spelling_row_controls.h"
#include "dictation/spelling_step_controls.h"
#include "dictation/test_progress_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictation/word_dictation_controls.h"
#include "dictation/word_dictation_position_controls.h"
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
#include "fillin/first_word_notice_controls.h"
#include "fillin/hint_box_controls.h"
#include "fillin/hint_box_frame_controls.h"
#include "fillin/hint_row_controls.h"
#include "fillin/key_word_button_controls.h"
#include "fillin/word_study_button_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "fillin/word_study_copy_controls.h"
#include "fillin/word_study_row_controls.h"
#include "practice/ordering_choice_controls.h"
#include "practice/ordering_position_controls.h"
#include "practice/ordering_row_controls.h"
#include "practice/ordering_slot_controls.h"
#include "practice/ordering_tip_controls.h"
#include "practice/practice_controls.h"
#include "practice/recall_button_controls.h"
#include "practice/recall_chinese_controls.h"
#include "practice/recall_position_controls.h"
#include "practice/recall_row_controls.h"
#include "practice/recall_start_controls.h"
#include "practice/recall_step_controls.h"
#include "practice/translation_key_sink_controls.h"
#include "practice/translation_page_controls.h"
#include "practice/translation_reset_controls.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/full_text_chinese_check_controls.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/lesson_step_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/sentence_chinese_check_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "reading/sentence_position_controls.h"
#include "reading/sentence_record_controls.h"
#include "reading/sentence_row_controls.h"
#include "reading/sentence_start_controls.h"
#include "reading/sentence_step_controls.h"
#include "scores/stat_counter_controls.h"
#include "scores/stat_page_controls.h"
#include "video/floating_video_controls.h"
#include "video/floating_video_surface_controls.h"
#include "video/subtitle_check_controls.h"
#include "video/video_back_controls.h"
#include "video/video_bar_controls.h"
#include "video/video_output_controls.h"
#include "video/video_timer_controls.h"
#include "video/video_tool_controls.h"

namespace app {

// Members are made in declaration order: this is the window's creation order, which the
// walks over Controls(), the z-order and the settings rows keyed on names rely on.
struct MainControls::Groups {
    explicit Groups(MainControls& window)
        : records(window), lessonTexts(window), fullTextWords(window), wordRows(window), wordStudyRow(window), recallRow(window), wordDictationRow(window), fillInRow(window), orderingSlots(window), reverseDictationRow(window), orderingChoices(window), course(window), translationPage(window), fullTextView(window), sentenceSteps(window), recallSteps(window), spellingSteps(window), wordDictationButtons(window), sentenceStart(window), spellingRow(window), reverseRow(window), orderingRow(window), wordStudyButtons(window), recallStart(window), lessonSteps(window), videoBar(window), floatingVideo(window), testProgress(window), spelling(window), loaderTimers(window), notebook(window), authoring(window), wordPanel(window), audioTimers(window), abRepeat(window), engine(window), videoOutputs(window), floatingVideoSurface(window), spokenText(window), popupButtons(window), noteCaptions(window), sentenceChinese(window), wordStudyChinese(window), miniChinese(window), wordDictationChinese(window), recallChinese(window), sentenceMeasures(window), modePanels(window), sentenceNote(window), notePopup(window), sentenceNoteRow(window), wordStudyCopy(window), spellingLines(window), sentencePosition(window), reversePosition(window), spellingPosition(window), recallPosition(window), wordDictationPosition(window), orderingPosition(window), sentenceScore(window), wordDictation(window), hintBoxFrame(window), fillInEntry(window), videoBack(window), sentenceRow(window), recallButtons(window), sentenceRecord(window), voiceTimingBoxes(window), orderingTip(window), windowFrame(window), wordList(window), statCounters(window), tabs(window), translationKeySink(window), fullTextKeySink(window), fullTextChineseCheck(window), translationReset(window), abTip(window), firstWordNotice(window), changeEngineTip(window), resultsAndReverseInput(window), keyWordButtons(window), hintBox(window), fillInHints(window), wordListSpeakers(window), sentenceTip(window), fullTextPage(window), miniStrip(window), spellingMeasure(window), wordListRows(window), senChineseCheck(window), spellingCheck(window), subtitleChecks(window), bookCount(window), dictationBar(window), resultsPage(window), holdTimers(window), windowLayout(window), practicePanel(window), fillInIndex(window), videoTimer(window), videoTools(window), statPage(window), fillInButtons(window), hintRows(window) {}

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
    TranslationPageControls translationPage;
    FullTextViewControls fullTextView;
    SentenceStepControls sentenceSteps;
    RecallStepControls recallSteps;
    SpellingStepControls spellingSteps;
    WordDictationButtonControls wordDictationButtons;
    SentenceStartControls sentenceStart;
    SpellingRowControls spellingRow;
    ReverseRowControls reverseRow;
    OrderingRowControls orderingRow;
    WordStudyButtonControls wordStudyButtons;
    RecallStartControls recallStart;
    LessonStepControls lessonSteps;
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
    WordStudyChineseControls wordStudyChinese;
    MiniChineseControls miniChinese;
    WordDictationChineseControls wordDictationChinese;
    RecallChineseControls recallChinese;
    SentenceMeasureControls sentenceMeasures;
    ModePanelControls modePanels;
    SentenceNoteControls sentenceNote;
    NotePopupControls notePopup;
    SentenceNoteRowControls sentenceNoteRow;
    WordStudyCopyControls wordStudyCopy;
    SpellingLineControls spellingLines;
    SentencePositionControls sentencePosition;
    ReversePositionControls reversePosition;
    SpellingPositionControls spellingPosition;
    RecallPositionControls recallPosition;
    WordDictationPositionControls wordDictationPosition;
    OrderingPositionControls orderingPosition;
    SentenceScoreControls sentenceScore;
    WordDictationControls wordDictation;
    HintBoxFrameControls hintBoxFrame;
    FillInEntryControls fillInEntry;
    VideoBackControls videoBack;
    SentenceRowControls sentenceRow;
    RecallButtonControls recallButtons;
    SentenceRecordControls sentenceRecord;
    VoiceTimingBoxControls voiceTimingBoxes;
    OrderingTipControls orderingTip;
    WindowFrameControls windowFrame;
    WordListControls wordList;
    StatCounterControls statCounters;
    TabControls tabs;
    TranslationKeySinkControls translationKeySink;
    FullTextKeySinkControls fullTextKeySink;
    FullTextChineseCheckControls fullTextChineseCheck;
    TranslationResetControls translationReset;
    ABTipControls abTip;
    FirstWordNoticeControls firstWordNotice;
    ChangeEngineTipControls changeEngineTip;
    ResultsAndReverseInputControls resultsAndReverseInput;
    KeyWordButtonControls keyWordButtons;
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
      translationPage(groups_->translationPage),
      fullTextView(groups_->fullTextView),
      sentenceSteps(groups_->sentenceSteps),
      recallSteps(groups_->recallSteps),
      spellingSteps(groups_->spellingSteps),
      wordDictationButtons(groups_->wordDictationButtons),
      sentenceStart(groups_->sentenceStart),
      spellingRow(groups_->spellingRow),
      reverseRow(groups_->reverseRow),
      orderingRow(groups_->orderingRow),
      wordStudyButtons(groups_->wordStudyButtons),
      recallStart(groups_->recallStart),
      lessonSteps(groups_->lessonSteps),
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
      wordStudyChinese(groups_->wordStudyChinese),
      miniChinese(groups_->miniChinese),
      wordDictationChinese(groups_->wordDictationChinese),
      recallChinese(groups_->recallChinese),
      sentenceMeasures(groups_->sentenceMeasures),
      modePanels(groups_->modePanels),
      sentenceNote(groups_->sentenceNote),
      notePopup(groups_->notePopup),
      sentenceNoteRow(groups_->sentenceNoteRow),
      wordStudyCopy(groups_->wordStudyCopy),
      spellingLines(groups_->spellingLines),
      sentencePosition(groups_->sentencePosition),
      reversePosition(groups_->reversePosition),
      spellingPosition(groups_->spellingPosition),
      recallPosition(groups_->recallPosition),
      wordDictationPosition(groups_->wordDictationPosition),
      orderingPosition(groups_->orderingPosition),
      sentenceScore(groups_->sentenceScore),
      wordDictation(groups_->wordDictation),
      hintBoxFrame(groups_->hintBoxFrame),
      fillInEntry(groups_->fillInEntry),
      videoBack(groups_->videoBack),
      sentenceRow(groups_->sentenceRow),
      recallButtons(groups_->recallButtons),
      sentenceRecord(groups_->sentenceRecord),
      voiceTimingBoxes(groups_->voiceTimingBoxes),
      orderingTip(groups_->orderingTip),
      windowFrame(groups_->windowFrame),
      wordList(groups_->wordList),
      statCounters(groups_->statCounters),
      tabs(groups_->tabs),
      translationKeySink(groups_->translationKeySink),
      fullTextKeySink(groups_->fullTextKeySink),
      fullTextChineseCheck(groups_->fullTextChineseCheck),
      translationReset(groups_->translationReset),
      abTip(groups_->abTip),
      firstWordNotice(groups_->firstWordNotice),
      changeEngineTip(groups_->changeEngineTip),
      resultsAndReverseInput(groups_->resultsAndReverseInput),
      keyWordButtons(groups_->keyWordButtons),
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
