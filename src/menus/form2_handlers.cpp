// The Click handlers of the popup-menu window, bound by entry name and index.
//
// Choice groups follow one rule here: the click moves the tick to the item (in every
// array kept in step with it) and stores the item's value in its main-window variable;
// only where the owning subsystem does more with the choice is its procedure called
// afterwards. Toggles whose tick is the setting flip the tick here. Every command, and
// every toggle that changes a panel, is the owning subsystem's procedure.
#include <initializer_list>

#include "app/main_form.h"
#include "audio/playback_rules.h"
#include "menus/form2.h"
#include "menus/shared_lists.h"
#include "modes/mode_table.h"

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
    bindSpeeds(&PlaySpeedSet);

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
    for (MenuArray* subModes : {&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet}) {
        subModes->Click = [this](int i) {
            TickInEvery({&LookWriteModeSet, &PenWriteModeSet, &BackWriteModeSet}, i);
            WriteSubMode = i;
            WriteModeLoad();
        };
    }
    for (MenuArray* testModes : {&PenStudySet, &BackTestSet}) {
        testModes->Click = [this](int i) {
            m.WriteTestMode = ValueAt(SharedList::PracticeTest, i);
            TickInEvery({&PenStudySet, &BackTestSet}, i);
            m.dictation.ShowTestModeEntries();
        };
    }
    for (MenuArray* passMarks : {&WriteFraSet, &SetPass}) {
        passMarks->Click = [this](int i) {
            m.SetFraction = ValueAt(SharedList::PassMarks, i, m.SetFraction);
            TickInEvery({&WriteFraSet, &SetPass}, i);
        };
    }
    LookTip.Click = [this] { m.dictation.LookTip_Click(); };
    WriteSet6.Click = [this] { m.dictation.LookTip_Click(); };
    LookBackResults.Click = [this] { m.dictation.ShowResults(); };
    LookResults.Click = [this] { m.dictation.ShowResults(); };
    SenSetChinese.Click = [this] { m.dictation.SenSetChinese_Click(); };
    BackSetChinese.Click = [this] { m.dictation.BackSetChinese_Click(); };
    SetChineseText.Click = [this] { m.dictation.SetChineseText_Click(); };
    SetEnglishText.Click = [this] { m.dictation.SetEnglishText_Click(); };

    // --- Hints and word fill-in ---
    for (MenuArray* orders : {&CueOrderNum, &BackOrderNum}) {
        orders->Click = [this](int i) {
            m.CueOrderMode = ValueAt(SharedList::HintOrders, i, m.CueOrderMode);
            TickInEvery({&CueOrderNum, &BackOrderNum}, i);
            m.fillin.WriteCueOrder();
        };
    }
    WordCueMenuSet.Click = [this](int i) { m.fillin.WordCueMenuSet_Click(i); };
    OpenAutoCue.Click = [this] { m.fillin.OpenAutoCue_Click(); };
    SetTheWord.Click = [this](int i) { m.fillin.SetTheWord_Click(i); };
    GetChinese.Click = [this] { m.fillin.GetChinese_Click(); };
    Entry("WordToolColor").Click = [this] { m.fillin.WordToolColor_Click(); };
    WordLate.Click = [this] {
        FlipTick(WordLate);
        m.fillin.WordChineseSet();
    };
    Entry("WriteThisWord").Click = [this] { m.fillin.WriteThisWord_Click(); };
    Entry("ListToWrite").Click = [this] { m.fillin.ListToWrite_Click(); };
    ToRecordMode.Click = [this] { m.fillin.ToRecordMode_Click(); };
    RecordModeSet.Click = [this](int i) {
        RecordModeSet.TickOnly(i);
        m.WordAutoMode = i == 0;
    };
    WordReadNumSet.Click = [this](int i) {
        WordReadNumSet.TickOnly(i);
        m.WordReadCount = ValueAt(SharedList::ReadCounts, i + 1, m.WordReadCount);
    };
    WordIntTimeSet.Click = [this](int i) {
        WordIntTimeSet.TickOnly(i);
        m.RecordWordTimer().SetInterval(ValueAt(SharedList::Intervals, i, audio::kMinTimerIntervalMs));
    };
    // The tick is the setting.
    for (ui::Menu* toggle :
         {&BackReadWord, &WriteReadWord, &CueChinese, &CueFrist, &CueRead, &CuePron, &CueWord,
          &CurrentWordChinese, &CurrentWordFrist, &CurrentWordRead, &CurrentWordPron,
          &CurrentWordEnglish, &ReadWordSen}) {
        toggle->Click = [toggle] { FlipTick(*toggle); };
    }

    // --- Reading modes ---
    SenReadSet.Click = [this](int i) {
        SenReadSet.TickOnly(i);
        m.PlayMode = i;
    };
    LessonReturnSet.Click = [this](int i) {
        LessonReturnSet.TickOnly(i);
        m.MiniNextLesson = i;
    };
    Entry("MiniBack").Click = [this] { m.reading.MiniBack_Click(); };
    MiniNext.Click = [this] { m.reading.MiniNext_Click(); };
    Entry("MiniPlay").Click = [this] { m.reading.MiniPlay_Click(); };
    MiniPause.Click = [this] { m.reading.MiniPause_Click(); };
    MiniChinese.Click = [this] { m.reading.MiniChinese_Click(); };
    MiniExit.Click = [this](int) { m.reading.MiniClose(); };
    SenModeChinese.Click = [this] { m.reading.SenModeChinese_Click(); };
    Entry("CopySen").Click = [this] { m.reading.CopySen_Click(); };
    bms.Click = [this](int i) { m.reading.bms_Click(i); };
    PointSen.Click = [this] { m.reading.PointSen_Click(); };
    ShowIndex.Click = [this] { m.reading.ShowIndex_Click(); };
    SetSenColor.Click = [this] { m.reading.SetSenColor_Click(); };
    Entry("KeyWordColor").Click = [this] { m.reading.KeyWordColor_Click(); };

    // --- Audio commands ---
    SenRecSet.Click = [this](int i) {
        SenRecSet.TickOnly(i);
        m.RecordMode = i + 1;
    };
    ReadEnd.Click = [this](int i) {
        ReadEnd.TickOnly(i);
        m.TM10 = std::to_string(i);
    };
    bjk.Click = [this](int i) { m.audio.bjk_Click(i); };
    AllReadLesson.Click = [this] { m.audio.AllReadLesson_Click(); };
    PauseReadLesson.Click = [this] { m.audio.PauseReadLesson_Click(); };
    Entry("ReadThisWord").Click = [this] { m.audio.ReadThisWord_Click(); };

    // --- Course content ---
    SetKeySen.Click = [this] { m.content.SetKeySen_Click(); };
    AutoNextLesson.Click = [this] { m.content.AutoNextLesson_Click(); };
    htm.Click = [this](int i) { m.content.htm_Click(i); };
    CurrentNoteIndex.Click = [this](int i) {
        CurrentNoteIndex.TickOnly(i);
        m.NoteBookIndex = i + 1;
        m.content.CurrentNoteIndex_Click(i);
    };
    ToNote.Click = [this] { m.content.ToNote_Click(); };
    Entry("SetAllAnno").Click = [this] { m.content.SetAllAnno_Click(); };
    TwoSen.Click = [this](int i) { m.content.TwoSen_Click(i); };
    WordSetSen.Click = [this] { m.content.WordSetSen_Click(); };
    WordSetNote.Click = [this] { m.content.WordSetNote_Click(); };
    Entry("WordSetAll").Click = [this] { m.content.WordSetAll_Click(); };
    WordListSen.Click = [this] { m.content.WordListSen_Click(); };
    Entry("WordListNote").Click = [this] { m.content.WordListNote_Click(); };

    // --- Word dictionary ---
    WordDic.Click = [this](int i) {
        WordDic.TickOnly(i);
        m.DicIndex = i;
    };
    AddKeyWord.Click = [this] { m.dictionary.AddKeyWord_Click(); };
    CutThisWord.Click = [this] { m.dictionary.CutThisWord_Click(); };
    CutListWord.Click = [this] { m.dictionary.CutListWord_Click(); };
    EditSet.Click = [this](int i) { m.dictionary.EditSet_Click(i); };
    WebFindWord.Click = [this](int i) { m.dictionary.WebFindWord_Click(i); };
    Entry("SetKeyWord").Click = [this] { m.dictionary.SetKeyWord_Click(); };
    CloseWordList.Click = [this] { m.dictionary.CloseWordList_Click(); };
    ListAddWord.Click = [this] { m.dictionary.ListAddWord_Click(); };
    ListDelWord.Click = [this] { m.dictionary.ListDelWord_Click(); };
    LookWordFind.Click = [this] { m.dictionary.LookWordFind_Click(); };
    WebListWord.Click = [this](int i) { m.dictionary.WebListWord_Click(i); };

    // --- Translation, recall and ordering practice ---
    RSW.Click = [this](int i) {
        RSW.TickOnly(i);
        // Items: Chinese shown (point the English), English shown, both by ear.
        switch (i) {
            case 0: m.ClickMode = 2; m.practice.PointEnglish(); break;
            case 1: m.ClickMode = 1; m.practice.PointChinese(); break;
            case 2: m.ClickMode = 3; m.practice.PointEnglishChinese(); break;
        }
    };
    WordOrderTab.Click = [this](int i) { WordOrderTab.TickOnly(i); };
    WordPoint.Click = [this](int i) {
        WordPoint.TickOnly(i);
        m.WordStudyIndex = i;
        m.practice.ListMode();
    };
    OrderSetChinese.Click = [this] { m.practice.OrderSetChinese_Click(); };
    ClickSetChinese.Click = [this] { m.practice.ClickSetChinese_Click(); };

    // --- Video lessons ---
    AllScreen.Click = [this] { xxcc(); };
    VideoSetEnglish.Click = [this] { m.video.VideoSetEnglish_Click(); };
    VideoSetChinese.Click = [this] { m.video.VideoSetChinese_Click(); };

    // --- Fonts, tools, editing ---
    MiniSize.Click = [this](int i) { m.fonts.MiniSize_Click(i); };
    AllFontSize.Click = [this](int i) { m.fonts.AllFontSize_Click(i); };
    SenSize.Click = [this](int i) { m.fonts.SenSize_Click(i); };
    VideoSize.Click = [this](int i) { m.fonts.VideoSize_Click(i); };
    HelpTool.Click = [this](int i) { m.scores.HelpTool_Click(i); };
    ytg.Click = [this](int i) { m.editing.ytg_Click(i); };
    SenEdit.Click = [this](int i) { m.editing.SenEdit_Click(i); };

    // --- Page colours and cover colours ---
    BackColorSet.Click = [this](int i) {
        if (i <= 2) BackColorSet.TickOnly(i);  // item 4 "自定义" is a command
        BackColorSet_Click(i);
    };
    FaceColor.Click = [this](int i) { FaceColor_Click(i); };
}

void Form2::xxcc() { m.video.xxcc(); }
void Form2::AllScr() { m.video.AllScr(); }
void Form2::AllBar() { m.video.AllBar(); }
void Form2::SetRateMenu() { m.audio.SetRateMenu(); }
void Form2::ndm() { m.fonts.ndm(); }
void Form2::WriteModeLoad() { m.dictation.WriteModeLoad(); }

}  // namespace menus
