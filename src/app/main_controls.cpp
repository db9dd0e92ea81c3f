#include "app/main_controls.h"

#include "app/controls/audio_timers.h"
#include "app/controls/book_count.h"
#include "app/controls/checks.h"
#include "app/controls/course.h"
#include "app/controls/engine.h"
#include "app/controls/full_text_page.h"
#include "app/controls/full_text_words.h"
#include "app/controls/hint_box.h"
#include "app/controls/key_sinks.h"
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
#include "app/controls/spelling.h"
#include "app/controls/spoken_text.h"
#include "app/controls/tabs.h"
#include "app/controls/typing_rows.h"
#include "app/controls/video_bar.h"
#include "app/controls/video_outputs.h"
#include "app/controls/window_frame.h"
#include "app/controls/window_layout.h"
#include "app/controls/word_entry.h"
#include "app/controls/word_list_rows.h"
#include "app/controls/word_panel.h"
#include "app/controls/word_rows.h"
#include "content/authoring_controls.h"
#include "content/notebook_controls.h"
#include "dictation/dictation_bar_controls.h"
#include "dictation/hold_timer_controls.h"
#include "dictation/results_page_controls.h"
#include "dictation/test_progress_controls.h"
#include "dictionary/sentence_tip_controls.h"
#include "dictionary/word_list_controls.h"
#include "fillin/fill_in_controls.h"
#include "fillin/fill_in_index_controls.h"
#include "fillin/hint_row_controls.h"
#include "practice/practice_controls.h"
#include "reading/mini_strip_controls.h"
#include "scores/stat_counter_controls.h"
#include "scores/stat_page_controls.h"
#include "video/video_timer_controls.h"
#include "video/video_tool_controls.h"

namespace app {

// Members are made in declaration order: this is the window's creation order, which the
// walks over Controls(), the z-order and the settings rows keyed on names rely on.
struct MainControls::Groups {
    explicit Groups(MainControls& window)
        : records(window), lessonTexts(window), fullTextWords(window), wordRows(window), course(window), pages(window), navigation(window), videoBar(window), testProgress(window), spelling(window), loaderTimers(window), notebook(window), authoring(window), wordPanel(window), audioTimers(window), engine(window), videoOutputs(window), spokenText(window), popupButtons(window), sentenceChinese(window), modePanels(window), notes(window), typingRows(window), positions(window), wordEntry(window), sentenceTools(window), windowFrame(window), wordList(window), statCounters(window), tabs(window), keySinks(window), modeSwitch(window), hintBox(window), sentenceTip(window), fullTextPage(window), miniStrip(window), wordListRows(window), checks(window), bookCount(window), dictationBar(window), resultsPage(window), holdTimers(window), windowLayout(window), practicePanel(window), fillInIndex(window), videoTimer(window), videoTools(window), statPage(window), fillInButtons(window), hintRows(window) {}

    LessonRecordControls records;
    LessonTextControls lessonTexts;
    FullTextWordControls fullTextWords;
    WordRowControls wordRows;
    CourseControls course;
    PageControls pages;
    NavigationControls navigation;
    VideoBarControls videoBar;
    TestProgressControls testProgress;
    SpellingControls spelling;
    LoaderTimerControls loaderTimers;
    NotebookControls notebook;
    AuthoringControls authoring;
    WordPanelControls wordPanel;
    AudioTimerControls audioTimers;
    EngineControls engine;
    VideoOutputControls videoOutputs;
    SpokenTextControls spokenText;
    PopupButtonControls popupButtons;
    SentenceChineseControls sentenceChinese;
    ModePanelControls modePanels;
    NoteControls notes;
    TypingRowControls typingRows;
    SentencePositionControls positions;
    WordEntryControls wordEntry;
    SentenceToolControls sentenceTools;
    WindowFrameControls windowFrame;
    WordListControls wordList;
    StatCounterControls statCounters;
    TabControls tabs;
    KeySinkControls keySinks;
    ModeSwitchControls modeSwitch;
    HintBoxControls hintBox;
    SentenceTipControls sentenceTip;
    FullTextPageControls fullTextPage;
    MiniStripControls miniStrip;
    WordListRowControls wordListRows;
    CheckControls checks;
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
      course(groups_->course),
      pages(groups_->pages),
      navigation(groups_->navigation),
      videoBar(groups_->videoBar),
      testProgress(groups_->testProgress),
      spelling(groups_->spelling),
      loaderTimers(groups_->loaderTimers),
      notebook(groups_->notebook),
      authoring(groups_->authoring),
      wordPanel(groups_->wordPanel),
      audioTimers(groups_->audioTimers),
      engine(groups_->engine),
      videoOutputs(groups_->videoOutputs),
      spokenText(groups_->spokenText),
      popupButtons(groups_->popupButtons),
      sentenceChinese(groups_->sentenceChinese),
      modePanels(groups_->modePanels),
      notes(groups_->notes),
      typingRows(groups_->typingRows),
      positions(groups_->positions),
      wordEntry(groups_->wordEntry),
      sentenceTools(groups_->sentenceTools),
      windowFrame(groups_->windowFrame),
      wordList(groups_->wordList),
      statCounters(groups_->statCounters),
      tabs(groups_->tabs),
      keySinks(groups_->keySinks),
      modeSwitch(groups_->modeSwitch),
      hintBox(groups_->hintBox),
      sentenceTip(groups_->sentenceTip),
      fullTextPage(groups_->fullTextPage),
      miniStrip(groups_->miniStrip),
      wordListRows(groups_->wordListRows),
      checks(groups_->checks),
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
