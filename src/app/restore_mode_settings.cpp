// Start-up steps 32 to 36 and free spelling's lines in step 29: the dictation settings,
// the study totals, the recording engine, the hint order and word-in-sentence study, put
// back after the first lesson was loaded without them.
#include <algorithm>

#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/spoken_text.h"
#include "app/main_form.h"
#include "app/shown_states.h"
#include "app/startup.h"
#include "audio/face.h"
#include "audio/menu_entries.h"
#include "audio/playback_rules.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/menu_entries.h"
#include "dictation/progress_row_place.h"
#include "dictation/spelling_check_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_position_controls.h"
#include "fillin/face.h"
#include "fillin/menu_entries.h"
#include "layout/face.h"
#include "menus/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/reading_elements.h"
#include "scores/face.h"
#include "scores/stat_counter_controls.h"
#include "ui/guarded.h"

namespace app {

namespace {

// Word-correct tips out of sight while the word is read after spelling, and reverse
// dictation's in-view place at start-up.
constexpr double kWriteWordTipParked = -380, kBackWordTipParked = -308, kBackWordTipInView = 505;
constexpr int kWordIntervalItems = 9;  // "无间隔" to "60秒"

// Ticks the items of both menus of one choice, unticking the others.
void TickBoth(menus::MenuArray& a, menus::MenuArray& b, int item) {
    a.TickOnly(item);
    b.TickOnly(item);
}

}  // namespace

// Free spelling's English and Chinese lines by their show flags, for the sentence shown.
void StartUp::ShowFreeSpellingLines() {
    if (m.presenter.WriteEnglishCheck == 0) {
        ShowPictureFile(m, m.spellingCheck.EnglishCheckImage, kCheckHidden);
        m.dictation.SetWriteSenEnglishLabel();
    } else {
        ShowPictureFile(m, m.spellingCheck.EnglishCheckImage, kCheckShown);
        const std::string& english = m.spokenText.SenEnglishTextLabel.Caption();
        m.spellingLines.WriteSenEnglishLabel.SetCaption(english);
        m.spellingLines.WriteSenEnglishLabel.SetFontName("Arial");
        m.spellingLines.RichTextBox2.SetText(english);
        m.spellingLines.RichTextBox2.SetFontName("Arial");
    }
    if (m.presenter.WriteChineseCheck == 0) {
        ShowPictureFile(m, m.spellingLines.ChineseCheckImage, kCheckHidden);
        m.spellingLines.WriteSenChineseLabel.SetCaption(m.readingElements.SenChineseCoverLabel().Caption());
        m.spellingLines.WriteSenChineseLabel.SetForeColor(m.readingElements.SenChineseCoverLabel().ForeColor());
    } else {
        ShowPictureFile(m, m.spellingLines.ChineseCheckImage, kCheckShown);
        ui::Guarded([&] {
            m.spellingLines.WriteSenChineseLabel.SetCaption(
                m.lessonTexts.ChineseTextLabel[m.CurrentSentence].Caption());
        });
        m.spellingLines.WriteSenChineseLabel.SetForeColor(ui::color::Black);
    }
}

// The menus and panels of practice or test mode, shared by word and reverse dictation.
void StartUp::ApplyTestMode() {
    fillin::FillInMenus& fillinMenus = fillin::FillInMenusOf(m.form2);
    dictation::DictationMenus& dictationMenus = dictation::DictationMenusOf(m.form2);
    const bool test = m.WriteTestMode == 1;
    TickBoth(dictationMenus.PenStudySet, dictationMenus.BackTestSet, test ? 1 : 0);
    if (test) {
        if (m.ModeIndex == modes::ModeWriteWord) m.dictationElements.TestProgressPicture().SetVisible(true);
    } else {
        m.dictationElements.TestProgressPicture().SetVisible(false);
    }
    // The lesson load showed the row by the menu's ticks before they were restored: the
    // reverse dictation panel's position shows wherever the row now does not.
    dictation::GiveWayToProgressRow(m);
    m.wordDictationPosition.WriteSenPosLabel.SetVisible(!test);
    m.layout.PlaceWriteRowLinks();
    for (ui::Menu* entry : dictationMenus.TestModeEntries()) entry->SetVisible(test);
    const bool passed = test && m.presenter.DictationPassMark == "1";
    m.dictationElements.WriteSenDonePicture().SetVisible(passed);
    m.dictationElements.BackSenDonePicture().SetVisible(passed);
    fillinMenus.OpenAutoCue.SetVisible(!test);
    fillinMenus.CueOption.SetVisible(!test && fillinMenus.OpenAutoCue.Caption() != "开启自动提示");
    dictationMenus.rvt.SetVisible(!test);
}

// Step 32.
void StartUp::RestoreTestMode() {
    Restore(41);
    ApplyTestMode();
}

// Step 33: the study totals, the dictation sub-mode and the course's lesson count.
void StartUp::RestoreClocksAndWriteMode() {
    Restore(73, 75);
    m.statCounters.StatSenReadsTotal.SetCaption(std::to_string(m.scores.SpokenNum));
    m.fillin.CueWordIndex = 1;
    m.dictation.SetWriteMode();
    CountCourseLessons();
}

// Step 34.
void StartUp::RestoreRecordMode() {
    Restore(49);
    TakeCurrentDictationWord();
    m.dictation.SetModeCommand();
    m.loaderTimers.SetFocusTimer.SetEnabled(true);
    if (m.ModeIndex == modes::ModeCurrentWord) m.loaderTimers.Timer11.SetEnabled(true);
}

// Step 35.
void StartUp::RestoreCueOrder() {
    Restore(61);
    m.fillin.WriteCueOrder();
    m.reading.AlignFirstSentenceIcons();
}

// Step 36.
void StartUp::RestoreWordStudy() {
    const double d = m.DpiRatio;
    fillin::FillInMenus& fillinMenus = fillin::FillInMenusOf(m.form2);
    dictation::DictationMenus& dictationMenus = dictation::DictationMenusOf(m.form2);
    audio::AudioMenus& audioMenus = audio::AudioMenusOf(m.form2);
    Restore(64);
    if (dictationMenus.WriteReadWord.Checked()) m.dictationElements.WriteWordRightTip().SetTop(kWriteWordTipParked * d);
    Restore(65);
    m.dictationElements.BackWordRightTip().SetTop(
        (dictationMenus.BackReadWord.Checked() ? kBackWordTipParked : kBackWordTipInView) * d);

    Restore(66);
    fillinMenus.RecordModeSet.TickOnly(m.fillin.WordAutoMode ? 0 : 1);
    if (!m.fillin.WordAutoMode) m.audio.LoadAudioRecorder();
    audioMenus.SenRecSet.TickOnly(m.menus.RecordMode == 1 ? 0 : 1);

    Restore(67);
    for (const auto& [item, entry] : fillinMenus.WordReadNumSet.Members()) entry->SetChecked(false);
    const auto& counts = audio::kWordReadCountValues;
    if (const auto at = std::find(counts.begin(), counts.end(), m.fillin.WordReadCount); at != counts.end())
        ui::Guarded([&] { fillinMenus.WordReadNumSet[int(at - counts.begin())].SetChecked(true); });

    Restore(68);
    const int interval = m.loaderTimers.RecordWordTimer().Interval();
    for (int item = 0; item < kWordIntervalItems; ++item) {
        if (audio::kIntervalItems[std::size_t(item)].code == interval)
            ui::Guarded([&] { fillinMenus.WordIntTimeSet[item].SetChecked(true); });
    }
}

}  // namespace app
