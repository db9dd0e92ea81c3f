// Full-text reading on the virtual clock: the sentences heard under each end action, stop,
// pause and continue (also after a tab change and between two plays), the page's
// auto-scroll and the Chinese-reading switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/controls/audio_timers.h"
#include "audio/audio.h"
#include "audio/menu_entries.h"
#include "audio/voice_windows.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "support/study_window.h"

namespace audio {
namespace full_text_reading_test {

using testing_support::StudyWindow;

class FullTextReading : public ::testing::Test {
protected:
    explicit FullTextReading(int sentences = 3) : w(sentences) {}
    void SetUp() override {
        m.ModeIndex = modes::ModeAll;
        m.modes.ModeSelect();
        m.audio.IntervalMenu_Click(modes::ModeAll, 0);  // no pause between the plays
        w.StopPlayback();
        platform::MediaPlayer* p = m.audio.LessonMediaPlayer();
        ASSERT_NE(p, nullptr);
        p->PlayStateChange = [this](platform::PlayState s) {
            if (s == platform::PlayState::Playing) heard.push_back(m.CurrentSentence);
        };
    }
    void ChooseEnd(int item) { m.form2.audio.ReadEnd.Click(item); }
    std::string Caption() const { return m.form2.audio.AllReadLesson.Caption(); }
    ui::Menu& Pause() const { return m.form2.audio.PauseReadLesson; }

