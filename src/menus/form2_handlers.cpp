// The popup-menu window's own Click handlers: its choice groups and tick toggles.
//
// Choice groups follow one rule here: the click moves the tick to the item (in every
// array kept in step with it) and stores the item's value in its main-window variable;
// only where the owning subsystem does more with the choice is its procedure called
// afterwards. Toggles whose tick is the setting flip the tick here. Every command, and
// every toggle that changes a panel, is a procedure of its subsystem, which binds the
// entry in its own BindHandlers.
#include <initializer_list>

#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "audio/playback_rules.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "dictation/face.h"
#include "dictation/menu_entries.h"
#include "dictionary/menu_entries.h"
#include "editing/editing.h"
#include "fillin/face.h"
#include "fillin/menu_entries.h"
#include "fonts/fonts.h"
#include "menus/face.h"
#include "menus/form2.h"
#include "menus/shared_lists.h"
#include "modes/mode_table.h"
#include "practice/menu_entries.h"
#include "practice/practice.h"
#include "reading/face.h"
#include "reading/mini_player_menu.h"
#include "reading/sentence_study_menu.h"
#include "scores/scores.h"
#include "video/face.h"

namespace menus {
namespace {

// One tick for a group of arrays that always carry the same choice.
void TickInEvery(std::initializer_list<MenuArray*> arrays, int index) {
    for (MenuArray* a : arrays) a->TickOnly(index);
}

void FlipTick(ui::Menu& item) { item.SetChecked(!item.Checked()); }

}  // namespace

void Form2::BindHandlers() {
    // --- Speeds: one speed for every mode, chosen in any mode's menu or the play buttons' ---
    auto bindSpeeds = [this](MenuArray* speeds) {
        speeds->Click = [this, speeds](int i) {
            PlaySpeed = ValueAt(SharedList::Speeds, i, kSpeedNormal);
            SetRateMenu();
            speeds->TickOnly(i);
        };
    };
    bindSpeeds(&audio.PlaySpeedSet);

    // --- Playback menus of each mode: the audio engine stores read counts and intervals ---
    for (const modes::ModeRow& mode : modes::Rows()) {
        const int modeIndex = mode.mode;
        if (MenuArray* counts = mode.readCountMenu(m)) {
            counts->Click = [this, counts, modeIndex](int i) {
                counts->TickOnly(i);
                m.audio.ReadCountMenu_Click(modeIndex, i);
            };
        }
        if (MenuArray* intervals = mode.intervalMenu(m)) {
            intervals->Click = [this, intervals, modeIndex](int i) {
                intervals->TickOnly(i);
                m.audio.IntervalMenu_Click(modeIndex, i);
            };
        }
        if (MenuArray* speeds = mode.speedMenu(m)) bindSpeeds(speeds);
    }

    // --- Dictation: sub-mode, practice or test, pass mark ---
    for (MenuArray* subModes :
         {&dictation.LookWriteModeSet, &dictation.PenWriteModeSet, &dictation.BackWriteModeSet}) {
        subModes->Click = [this](int i) {
            TickInEvery({&dictation.LookWriteModeSet, &dictation.PenWriteModeSet,
                         &dictation.BackWriteModeSet}, i);
            WriteSubMode = i;
            WriteModeLoad();
        };
    }
    for (MenuArray* testModes : {&dictation.PenStudySet, &dictation.BackTestSet}) {
        testModes->Click = [this](int i) {
            m.WriteTestMode = ValueAt(SharedList::PracticeTest, i);
            TickInEvery({&dictation.PenStudySet, &dictation.BackTestSet}, i);
            m.dictation.ShowTestModeEntries();
        };
    }
    for (MenuArray* passMarks : {&dictation.WriteFraSet, &dictation.SetPass}) {
        passMarks->Click = [this](int i) {
            m.menus.SetFraction = ValueAt(SharedList::PassMarks, i, m.menus.SetFraction);
            TickInEvery({&dictation.WriteFraSet, &dictation.SetPass}, i);
        };
    }

    // --- Hints and word fill-in ---
    for (MenuArray* orders : {&fillin.CueOrderNum, &fillin.BackOrderNum}) {
        orders->Click = [this](int i) {
            m.menus.CueOrderMode = ValueAt(SharedList::HintOrders, i, m.menus.CueOrderMode);
            TickInEvery({&fillin.CueOrderNum, &fillin.BackOrderNum}, i);
            m.fillin.WriteCueOrder();
        };
    }
    fillin.WordLate.Click = [this] {
        FlipTick(fillin.WordLate);
        m.fillin.WordChineseSet();
    };
    fillin.RecordModeSet.Click = [this](int i) {
        if (i == 1) m.audio.LoadAudioRecorder();  // manual mode: the learner records and compares
        fillin.RecordModeSet.TickOnly(i);
        m.fillin.WordAutoMode = i == 0;
    };
    fillin.WordReadNumSet.Click = [this](int i) {
        fillin.WordReadNumSet.TickOnly(i);
        m.fillin.WordReadCount = ValueAt(SharedList::ReadCounts, i + 1, m.fillin.WordReadCount);
    };
    fillin.WordIntTimeSet.Click = [this](int i) {
        fillin.WordIntTimeSet.TickOnly(i);
        m.loaderTimers.RecordWordTimer().SetInterval(ValueAt(SharedList::Intervals, i, audio::kMinTimerIntervalMs));
    };
    // The tick is the setting.
    for (ui::Menu* toggle :
         {&fillin.CueChinese, &fillin.CueFrist, &fillin.CueRead, &fillin.CuePron, &fillin.CueWord,
          &fillin.CurrentWordChinese, &fillin.CurrentWordFrist, &fillin.CurrentWordRead,
          &fillin.CurrentWordPron, &fillin.CurrentWordEnglish, &fillin.ReadWordSen}) {
        toggle->Click = [toggle] { FlipTick(*toggle); };
    }
    // Read after spelling: the tick, then where the word-correct banner stands.
    dictation.WriteReadWord.Click = [this] {
        FlipTick(dictation.WriteReadWord);
        m.dictation.WriteReadWord_Click();
    };
    dictation.BackReadWord.Click = [this] {
        FlipTick(dictation.BackReadWord);
        m.dictation.BackReadWord_Click();
    };

    // --- Reading modes ---
    sentenceStudy.SenReadSet.Click = [this](int i) {
        sentenceStudy.SenReadSet.TickOnly(i);
        m.reading.PlayMode = i;
    };
    miniPlayer.LessonReturnSet.Click = [this](int i) {
        miniPlayer.LessonReturnSet.TickOnly(i);
        m.MiniNextLesson = i;
    };

    // --- The end of full-text reading (the recording engine is the audio subsystem's) ---
    audio.ReadEnd.Click = [this](int i) {
        audio.ReadEnd.TickOnly(i);
        m.menus.TM10 = std::to_string(i);
    };

    // --- Course content ---
    content.CurrentNoteIndex.Click = [this](int i) {
        content.CurrentNoteIndex.TickOnly(i);
        m.NoteBookIndex = i + 1;
        m.content.CurrentNoteIndex_Click(i);
    };

    // --- Word dictionary ---
    dictionary.WordDic.Click = [this](int i) {
        dictionary.WordDic.TickOnly(i);
        m.menus.DicIndex = i;
    };

    // --- Translation, recall and ordering practice ---
    // Items: Chinese shown (point the English), English shown, both by ear.
    practice.RSW.Click = [this](int i) { m.practice.RSW_Click(i); };
    practice.WordOrderTab.Click = [this](int i) {
        m.practice.RestOrder();
        practice.WordOrderTab.TickOnly(i);
        m.practice.ShowClickSet();
    };
    practice.WordPoint.Click = [this](int i) { m.practice.WordPoint_Click(i); };

    // --- Page colours and cover colours ---
    BackColorSet.Click = [this](int i) { BackColorSet_Click(i); };
    FaceColor.Click = [this](int i) { FaceColor_Click(i); };
}

void Form2::ToggleFullScreen() { m.video.ToggleFullScreen(); }
void Form2::AllScr() { m.video.AllScr(); }
void Form2::AllBar() { m.video.AllBar(); }
void Form2::SetRateMenu() { m.audio.SetRateMenu(); }

void Form2::TickEverySpeedMenu(int item) {
    PlaySpeed = ValueAt(SharedList::Speeds, item, kSpeedNormal);
    audio.PlaySpeedSet.TickOnly(item);
    for (const modes::ModeRow& mode : modes::Rows())
        if (MenuArray* speeds = mode.speedMenu(m)) speeds->TickOnly(item);
}
void Form2::FitSentencePanelLabels() { m.fonts.FitSentencePanelLabels(); }
void Form2::WriteModeLoad() { m.dictation.WriteModeLoad(); }

}  // namespace menus
