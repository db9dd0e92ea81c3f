// The last stretch of LoadData: every mode panel, menu and window part brought in line
// with the lesson in memory (also after a failed load, over the previous lesson), and
// playback stopped where there is nothing new to play.
#include "app/controls/audio_timers.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/loader_timers.h"
#include "app/controls/window_layout.h"
#include "app/main_form.h"
#include "audio/face.h"
#include "audio/media_time.h"
#include "base/number.h"
#include "content/catalogue.h"
#include "content/content.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "content/recording_rule.h"
#include "dictation/spelling_controls.h"
#include "dictionary/face.h"
#include "editing/menu_entries.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "layout/face.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "practice/face.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "video/face.h"
#include "video/floating_video_controls.h"
#include "video/video_bar_controls.h"
#include "video/video_timer_controls.h"

namespace content {

namespace {

constexpr std::string_view kHideNumbersCaption = "隐藏句子序号";

}  // namespace

void Inside::RefreshAfterLoading(bool lessonOpened) {
    const double r = m.DpiRatio;
    const bool playsOn = lessonOpened && m.AllSenCount > 0;

    // Where continuous playback of the lesson ends, in the player's unit.
    const auto engine = m.audio.BackupEngine() ? audio::PlayEngine::Backup : audio::PlayEngine::Default;
    m.LessonPlayStart = m.StretchStart.In(engine);
    const auto records = SplitRecords(m.LessonText);
    if (!records.empty()) {
        if (const auto end = EndField(records.back())) {
            m.LessonPlaySpan = audio::MediaTime::FromSeconds(base::Val(*end), engine) - m.StretchStart;
        }
    }

    // Translation practice covers the new rows; the spelling box is emptied.
    switch (m.ClickMode) {
        case 1: m.practice.PointChinese(); break;
        case 2: m.practice.PointEnglish(); break;
        case 3: m.practice.PointEnglishChinese(); break;
        default: break;
    }
    m.spelling.WriteText.SetText("");

    // Video mode plays on from the current sentence.
    if (m.ModeIndex == modes::ModeVideo && playsOn) {
        m.audioTimers.ReadTimer.SetEnabled(false);
        m.videoTimer.VideoTimer.SetEnabled(true);
        m.videoBar.VideoReadCommand.SetVisible(true);
        m.videoBar.VideoPauseCommand.SetVisible(false);
        m.audio.VoiceSetPosition();
        m.video.VideoReadCommand_Click();
    }

    // The video sentence strip, the practice word and its buttons, the full-text settings
    // icon, and the floating backup-engine video window near the right edge.
    m.layout.SetPos();
    m.fillin.GetWord();
    m.fillin.EnableWordCommand();
    m.layout.SetAllOptionPos();
    m.floatingVideo.Picture13.Move(m.Width() - m.floatingVideo.Picture13.Width() - 700 * r, 2175 * r);

    // Sentence numbers or speakers on the full-text page.
    if (reading::FullTextMenuOf(m.form2).ShowIndex.Enabled()) {
        const bool numbers = reading::FullTextMenuOf(m.form2).ShowIndex.Caption() == kHideNumbersCaption;
        for (int i = 1; i <= m.AllSenCount; ++i) {
            m.lessonTexts.SenNumLabel[i].SetVisible(numbers);
            m.lessonTexts.AllVoiceImage[i].SetVisible(!numbers);
        }
    }

    // Fill-in buttons, the notebook player, the menus that depend on the course, and the
    // title-bar link, which opens the more menu from the first lesson on.
    m.windowLayout.RegLabel.SetCaption("更多");
    m.fillin.SetCurrentNext();
    m.video.SetNoteVideo();
    const bool noteBook = IsNoteBook(m.CurrentBook);
    const std::string_view noteCaption = noteBook ? "将当前句从笔记本中删除" : "将当前句导入笔记本";
    ContentMenusOf(m.form2).ToNote.SetCaption(noteCaption);
    ContentMenusOf(m.form2).WordSetNote.SetCaption(noteCaption);
    ContentMenusOf(m.form2).SelectNote.SetEnabled(!noteBook);
    const bool customBook = IsCustomBook(m.CurrentBook);
    for (int i = 5; i <= 11; ++i) {
        if (editing::EditingMenusOf(m.form2).ytg.Exists(i))
            editing::EditingMenusOf(m.form2).ytg[i].SetVisible(customBook);
    }

    // The sentence arrays and word labels only grow: remember how far they reach.
    LastWordCount = std::max(LastWordCount, m.AllWordCount);
    LastSenCount = std::max(LastSenCount, m.AllSenCount);

    // One-shot timers: place the video player window; in word dictation, focus its input.
    m.loaderTimers.VideoPlaceTimer().Restart();
    if (m.ModeIndex == modes::ModeWriteWord) {
        m.loaderTimers.Timer18.Restart();
    }

    m.reading.AlignFirstSentenceIcons();

    // The word list; word-in-sentence study waits cued at its sentence with an empty copy box.
    m.dictionary.LoadWordList();
    m.practice.ListMode();
    if (m.ModeIndex == modes::ModeVoice) {
        m.fillInElements.RecordCopyText().SetText("");
        TryFocus(m.fillInElements.RecordCopyText());
        m.audio.CloseTimer();
        m.NoteReadSen = false;
        m.audio.VoicePause();
        m.loaderTimers.Timer19.Restart();
    }
    WordListHover = 0;

    // The video size of a maximised window, tree sizing, the option strip, the video
    // output and full-screen video again: the steps the video set-up timer runs too.
    m.modes.VideoSetupSteps();
    if (noteBook) m.video.SetNoteTreeView();
    m.loaderTimers.FullScreenTimer().Restart();
    if (!playsOn) StopPlayingOn();
}

// The lesson left behind when another could not be opened, or an empty lesson, waits for the
// learner: an automatic advance would otherwise try the same lesson again at the end of every
// pass, and tell the learner each time.
void Inside::StopPlayingOn() {
    m.audio.StopLessonPlayback();
    if (m.ModeIndex == modes::ModeVideo) m.video.VideoPauseCommand_Click();
}

}  // namespace content