    StudyWindow w;
    app::MainForm& m = w.m;
    std::vector<int> heard;
};

TEST_F(FullTextReading, EachEndActionAfterTheLastSentence) {
    const struct {
        int endItem;
        std::vector<int> heard;  // within 6.5 s of reading, 0.8 s a play
        const char* caption;
        bool pauseEnabled;
    } cases[] = {
        {0, {1, 1, 2, 2, 3, 3}, "全文朗读", false},
        {1, {1, 1, 2, 2, 3, 3, 1}, "停止朗读", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endItem);
        ChooseEnd(c.endItem);
        m.modes.AllReadCount = 2;
        heard.clear();
        m.audio.AllReadCom();
        w.d.Advance(6500);
        heard.resize(std::min(heard.size(), c.heard.size()));  // item 1 reads on and on
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_EQ(Pause().Enabled(), c.pauseEnabled);
        if (c.endItem == 0) {
            EXPECT_EQ(m.CurrentSentence, 3);
        }
        if (c.endItem == 1) {
            EXPECT_EQ(m.fullTextView.AllWordMainPicture.Top(), 0);
        }
        if (audio::InsideOf(m.audio).FullTextReading()) m.audio.AllReadCom();  // stop for the next case
    }
}

TEST_F(FullTextReading, NextLessonActionReadsOnThere) {
    w.OpenLesson(2, 2);
    w.fx.OpenNode(2);  // back on lesson 1
    w.StopPlayback();
    heard.clear();
    ChooseEnd(2);
    m.modes.AllReadCount = 1;
    m.audio.AllReadCom();
    w.d.Advance(2600);  // three sentences of lesson 1, then lesson 2's first
    EXPECT_EQ(m.LessonIndex, 2);
    EXPECT_EQ(Caption(), "停止朗读");
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(FullTextReading, ReadCountZeroPlaysTheFirstSentenceOnceAndWaits) {
    m.modes.AllReadCount = 0;
    m.audio.AllReadCom();
    w.d.Advance(5000);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(Caption(), "停止朗读");
}

TEST_F(FullTextReading, StoppingMidSentenceShowsTheFirstAndPlaysNothing) {
    m.modes.AllReadCount = 1;
    m.audio.AllReadCom();
    w.d.Advance(1300);  // into sentence 2
    ASSERT_EQ(m.CurrentSentence, 2);
    m.audio.AllReadCom();
    EXPECT_FALSE(w.Playing());
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(Caption(), "全文朗读");
    EXPECT_FALSE(Pause().Enabled());
    EXPECT_EQ(Pause().Caption(), "暂停朗读");
    heard.clear();
    w.d.Advance(5000);
    EXPECT_TRUE(heard.empty());
}

TEST_F(FullTextReading, ContinuingNeverPlaysPastTheSentenceEnd) {
    // Paused mid-play, by a tab change, and between two plays: continuing always lets the
    // reading move on at the sentence end.
    enum How { MenuPause, TabChange, BetweenPlays };
    for (How how : {MenuPause, TabChange, BetweenPlays}) {
        SCOPED_TRACE(how);
        m.modes.AllReadCount = 2;
        m.audio.IntervalMenu_Click(modes::ModeAll, 1);  // 1 s between the plays
        m.audio.AllReadCom();
        w.d.Advance(how == BetweenPlays ? 1000 : 400);  // past the first play's end, or inside it
        if (how == TabChange) {
            m.audio.VoicePause();
            m.audioTimers.ReadTimer.SetEnabled(false);
            m.modes.ModeSelect();
            ASSERT_EQ(Pause().Caption(), "继续朗读");
        } else {
            audio::InsideOf(m.audio).PauseReadCom();
            ASSERT_EQ(Pause().Caption(), "继续朗读");
        }
        w.d.Advance(3000);
        EXPECT_FALSE(w.Playing());
        audio::InsideOf(m.audio).PauseReadCom();
        EXPECT_EQ(Pause().Caption(), "暂停朗读");
        w.d.Advance(4000);  // the rest of sentence 1's plays, a second apart, then sentence 2
        EXPECT_EQ(m.CurrentSentence, 2);
        EXPECT_LE(m.audio.LessonMediaPlayer()->CurrentPosition(), 2.0 + 1e-3);
        m.audio.AllReadCom();
    }
}

TEST_F(FullTextReading, AutoScrollHalfAViewOrToTheEnd) {
    const struct {
        double pageHeight, top, labelTop, newTop;
        bool thumbMoves;
    } cases[] = {
        {10000, 0, 3500, -1500, true},      // half a view up
        {10000, -6000, 9000, -6999, true},  // near the end: bottom aligned
        {10000, 0, 1000, 0, false},         // sentence in view: nothing
        {2000, 0, 3500, 1001, false},       // a page that fits: no thumb travel
    };
    m.fullTextView.AllWordTextPicture.SetHeight(3001);  // rounded half: 1500
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labelTop);
        m.fullTextView.AllWordMainPicture.SetHeight(c.pageHeight);
        m.fullTextView.AllWordMainPicture.SetTop(c.top);
        m.fullTextView.AllWordMoveImage.SetTop(255);
        ui::Label& current = m.fullTextWords.AllWordTextLabel[m.presenter.AllSenOffset];
        current.SetTop(c.labelTop);
        current.SetHeight(225);
        m.audio.AllNextSen();
        EXPECT_EQ(m.fullTextView.AllWordMainPicture.Top(), c.newTop);
        EXPECT_EQ(m.fullTextView.AllWordMoveImage.Top() != 255, c.thumbMoves);
    }
}

TEST_F(FullTextReading, ChineseSwitchNoticeEveryTimeItTurnsOn) {
    auto& boxes = w.fx.env.services.boxes;
    const size_t before = boxes.size();
    for (int round = 0; round < 2; ++round) {
        m.form2.audio.bjk.Click(2);
        EXPECT_EQ(m.audio.TM14, "1");
        EXPECT_EQ(m.form2.audio.bjk[2].Caption(), "关闭中文朗读");
        EXPECT_TRUE(m.audio.Form16.IsLoaded());
        m.form2.audio.bjk.Click(2);
        EXPECT_EQ(m.audio.TM14, "0");
        EXPECT_EQ(m.form2.audio.bjk[2].Caption(), "开启中文朗读");
    }
    ASSERT_EQ(boxes.size(), before + 2);
    EXPECT_EQ(boxes.back().title, "提示");
    m.form2.audio.bjk.Click(3);
    EXPECT_TRUE(m.audio.Form16.Visible());
}

}  // namespace full_text_reading_test
}  // namespace audio
