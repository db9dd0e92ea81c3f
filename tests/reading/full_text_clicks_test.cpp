// Left clicks on the full-text page's words: the clicked sentence becomes current and plays.
#include <gtest/gtest.h>

#include <string>

#include "app/controls/audio_timers.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/spoken_text.h"
#include "app/controls/window_layout.h"
#include "audio/engine_controls.h"
#include "audio/menu_entries.h"
#include "content/content_elements.h"
#include "content/lesson_record.h"
#include "content/recording_rule.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/face.h"
#include "dictionary/word_panel_controls.h"
#include "menus/form2.h"
#include "modes/face.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_page_controls.h"
#include "reading/full_text_view_controls.h"
#include "reading/full_text_word_controls.h"
#include "reading/reading.h"
#include "reading/reading_elements.h"
#include "support/study_window.h"
#include "ui/text_metrics.h"

namespace reading {
namespace full_text_clicks_test {

using testing_support::StudyWindow;

// On the first run of the full text, the second click on a word shows the engine tip.
void ShowTheEngineTip(app::MainForm& m) {
    m.reading.RunCount = 1;
    m.fullTextWords.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
    m.fullTextWords.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
}

// The first label of sentence i in a lesson of "Say word i." sentences (6 tokens and an end label).
int FirstLabelOf(int i) { return (i - 1) * 7 + 1; }

TEST(FullTextClicks, ALeftClickMakesTheSentenceCurrentUnderlinesItAndPlaysIt) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.reading.RunCount = 5;
    const int n = FirstLabelOf(2) + 2;
    m.fullTextWords.AllWordTextLabel.MouseUp(n, 1, 0, 0, 0);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(m.reading.PointKind, 1);
    EXPECT_TRUE(w.Playing());
    // The presenter, which shows the sentence after the click has found it, underlines
    // the sentence's tokens alone: the end labels before and after it stay bare.
    for (int k = 1; k <= m.AllWordCount; ++k) {
        EXPECT_EQ(m.fullTextWords.AllWordLine[k].Visible(), k >= FirstLabelOf(2) && k <= FirstLabelOf(3) - 2) << k;
    }
    EXPECT_EQ(m.form2.audio.PauseReadLesson.Caption(), "暂停朗读");
    EXPECT_FALSE(m.contentElements.AllRightClickTip().Visible());

