// Full-text reading: the whole lesson read aloud from sentence 1, each sentence by the
// full-text read count, the page following; what happens after the last sentence is
// the ticked item of "朗读结束后". The reading state is the caption of AllReadLesson.
#include "app/controls/audio_timers.h"
#include "app/controls/course.h"
#include "app/controls/lesson_texts.h"
#include "app/main_form.h"
#include "app/notice_title.h"
#include "audio/audio.h"
#include "audio/menu_entries.h"
#include "audio/voice_windows.h"
#include "base/number.h"
#include "content/face.h"
#include "dictionary/word_panel_shown.h"
#include "fillin/face.h"
#include "layout/thumb_rule.h"
#include "modes/face.h"
#include "modes/mode_table.h"
#include "practice/translation_page_controls.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_key_sink_controls.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "ui/guarded.h"

namespace audio {
namespace {

constexpr std::string_view kReadingOff = "全文朗读", kReadingOn = "停止朗读";
constexpr std::string_view kPauseCaption = "暂停朗读", kContinueCaption = "继续朗读";
constexpr int kEndRestart = 1, kEndNextLesson = 2;       // items of ReadEnd (0 stops)
constexpr int kChineseSwitch = 2, kChineseSettings = 3;  // items of bjk
constexpr double kThumbMargin = 255;
constexpr std::string_view kChineseReadingNotice =
    "开启中文朗读后，请点击英文句子进行测试，系统会先读英文再读中文，如果不能朗读中文，"
    "请点击“中文朗读设置”-“下载中文语音引擎”。";

}  // namespace

// The caption is the only record of the reading state, so every change of it has to go through
// kReadingOn and kReadingOff; a caption worded otherwise would make a running reading count as
// stopped.
bool Inside::FullTextReading() const { return AudioMenusOf(m.form2).AllReadLesson.Caption() == kReadingOn; }

// Only the pause item's caption changes here; the player is left as it is. With the continue
// caption in place, the next PauseReadCom takes its resuming branch and puts the play loop back.
void Inside::HoldFullTextReading() {
    if (FullTextReading()) AudioMenusOf(m.form2).PauseReadLesson.SetCaption(std::string(kContinueCaption));
}

// A page top of 0 belongs to a thumb standing one scaled margin down, the same margin
// FullTextAutoScroll hands to ThumbTop. At a DpiRatio of 1.5 that is 255 * 1.5 = 382.5. Both pages
// and both thumbs move together.
void Inside::FullTextPageToTop() {
    const double top = kThumbMargin * m.DpiRatio;
    m.fullTextView.AllWordMainPicture.SetTop(0);
    m.translationPage.MainPicture.SetTop(0);
    m.fullTextView.AllWordMoveImage.SetTop(top);
    m.translationPage.MoveImage.SetTop(top);
}

// One menu item starts and stops, the caption deciding which. Both ways return to sentence 1 with
// no plays counted and the page at its top; only starting plays. The caption is switched before
// the sentence is shown and played, so whatever asks FullTextReading during those steps already
// gets the new state.
void Inside::AllReadCom() {
    ui::Menu& pause = AudioMenusOf(m.form2).PauseReadLesson;
    if (!FullTextReading()) {
        AudioMenusOf(m.form2).AllReadLesson.SetCaption(std::string(kReadingOn));
        pause.SetEnabled(true);
        m.CurrentSentence = 1;
        m.presenter.ShowCurrentSen();
        m.CurrentReadCount = 0;
        m.fillin.GetWord();
        PlayFromStart();  // whatever the read count
    } else {
        AudioMenusOf(m.form2).AllReadLesson.SetCaption(std::string(kReadingOff));
        // A reading stopped while paused would otherwise leave the continue caption behind, and
        // the first press in the next reading would resume instead of pausing.
        pause.SetCaption(std::string(kPauseCaption));
        pause.SetEnabled(false);
        VoicePause();
        // With the player paused, the watcher has no sentence end left to wait for, so it goes off
        // too.
        m.audioTimers.ReadTimer.SetEnabled(false);
        m.CurrentSentence = 1;
        m.presenter.ShowCurrentSen();
        m.CurrentReadCount = 0;
        m.fillin.GetWord();
        // SenLine may have gaps, so each element is tested before it is hidden.
        for (int i = 1; i <= m.AllSenCount; ++i)
            if (m.lessonTexts.SenLine.Exists(i)) m.lessonTexts.SenLine[i].SetVisible(false);
    }
    FullTextPageToTop();
    ui::Guarded([&] { m.fullTextKeySink.Combo2.SetFocus(); });
}

void Inside::PauseReadCom() {
    ui::Menu& pause = AudioMenusOf(m.form2).PauseReadLesson;
    // The caption again holds the state: the pause caption means the reading is running, and any
    // other text takes the resuming branch.
    if (pause.Caption() == kPauseCaption) {
        VoicePause();
        pause.SetCaption(std::string(kContinueCaption));
    } else {
        // The pause may have come from a tab change (the watcher was switched off) or between
        // two plays (the pending repeat was cancelled): continuing puts the loop back, so
        // the reading never plays on past the sentence's end.
        VoiceGetPosition();
        // The position has just been read afresh, so the choice rests on where the player stands
        // now. Before the sentence's end it plays on under the watcher; at or past the end the
        // play is already over, and only the wait for the next one is restarted.
        if (!HasPassed(GetCurrentPosition, m.StretchEnd) && !LessonPlayerAtEnd()) {
            VoicePlay();
            m.audioTimers.ReadTimer.SetEnabled(true);
            KeepEndMarkOnS2();
        } else if (ui::Timer* repeat = modes::Row(m.ModeIndex).repeatTimer(m)) {
            repeat->SetEnabled(true);
        }
        pause.SetCaption(std::string(kPauseCaption));
    }
    ui::Guarded([&] { m.fullTextKeySink.Combo2.SetFocus(); });
}

// Moves on only when the plays counted equal the read count exactly. In a lesson of 12 sentences
// with a count of 3, the third play of sentence 5 leads to sentence 6 with the count back at 0.
// After sentence 12 the ticked item of ReadEnd decides. The page is scrolled on every call, even
// when no reading is on.
void Inside::AllNextSen() {
    const int last = static_cast<int>(base::Val(m.course.SenCountLabel.Caption()));
    const double readCount = m.modes.AllReadCount;
    if (FullTextReading() && m.CurrentReadCount == readCount) {
        m.CurrentSentence += 1;
        if (m.CurrentSentence <= last) {
            m.presenter.ShowCurrentSen();
            m.CurrentReadCount = 0;
            m.fillin.GetWord();
            // With a read count of 0 the sentence is shown but not played.
            if (readCount > 0) PlayFromStart();
            dictionary::HideWordPanel(m);
        } else {
            // The step above went one past the lesson, 13 of 12, so it is taken back before the
            // end action; the closing test below also needs the sentence to equal the count.
            m.CurrentSentence = last;
            if (AudioMenusOf(m.form2).ReadEnd[kEndNextLesson].Checked()) {
                m.content.IntoNextLesson();
            } else if (AudioMenusOf(m.form2).ReadEnd[kEndRestart].Checked()) {
                m.reading.GoToFirstSentence();
                FullTextPageToTop();
            }
        }
    }
    // The end action may have entered another lesson: its own count decides.
    const int count = static_cast<int>(base::Val(m.course.SenCountLabel.Caption()));
    // Holds when the end action left the last sentence in place with its plays complete, as when
    // neither end item is ticked. The items then go back to idle.
    if (FullTextReading() && m.CurrentSentence == count && m.CurrentReadCount == m.modes.AllReadCount) {
        AudioMenusOf(m.form2).AllReadLesson.SetCaption(std::string(kReadingOff));
        AudioMenusOf(m.form2).PauseReadLesson.SetEnabled(false);
    }
    FullTextAutoScroll();
}

// Scrolls down only, and only when the current sentence's lower edge lies below the view; a
// sentence above the view is not brought back.
void Inside::FullTextAutoScroll() {
    const int offset = m.presenter.AllSenOffset;
    if (!m.fullTextWords.AllWordTextLabel.Exists(offset)) return;
    const ui::Label& current = m.fullTextWords.AllWordTextLabel[offset];
    const double view = m.fullTextView.AllWordTextPicture.Height();
    const double page = m.fullTextView.AllWordMainPicture.Height();
    double top = m.fullTextView.AllWordMainPicture.Top();
    if (current.Top() + top + current.Height() <= view) return;
    const double half = static_cast<double>(base::RoundHalfEven(view) / 2);
    // Page tops are zero or negative as the page moves up. With a view of 6000 and a page of
    // 15000, a top of 0 leaves 9000 hidden below, so the page moves half a view to -3000. At -7000
    // only 2000 is left, less than half a view, so the top becomes -9000 and the page's end meets
    // the view's.
    top = page - view + top >= half ? top - half : view - page;
    m.fullTextView.AllWordMainPicture.SetTop(top);
    const double r = m.DpiRatio;
    const double track = m.fullTextPage.AllWordDownCommand.Top() - m.fullTextPage.AllWordUpCommand.Top() -
                         m.fullTextView.AllWordMoveImage.Height() - kThumbMargin * r;
    // A page that fits its view has no thumb travel: the thumb stays.
    if (page > view && track > 0)
        m.fullTextView.AllWordMoveImage.SetTop(layout::ThumbTop(top, {page, view, 0, kThumbMargin * r, track}));
}

// The caption names what the next click will do, so it changes together with TM14. Other indices
// do nothing here.
void Inside::bjk_Click(int index) {
    if (index == kChineseSwitch) {
        ui::Menu& item = AudioMenusOf(m.form2).bjk[kChineseSwitch];
        if (TM14 == "0") {
            TM14 = "1";
            item.SetCaption("关闭中文朗读");
            if (!Form16.IsLoaded()) Form16.Load();
            m.env.Desktop().MsgBox(kChineseReadingNotice, ui::mb::Information, app::kTipTitle);
        } else {
            TM14 = "0";
            item.SetCaption("开启中文朗读");
        }
    } else if (index == kChineseSettings) {
        Form16.ShowCentred(&m);
    }
}

}  // namespace audio
