// The steps of the 26 delay timers, one handler for the whole array: a one-shot element
// stops itself before it acts, so it acts once per start.
#include "app/controls/loader_timers.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "content/catalogue.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "content/recording_rule.h"
#include "dictation/dictation_elements.h"
#include "dictation/face.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/reverse_dictation_row_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictionary/face.h"
#include "dictionary/word_list_speaker_controls.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/first_word_notice_controls.h"
#include "fillin/word_study_chinese_controls.h"
#include "layout/face.h"
#include "modes/delay_timers.h"
#include "modes/mode_index.h"
#include "modes/modes.h"
#include "modes/modes_elements.h"
#include "practice/face.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/face.h"
#include "scores/face.h"
#include "ui/guarded.h"
#include "video/face.h"
#include "video/menu_entries.h"
#include "video/video_form.h"

namespace modes {
namespace {

using M = app::MainControls;

}  // namespace

// LoadIfMissing hands back the element of the row, which is stopped before its interval is set, so
// no old start can fire between the two. The row's start flag is applied last. Row 20, for
// example, ends enabled at 1000 ms, while row 21 gets the same interval but stays stopped until it
// is started.
void Inside::LoadDelayTimers() {
    for (const DelayTimerRow& row : DelayTimerRows()) {
        ui::Timer& timer = m.loaderTimers.Timer25.LoadIfMissing(row.index);
        timer.SetEnabled(false);
        timer.SetInterval(row.intervalMs);
        timer.SetEnabled(row.runningAtLoad);
    }
}

// The index names the element that fired. An index outside the table or a NeverStarted row returns
// before the control is touched. After that come the one-shot stop, the check for a lesson being
// loaded and the step itself, in that order.
void Inside::Timer25_Timer(int index) {
    const DelayTimerRow* row = DelayTimer(index);
    if (!row || row->kind == DelayKind::NeverStarted) return;
    ui::Timer& timer = m.loaderTimers.Timer25[index];
    // This comes before the loading check, so a one-shot that fires during a lesson load is
    // dropped, not postponed. A repeating element stays enabled and its ticks are skipped until
    // the load is over. Stopping first also lets a step start its own element again without that
    // start being undone here.
    if (row->kind == DelayKind::OneShot) timer.SetEnabled(false);
    // The clocks count on; no other step acts on a lesson that is being loaded.
    if (LessonLoading() && index != modes::kStudyClockTimer && index != modes::kSpokenClockTimer) return;
    switch (index) {
        case modes::kWriteCueTimer: m.fillin.WriteCueMode(); break;
        case modes::kClickRestTimer: m.practice.ClickRestTimer_Timer(); break;
        case modes::kBackResetTimer: BackResetStep(); break;
        case modes::kBackShowTimer: {
            m.fillin.SetShowEnglish();
            const long cover = m.presenterElements.EnglishCoverColorLabel().BackColor();
            // A label that still has the cover colour behind it belongs to a covered word, and
            // black text makes it readable there. The loop ends at the first label that does not
            // exist, so a SenWordCount of 12 with labels up to 10 stops at i = 11.
            for (int i = 1; i <= m.presenter.SenWordCount && m.reverseDictationRow.BackLabel.Exists(i); ++i)
                if (m.reverseDictationRow.BackLabel[i].BackColor() == cover)
                    m.reverseDictationRow.BackLabel[i].SetForeColor(ui::color::Black);
            break;
        }
        case modes::kFirstNoticeTimer:
            for (ui::PictureBox* notice :
                 {&m.fillInElements.RecordFirstWordNotice(), &m.firstWordNotice.CurrentWordFirstNotice,
                  &m.modesElements.FirstSenNotice()})
                notice->SetVisible(false);
            break;
        case modes::kVideoPlaceTimer: m.video.SetVideoForm(); break;
        case modes::kWordSoundTimer: m.audio.WordSoundOpen(); break;
        case modes::kTipHideTimer:
            m.contentElements.BackToFirstTip().SetVisible(false);
            m.contentElements.NextLessonTip().SetVisible(false);
            break;
        case modes::kWriteNextSenTimer:
            ui::Guarded([&] { m.wordDictationButtons.WriteCommand[4].SetVisible(false); });
            // GoOn stands outside the guard, which covers the hiding of the button and nothing
            // else.
            GoOn();
            break;
        case modes::kWriteWordResetTimer:
            // The learner may have changed the mode in the 300 ms since the start, and the lookup
            // below belongs to word dictation.
            if (m.ModeIndex != ModeWriteWord) break;
            m.fillin.CueWordIndex = m.presenter.WriteWordIndex;
            // A sentence without blanks has no current blank to take.
            if (!m.content.IsSentenceWord(m.fillin.CueWordIndex)) break;
            // The order matters: the token is chosen first, GetTokenWord runs for it, and
            // TokenWord is copied last. Copied earlier, CurrentWord would keep the word of the
            // previous token.
            m.content.TokenIndex = m.fillin.CueWordIndex;
            m.content.GetTokenWord();
            m.dictionary.CurrentWord = m.content.TokenWord;
            break;
        case modes::kReadWordTimer: m.audio.ReadWord(); break;
        case modes::kRecordWordTimer: RecordWordStep(); break;
        case modes::kRecordSenTimer: m.audio.RepeatTimer_Timer(ModeVoice); break;
        case modes::kWordReadIconTimer: SetWordReadIcon("\\Bitmap\\Read_0.gif"); break;
        case modes::kWordHoverReadTimer:
            m.dictionary.WordInLesson();
            m.audio.ReadWord();
            SetWordReadIcon("\\Bitmap\\Read_1.gif");
            // The icon timer puts Read_0 back after its 150 ms, so Read_1 shows just briefly.
            // Without this start the icon would stay on Read_1.
            m.loaderTimers.WordReadIconTimer().SetEnabled(true);
            break;
        case modes::kPenNextRepeatTimer: m.dictation.WriteNextText(); break;
        case modes::kPenBackRepeatTimer: m.dictation.WriteBackText(); break;
        // Holding works in two stages: this one-shot waits 300 ms and then starts the repeater,
        // which acts every 30 ms. The first repeated step thus comes about 330 ms after the hold
        // began. The repeater does not stop itself, so whatever ends the hold has to stop it, and
        // the same goes for the pair below.
        case modes::kPenNextHoldTimer: m.loaderTimers.PenNextRepeatTimer().SetEnabled(true); break;
        case modes::kPenBackHoldTimer: m.loaderTimers.PenBackRepeatTimer().SetEnabled(true); break;
        case modes::kStudyClockTimer: m.scores.CountStudySecond(); break;
        case modes::kSpokenClockTimer: m.scores.SpokenClockTick(); break;
        case modes::kVideoSetupTimer: VideoSetupStep(); break;
        case modes::kFullScreenTimer: FullScreenStep(); break;
        default: break;
    }
}

// The remembered word, the covers, the two tips and the entry box are reset first. FindNextBack
// comes last, so that it looks for the next word in a sentence already back at its start.
void Inside::BackResetStep() {
    m.presenter.LastBack.clear();
    m.dictation.CoverByTokenRule();
    m.dictationElements.BackSenDoneTip().SetVisible(false);
    m.dictationElements.BackWordRightTip().SetVisible(false);
    m.resultsAndReverseInput.BackText.SetText("");
    m.dictation.FindNextBack();
}

// Word-in-sentence study: the word read WordReadCount times, then the sentence (and in
// automatic mode the word's meaning and the sentence's Chinese), or on to the next word.
void Inside::RecordWordStep() {
    // A reference to the counter kept in the audio subsystem, so the count lasts from one tick to
    // the next. With WordReadCount 3, the first two ticks read the word again and the third sets
    // the count back to 0 and goes on. With 1, the first tick goes on at once.
    int& reads = m.audio.PlayStateNum;
    reads += 1;
    if (reads < m.fillin.WordReadCount) {
        m.audio.ReadWord();
        return;
    }
    m.NoteReadSen = true;
    reads = 0;
    const bool readsSentence = m.modes.RecordReadCount > 0;  // "不朗读" not ticked
    if (readsSentence) {
        // Both flags are set before the click handler is called, so that it runs with them in
        // place; F9 in the voice mode sets the same pair.
        m.PickReadSen = true;
        m.reading.SenPlayCommand_Click();
        if (m.fillin.WordAutoMode) {
            m.fillInElements.RecordWordChineseLabel().SetForeColor(ui::color::Black);
            m.fillInElements.RecordWordChineseLabel().SetCaption(m.wordPanel.WordChineseTextLabel.Caption());
            m.wordStudyChinese.VoiceChineseTextLabel.SetVisible(true);
            m.fillInElements.RecordChineseCoverLabel().SetVisible(false);
        }
    } else if (m.fillin.WordAutoMode) {
        // With no sentence to read, automatic mode moves on at once. Outside automatic mode
        // nothing more happens, and the learner stays on the word.
        m.fillin.StepOnToNextWord();
    }
}

// The picture may be missing: the icon is then left empty and the step goes on.
void Inside::SetWordReadIcon(const char* picture) {
    // The list may hold fewer rows than when the timer was started, so a row without an icon is
    // passed over.
    const int row = m.practice.WordListRow;
    if (!m.wordListSpeakers.WordReadImage.Exists(row)) return;
    m.wordListSpeakers.WordReadImage[row].SetPicture(m.programFolder.Resolve(picture).string());
}

// Can be called directly as well as through its timer. The check for the backup engine is in
// VideoSetupStep, so a direct call does the set-up with either engine.
void Inside::VideoSetupSteps() {
    if (m.WindowsMode == "1") {
        content::Content& c = m.content;
        // A lesson without video always gets size 1; a video lesson takes over the size now in
        // use.
        c.VideoSizeIndex = content::IsVideoLesson(m.CurrentBook, m.LessonIndex) ? c.CurrentVideoSize : 1;
        if (m.ModeIndex != ModeMini) m.layout.MaxCommand_Click();
        m.video.EnableVideoSizeMenu();
    }
    if (!content::IsNoteBook(m.CurrentBook)) {
        m.video.SetBookTreeView();
    } else {
        m.video.SetNoteTreeView();
        if (m.WindowsMode == "1") m.layout.MaxCommand_Click();
    }
    m.layout.SetOptionPicture();
    m.video.SetMovieSize();
    // The menu caption holds the full-screen state: it offers to leave full screen while full
    // screen is on. The subtitles are laid out after AllScr, since their place depends on the
    // picture area.
    if (m.ModeIndex == ModeVideo && video::VideoMenusOf(m.form2).AllScreen.Caption() == "退出全屏") {
        m.video.AllScr();
        m.video.LayOutSubtitles();
    }
    // Set once more, so that the movie size has the last word after the full-screen branch.
    m.video.SetMovieSize();
}

void Inside::VideoSetupStep() {
    if (m.audio.BackupEngine()) return;
    VideoSetupSteps();
}

// By the time the 850 ms are over, the learner may have left the video mode or full screen, so
// both are checked again. The text in Text1 then tells whether the toolbar is hidden, which picks
// AllBar or AllScr. The subtitles follow in both cases.
void Inside::FullScreenStep() {
    if (m.audio.BackupEngine()) return;
    if (m.ModeIndex != ModeVideo || video::VideoMenusOf(m.form2).AllScreen.Caption() != "退出全屏") return;
    if (m.audio.videoForm.Text1.Text() == "显示工具栏") m.video.AllBar();
    else m.video.AllScr();
    m.video.LayOutSubtitles();
}

}  // namespace modes