    // "不朗读": the sentence becomes current, but nothing plays.
    m.audio.VoicePause();
    m.modes.AllReadCount = 0;
    m.fullTextWords.AllWordTextLabel.MouseUp(FirstLabelOf(3), 1, 0, 0, 0);
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_FALSE(w.Playing());
}

// The full-text label showing `caption`, 0 when none does.
int LabelShowing(const app::MainForm& m, std::string_view caption) {
    for (int k = 1; k <= m.AllWordCount; ++k)
        if (m.fullTextWords.AllWordTextLabel[k].Caption() == caption) return k;
    return 0;
}

// A record cut short before its first "#" is a sentence of its own: its words are on the
// page, it closes with an end label like any other, and a click on a later sentence
// makes that sentence current, not the one before it.
TEST(FullTextClicks, ARecordWithoutAHashIsOneSentenceOfItsOwn) {
    const struct {
        const char* record;
        const char* english;
    } cases[] = {{"^Hi$hi$$$$$^ ^there$there$$$$$^", "Hi there"}, {"", ""}, {"cut short", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        StudyWindow w{3};
        app::MainForm& m = w.m;
        w.OpenLessonText("*" + testing_support::SentenceRecord(1) + "*" + c.record + "*" +
                         testing_support::SentenceRecord(3) + "*");
        ASSERT_EQ(m.AllSenCount, 3);
        EXPECT_EQ(m.lessonTexts.EnglishTextLabel[2].Caption(), c.english);
        int ends = 0;
        for (int k = 1; k <= m.AllWordCount; ++k)
            ends += m.fullTextWords.AllWordTextLabel[k].Caption().starts_with('#');
        EXPECT_EQ(ends, 3);
        if (*c.english) EXPECT_GT(LabelShowing(m, "there"), 0);

        const int three = LabelShowing(m, "3");
        ASSERT_GT(three, 0);
        m.fullTextWords.AllWordTextLabel.MouseUp(three, 1, 0, 0, 0);
        EXPECT_EQ(m.CurrentSentence, 3);
        EXPECT_EQ(m.spokenText.SenEnglishTextLabel.Caption(), "Say word 3.");
        EXPECT_TRUE(w.Playing());
    }
}

TEST(FullTextClicks, TheBeginnerTipsFollowTheClicksOfTheFirstStarts) {
    struct Case {
        int runCount;
        bool rightTipFirst, engineTipSecond;
    } cases[] = {{1, true, true}, {2, true, false}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runCount);
        StudyWindow w{2};
        app::MainForm& m = w.m;
        m.reading.RunCount = c.runCount;
        const ui::Label& word = m.fullTextWords.AllWordTextLabel[1];
        m.fullTextWords.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
        EXPECT_EQ(m.contentElements.AllRightClickTip().Visible(), c.rightTipFirst);
        EXPECT_DOUBLE_EQ(m.contentElements.AllRightClickTip().Left(), word.Left() + word.Width() + 60);
        EXPECT_DOUBLE_EQ(m.contentElements.AllRightClickTip().Top(), word.Top() + word.Height() + 30);
        EXPECT_FALSE(m.changeEngineTip.ChangeEngineTip.Visible());
        m.fullTextWords.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
        EXPECT_FALSE(m.contentElements.AllRightClickTip().Visible());
        EXPECT_EQ(m.changeEngineTip.ChangeEngineTip.Visible(), c.engineTipSecond);
        m.fullTextWords.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
        EXPECT_FALSE(m.changeEngineTip.ChangeEngineTip.Visible());
    }
}

// The engine tip that the second click shows goes once the learner turns elsewhere: a popup
// menu of the window, or the engine chooser by the title bar's link.
TEST(FullTextClicks, TheEngineTipGoesWhenAMenuOrTheEngineChooserOpens) {
    const struct {
        const char* what;
        void (*turn)(StudyWindow&);
    } cases[] = {
        {"the page's menu",
         [](StudyWindow& w) {
             w.d.ChooseInNextPopup(nullptr);
             w.m.PopupMenu(w.m.form2.fullText.AllModeSet);
         }},
        {"the engine chooser",
         [](StudyWindow& w) {
             w.m.windowLayout.RegLabel.SetCaption("语音");
             w.d.Click(w.m.windowLayout.RegLabel);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StudyWindow w{2};
        app::MainForm& m = w.m;
        ShowTheEngineTip(m);
        ASSERT_TRUE(m.changeEngineTip.ChangeEngineTip.Visible());
        c.turn(w);
        EXPECT_FALSE(m.changeEngineTip.ChangeEngineTip.Visible());
    }
}

// Beside a word at the page's right or bottom end, each beginner tip still stands whole on
// the page.
TEST(FullTextClicks, TheBeginnerTipsBesideAWordAtThePagesEndStayOnThePage) {
    struct Case {
        const char* where;
        bool right, bottom;
    } cases[] = {{"right end", true, false}, {"bottom end", false, true}, {"bottom right corner", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        StudyWindow w{2};
        app::MainForm& m = w.m;
        m.reading.RunCount = 1;
        const ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
        ui::Label& word = m.fullTextWords.AllWordTextLabel[1];
        if (c.right) word.SetLeft(page.ScaleWidth() - word.Width());
        if (c.bottom) word.SetTop(page.ScaleHeight() - word.Height());
        for (ui::PictureBox* tip : {&m.contentElements.AllRightClickTip(), &m.changeEngineTip.ChangeEngineTip}) {
            m.fullTextWords.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
            ASSERT_TRUE(tip->IsShown()) << tip->Path();
            EXPECT_EQ(tip->Container(), &page);
            EXPECT_GE(tip->Left(), 0) << tip->Path();
            EXPECT_GE(tip->Top(), 0) << tip->Path();
            EXPECT_LE(tip->Left() + tip->Width(), page.ScaleWidth()) << tip->Path();
            EXPECT_LE(tip->Top() + tip->Height(), page.ScaleHeight()) << tip->Path();
        }
    }
}

// In a lesson of one line the page is only as tall as its text: a tip under that line
// lengthens the page within its view, whole and with no scroll bar, also when the page is
// laid out again; a page as tall as its view keeps its height.
TEST(FullTextClicks, TheBeginnerTipsUnderTheOnlyLineLengthenThePageWithinItsView) {
    for (bool shortView : {false, true}) {
        SCOPED_TRACE(shortView ? "a page as tall as its view" : "a page shorter than its view");
        StudyWindow w{1};
        app::MainForm& m = w.m;
        m.reading.RunCount = 1;
        // The word list closed: the page ends 90 twips under its one line.
        m.dictionary.CloseWord = 1;
        m.dictionary.SetWordTop();
        ui::PictureBox& page = m.fullTextView.AllWordMainPicture;
        ui::PictureBox& view = m.fullTextView.AllWordTextPicture;
        const double textHeight = page.Height();
        if (shortView) view.SetHeight(textHeight + view.Height() - view.ScaleHeight());
        else ASSERT_LT(textHeight, view.ScaleHeight());
        for (ui::PictureBox* tip : {&m.contentElements.AllRightClickTip(), &m.changeEngineTip.ChangeEngineTip}) {
            m.fullTextWords.AllWordTextLabel.MouseUp(1, 1, 0, 0, 0);
            ASSERT_TRUE(tip->IsShown()) << tip->Path();
            ASSERT_GT(tip->Height(), 0) << tip->Path();
            if (shortView) {
                EXPECT_DOUBLE_EQ(page.Height(), textHeight) << tip->Path();
                continue;
            }
            // Under the word as designed, not pushed up over the sentence's text.
            const ui::Label& word = m.fullTextWords.AllWordTextLabel[1];
            EXPECT_DOUBLE_EQ(tip->Top(), word.Top() + word.Height() + 30) << tip->Path();
            // The page laid out again while the tip shows (a Shift+click files the sentence).
            for (const char* when : {"placed", "laid out again"}) {
                SCOPED_TRACE(when);
                EXPECT_GE(tip->Top(), 0) << tip->Path();
                EXPECT_LE(tip->Top() + tip->Height(), page.ScaleHeight()) << tip->Path();
                EXPECT_LE(page.Top() + page.Height(), view.ScaleHeight()) << tip->Path();
                EXPECT_FALSE(m.fullTextPage.AllWordDownCommand.Visible());
                m.dictionary.SetWordTop();
            }
        }
    }
}

// The engine tip has no designed size: its box holds its one line with the tip's margins,
// no taller, and its link stands between the words around the gap.
TEST(FullTextClicks, TheEngineTipIsAsTallAsItsLineWithItsLinkBetweenTheWords) {
    StudyWindow w{2};
    app::MainForm& m = w.m;
    ShowTheEngineTip(m);
    ASSERT_TRUE(m.changeEngineTip.ChangeEngineTip.IsShown());
    const ui::Label& text = m.Label1[reading::ReadingElements::kChangeEngineText];
    const ui::Label& link = m.Label1[reading::ReadingElements::kChangeEngineLink];
    EXPECT_DOUBLE_EQ(m.changeEngineTip.ChangeEngineTip.Height(), text.Height() + 2 * 90);
    EXPECT_DOUBLE_EQ(m.changeEngineTip.ChangeEngineTip.Width(), text.Width() + 2 * 120);
    const ui::TextMetrics& metrics = m.Env().Metrics();
    EXPECT_GE(link.Left(), text.Left() + metrics.TextWidth(text.Font(), "如果不能朗读请点击"));
    EXPECT_LE(link.Left() + link.Width(), text.Left() + text.Width() - metrics.TextWidth(text.Font(), "更换发音引擎"));
    EXPECT_EQ(link.Container(), &m.changeEngineTip.ChangeEngineTip);
}

// Sentence 1: “Sit down,” (labels 1 to 6, end label 7); sentence 2: a lone "!" (8, end 9).
constexpr const char* kQuoteLesson = "*^“^Sit$sit$$$$$^ ^down$down$$$$$^,^”^#请坐。#0.2#1#####*^!^#！#1.2#2#####*";

class RightClicks : public testing::Test {
protected:
    RightClicks() { w.OpenLessonText(kQuoteLesson); }
    void RightClick(int n) { w.m.fullTextWords.AllWordTextLabel.MouseUp(n, 2, 0, 0, 0); }
    StudyWindow w{3};
};

TEST_F(RightClicks, ANonLetterLooksUpItsNeighbourWordAndHoldsThePlayerAtTheSentence) {
    struct Case {
        int label;
        const char* word;
    } cases[] = {{2, "sit"}, {1, "sit"}, {5, "down"}};
    app::MainForm& m = w.m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m.CurrentSentence = 2;
        m.NoteReadSen = true;
        RightClick(c.label);
        EXPECT_EQ(m.CurrentSentence, 1);
        EXPECT_EQ(m.dictionary.CurrentWord, c.word);
        EXPECT_TRUE(m.wordPanel.WordPicture.Visible());
        EXPECT_FALSE(m.NoteReadSen);
        EXPECT_FALSE(w.Playing());
        EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());
    }
    EXPECT_EQ(m.reading.AllCurrentWord, 4);
}

TEST_F(RightClicks, ALonePunctuationSentenceLooksNothingUpAndAddsNoWord) {
    app::MainForm& m = w.m;
    m.dictionary.CurrentWord = "before";
    const std::string dictionary = m.dictionary.WordData.Text();
    RightClick(8);
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_EQ(m.dictionary.CurrentWord, "before");
    EXPECT_EQ(m.dictionary.WordData.Text(), dictionary);
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());
}

// Shift files the clicked sentence into the notebook and Ctrl marks it a key sentence only
// while the key is held here: one let go in another window (this one lost the focus
// meanwhile, so no key-up came) acts on no later click.
TEST(FullTextClicks, AShiftOrCtrlLetGoInAnotherWindowActsOnNoLaterClick) {
    const struct {
        const char* what;
        int key, shift;
        bool elsewhere;  // the window lost the focus while the key was down
        size_t filed;    // notebook records the click adds
        bool marked;     // sentence 2 a key sentence after the click
    } cases[] = {
        {"Shift held", ui::key::Shift, ui::shift::Shift, false, 1, false},
        {"Shift let go elsewhere", ui::key::Shift, ui::shift::Shift, true, 0, false},
        {"Ctrl held", ui::key::Control, ui::shift::Ctrl, false, 0, true},
        {"Ctrl let go elsewhere", ui::key::Control, ui::shift::Ctrl, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StudyWindow w{3};
        app::MainForm& m = w.m;
        const std::string notebook = content::NoteFilePath(m.content.NoteBookIndex);
        const size_t records = w.fx.ReadRecords(notebook).size();
        w.d.KeyDown(m, c.key, c.shift);
        if (c.elsewhere) {
            ASSERT_TRUE(m.LostFocus && m.GotFocus);
            m.LostFocus();
            m.GotFocus();
        }
        m.fullTextWords.AllWordTextLabel.MouseUp(FirstLabelOf(2), 1, 0, 0, 0);
        EXPECT_EQ(m.CurrentSentence, 2);
        EXPECT_EQ(w.fx.ReadRecords(notebook).size(), records + c.filed);
        const auto lesson = w.fx.ReadRecords("\\Book\\英语口语8000句\\1.dat");
        ASSERT_EQ(lesson.size(), 3u);
        EXPECT_EQ(content::IsKeySentence(lesson[1]), c.marked) << lesson[1];
    }
}

TEST(FullTextClicks, AMiddleButtonOnlyMarksThePointing) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.reading.PointKind = 0;
    m.fullTextWords.AllWordTextLabel.MouseUp(FirstLabelOf(3), 4, 0, 0, 0);
    EXPECT_EQ(m.reading.PointKind, 1);
    EXPECT_EQ(m.CurrentSentence, 1);
}

TEST(FullTextClicks, ShiftInTheFilteredNotebookRefusesToDeleteButStillPlays) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.CurrentBook = "我的笔记本";
    m.form2.fullText.PointSen.SetCaption("显示全文");
    m.modes.ShiftDown = true;
    const size_t boxes = w.fx.env.services.boxes.size();
    m.fullTextWords.AllWordTextLabel.MouseUp(FirstLabelOf(2), 1, 0, 0, 0);
    ASSERT_EQ(w.fx.env.services.boxes.size(), boxes + 1);
    EXPECT_EQ(w.fx.env.services.boxes.back().prompt, "请切换回“显示全文”模式再删除");
    EXPECT_EQ(w.fx.env.services.boxes.back().title, "提示");
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_TRUE(w.Playing());
}

TEST(FullTextClicks, AMouseMoveOverThePageClearsTheHeldKeysOnlyInTheNotebook) {
    for (const bool notebook : {false, true}) {
        SCOPED_TRACE(notebook);
        StudyWindow w{2};
        app::MainForm& m = w.m;
        if (notebook) m.CurrentBook = "我的笔记本";
        for (ui::Control* page : {static_cast<ui::Control*>(&m.fullTextView.AllWordMainPicture),
                                  static_cast<ui::Control*>(&m.fullTextView.AllWordTextPicture)}) {
            m.modes.ShiftDown = m.modes.CtrlDown = m.modes.AllSetWord = m.modes.SenSetWord = true;
            page->MouseMove(0, 0, 0, 0);
            EXPECT_EQ(m.modes.ShiftDown, !notebook);
            EXPECT_EQ(m.modes.CtrlDown, !notebook);
            EXPECT_EQ(m.modes.AllSetWord, !notebook);
            EXPECT_EQ(m.modes.SenSetWord, !notebook);
        }
    }
}

TEST(SpeakerIcons, APressPlaysTheSentenceWhateverTheReadCount) {
    StudyWindow w{3};
    app::MainForm& m = w.m;
    m.modes.AllReadCount = 0;
    m.CurrentReadCount = 1;
    ui::Image& icon = m.lessonTexts.AllVoiceImage[2];
    const double left = icon.Left(), top = icon.Top();
    for (const char* wav : {"\\SETTING\\Sound\\MouDown.wav", "\\SETTING\\Sound\\MouUp.wav"})
        w.fx.WriteBytes(wav, "RIFF");
    auto& sounds = w.fx.platform.handles.sounds->played;
    m.lessonTexts.AllVoiceImage.MouseDown(2, 1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(icon.Left(), left + 15);
    EXPECT_DOUBLE_EQ(icon.Top(), top + 15);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().filename(), "MouDown.wav");
    m.lessonTexts.AllVoiceImage.MouseUp(2, 1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(icon.Left(), left);
    EXPECT_DOUBLE_EQ(icon.Top(), top);
    EXPECT_EQ(sounds.back().filename(), "MouUp.wav");
    EXPECT_EQ(m.CurrentSentence, 2);
    EXPECT_TRUE(w.Playing());
    EXPECT_EQ(m.CurrentReadCount, 1);
    EXPECT_EQ(m.reading.PointKind, 1);

    m.lessonTexts.AllVoiceImage.MouseMove(2, 0, 0, 0, 0);
    EXPECT_EQ(icon.ToolTipText(), "本课共有3句，当前是第2句");
}

TEST(SpeakerIcons, TheEngineTipAndTheSpeedMenuOnlyOnTheDefaultEngine) {
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        StudyWindow w{3};
        app::MainForm& m = w.m;
        m.reading.RunCount = 1;
        if (backup) m.engine.Option3.SetValue(true);
        m.changeEngineTip.ChangeEngineTip.SetVisible(false);
        const size_t popups = w.fx.env.services.popups.size();
        for (int click = 1; click <= 4; ++click) {
            m.lessonTexts.AllVoiceImage.MouseUp(1, 2, 0, 0, 0);
            EXPECT_EQ(m.changeEngineTip.ChangeEngineTip.Visible(), !backup && click <= 3) << click;
        }
        if (!backup) {
            EXPECT_DOUBLE_EQ(m.changeEngineTip.ChangeEngineTip.Top(), m.lessonTexts.AllVoiceImage[1].Top() + 330);
            ASSERT_EQ(w.fx.env.services.popups.size(), popups + 4);
            EXPECT_EQ(w.fx.env.services.popups.back().menu, m.form2.audio.RightMenu.Path());
        } else {
            EXPECT_EQ(w.fx.env.services.popups.size(), popups);
        }
    }
}

}  // namespace full_text_clicks_test
}  // namespace reading
