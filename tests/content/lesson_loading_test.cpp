// Loading a lesson chosen in the tree into the main window, the way back from a lesson
// that cannot be loaded, and saving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <random>

#include "app/controls/audio_timers.h"
#include "app/controls/book_count.h"
#include "app/controls/course.h"
#include "app/controls/lesson_records.h"
#include "app/controls/lesson_texts.h"
#include "app/controls/spoken_text.h"
#include "app/controls/word_rows.h"
#include "base/document.h"
#include "base/stored_file.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/lesson_size.h"
#include "content/menu_entries.h"
#include "dictation/dictation_elements.h"
#include "dictation/spelling_step_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "editing/menu_entries.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "practice/recall_step_controls.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "reading/full_text_word_controls.h"
#include "reading/mini_chinese_controls.h"
#include "reading/mini_strip_controls.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_step_controls.h"
#include "support/program_fixture.h"
#include "support/study_window.h"

namespace content {
namespace lesson_loading_test {

using testing_support::ProgramFixture;

// Tree node 2 opens the first of these files and node 3 the second, so a test can open a node and
// then check the file behind it by path. Node 4 is the third lesson of the same course, used below
// as a lesson with one sentence.
constexpr std::string_view kLesson1Path = "\\Book\\英语口语8000句\\1.dat";
constexpr std::string_view kLesson2Path = "\\Book\\英语口语8000句\\2.dat";

TEST(LessonLoading, ALessonChosenInTheTreeFillsTheArraysAndCounters) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    m.course.TreeView1.NodeClick(m.course.TreeView1.NodeAt(2));

    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.AllSenCount, 3);
    EXPECT_EQ(m.course.SenCountLabel.Caption(), "3");
    EXPECT_EQ(m.course.WordCountLabel.Caption(), "1");   // one "◆"
    EXPECT_EQ(m.course.WriteCountLabel.Caption(), "1");  // sentence 3 passed
    EXPECT_EQ(m.lessonRecords.BasicLabel[2].Caption(),
              "^How$how$$$$$^ ^are$be$$$$$^ ^you$you$$$$$^?^#你好吗？#2.1#3.4#####@#");
    EXPECT_EQ(m.lessonTexts.EnglishTextLabel[2].Caption(), "How are you?");
    EXPECT_EQ(m.lessonTexts.Text2[2].Text(), "How are you?");
    EXPECT_EQ(m.lessonTexts.ChineseTextLabel[2].Caption(), "你好吗？");
    EXPECT_EQ(m.lessonTexts.AllChineseLabel[3].Caption(), "我很好。");
    // Whether a note image shows depends on the sentence's own record: record 1 has nothing in the
    // field after its two times, while record 3 has "a note" there. The "1" that follows it in
    // record 3 is the pass counted in WriteCountLabel above.
    EXPECT_FALSE(m.lessonTexts.NoteImage[1].Visible());
    EXPECT_TRUE(m.lessonTexts.NoteImage[3].Visible());

    // Tokens of 4, 6 and 6, each sentence closed by its end label.
    EXPECT_EQ(m.AllWordCount, 19);
    // The word rows are shared by the sentences, so they have to reach the longest one: sentences
    // 2 and 3 have 6 tokens. The row check uses "at least", since more rows than needed do no
    // harm, whereas fewer would leave the end of a sentence without a label.
    EXPECT_EQ(m.content.LongestSenTokenCount, 6);
    EXPECT_GE(m.wordRows.SenWordLabel.UBound(), 6);
    const struct {
        int n;
        const char* caption;
    } labels[] = {{1, "Good"},
                  {2, " "},
                  {3, "morning"},
                  {4, "."},
                  {5, "#早上好。#0.5#1.8#####"},
                  {6, "How"},
                  {11, "?"},
                  {12, "#你好吗？#2.1#3.4#####@#"},
                  {19, "#我很好。#3.9#5.2#a note#1#"}};
    // Word labels are numbered through the whole lesson from 1. Sentence 1 takes labels 1 to 4 and
    // its end label is 5; sentence 2 takes 6 to 11 and ends at 12; sentence 3 ends at 19. An end
    // label's caption is the record's tail from its first "#", so the translation, times, note and
    // marks can be read back from it.
    for (const auto& l : labels) EXPECT_EQ(m.fullTextWords.AllWordTextLabel[l.n].Caption(), l.caption) << l.n;
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[3].ForeColor(), m.WordColor);
    EXPECT_EQ(m.fullTextWords.AllWordTextLabel[1].ForeColor(), m.fullTextWords.AllWordTextLabel[0].ForeColor());
    EXPECT_DOUBLE_EQ(m.fullTextWords.AllWordTextLabel[5].Width(), 15 * m.DpiRatio);
    // Only the key sentence's token labels are opaque.
    for (int n = 1; n <= 19; ++n) {
        // Sentence 2 is the key sentence, with "@" near the end of its record. Five labels come
        // before it, so its six tokens are 6 to 11. Its end label, 12, lies outside the range and
        // has to stay transparent like the rest.
        const bool keyToken = n >= 6 && n <= 11;
        EXPECT_EQ(m.fullTextWords.AllWordTextLabel[n].BackStyle(), keyToken ? ui::Opaque : ui::Transparent) << n;
    }

    for (auto* title : {&m.course.TextLessonTitleLabel, &m.course.SenLessonTitleLabel, &m.course.AllLessonTitleLabel,
                        &m.course.VideoLessonTitleLabel}) {
        EXPECT_EQ(title->Caption(), "问候");
    }
    ASSERT_EQ(m.course.List3.ListCount(), 2);
    EXPECT_EQ(m.course.List3.List(0), "★问候");
    EXPECT_EQ(m.course.List3.List(1), "☆点餐");
    EXPECT_EQ(m.dictationElements.WriteProgressLabel().Caption(), "1 / 3");
    // On sentence 1 the back buttons are off, the next ones on.
    EXPECT_FALSE(m.sentenceSteps.SenBackCommand.Enabled());
    EXPECT_TRUE(m.sentenceSteps.SenNextCommand.Enabled());
    // The path is built from the course and the lesson number, and it is set although the fixture
    // has no recording installed there.
    EXPECT_EQ(m.GetCurrentPath, fx.Path("\\Sound\\英语口语8000句\\1.mp3").string());
}

// A results file that lost its opening "^" still lists and counts its first lesson.
TEST(LessonLoading, TheResultsListKeepsTheFirstLessonOfAFileWithoutItsOpeningMark) {
    ProgramFixture fx;
    // Entries normally stand between "^" marks, as in "^★问候^☆点餐^". Here the first mark is gone, so
    // code that dropped whatever precedes the first "^" would list only "☆点餐" and count 1 instead
    // of 2.
    fx.WriteDocument("\\SETTING\\Results\\英语口语8000句.dat", "★问候^☆点餐^");
    app::MainForm& m = fx.FormWithTree();
    m.course.TreeView1.NodeClick(m.course.TreeView1.NodeAt(2));
    ASSERT_EQ(m.course.List3.ListCount(), 2);
    EXPECT_EQ(m.course.List3.List(0), "★问候");
    EXPECT_EQ(m.course.List3.List(1), "☆点餐");
    EXPECT_EQ(m.bookCount.BookLessonCountLabel.Caption(), "2");
}

// A results file that is not read whole lists what was read (or nothing) and is kept from
// writes; the lesson loads without a word of it, for the results page and each refused
// write tell it, by name.
TEST(LessonLoading, AResultsFileNotReadWholeListsWhatWasReadAndIsKeptFromWrites) {
    constexpr const char* kResults = "\\SETTING\\Results\\英语口语8000句.dat";
    const struct {
        const char* name;
        std::function<void(ProgramFixture&)> make;
        int entries;
    } cases[] = {
        {"text after the document's end",
         [&](ProgramFixture& fx) { fx.WriteBytes(kResults, base::MakeRtf("^★问候^☆点餐^") + "☆问路^"); }, 2},
        {"a named pipe",
         [&](ProgramFixture& fx) {
             // The pipe has to take the place of the file, so the file is removed first. Opening a
             // pipe for reading normally waits until something opens it for writing, and nothing
             // here does; a plain blocking read would hang the test instead of giving 0 entries.
             fx.Remove(kResults);
             ASSERT_EQ(::mkfifo(fx.Path(kResults).c_str(), 0644), 0);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFixture fx;
        c.make(fx);
        app::MainForm& m = fx.FormWithTree();
        fx.OpenNode(2);
        // The list and the count label have to agree on what was read. In the first case the two
        // entries inside the document count, while "☆问路", which stands after its closing brace,
        // does not.
        EXPECT_EQ(m.course.List3.ListCount(), c.entries);
        EXPECT_EQ(m.bookCount.BookLessonCountLabel.Caption(), std::to_string(c.entries));
        EXPECT_TRUE(base::KeptFromWrites(fx.Path(kResults)));
        // Told once, by name, when the lesson opens; not again when it opens once more.
        ASSERT_EQ(fx.env.services.boxes.size(), 1u);
        EXPECT_NE(fx.env.services.boxes[0].prompt.find("“SETTING\\Results\\英语口语8000句.dat”没有完整读出"),
                  std::string::npos)
            << fx.env.services.boxes[0].prompt;
        // Node 3 is another lesson of the same course and so uses the same results file. The box
        // count staying at 1 shows that the message belongs to the file and not to the lesson
        // opened.
        fx.OpenNode(3);
        EXPECT_EQ(fx.env.services.boxes.size(), 1u);
    }
}

TEST(LessonLoading, KeySentencesAreNotHighlightedWhileTheFilterIsOn) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    // The filter takes two settings before LoadData: the PointSen caption "显示全文", which marks it
    // as on, and KeySenText, which holds the chosen records between "*" marks. Record 2 is used
    // because it is the key sentence, whose labels would be opaque in the full lesson; with the
    // filter on they must be transparent.
    m.form2.fullText.PointSen.SetCaption("显示全文");
    m.content.KeySenText = "*" + m.lessonRecords.BasicLabel[2].Caption() + "*";
    m.content.LoadData();
    EXPECT_EQ(m.AllSenCount, 1);
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), m.content.KeySenText.substr(1, m.content.KeySenText.size() - 2));
    for (int n = 1; n <= m.AllWordCount; ++n)
        EXPECT_EQ(m.fullTextWords.AllWordTextLabel[n].BackStyle(), ui::Transparent);
}

TEST(LessonLoading, AReloadKeepsTheCurrentSentenceAndTheButtonsFollowIt) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    // LoadData is called directly, without a node being opened, so it is the same lesson read
    // again. Sentence 3 is the last of 3, which is why going back is possible and the next buttons
    // of sentence study, recall, spelling and word dictation are all off.
    m.CurrentSentence = 3;
    m.content.LoadData();
    EXPECT_EQ(m.CurrentSentence, 3);
    EXPECT_TRUE(m.sentenceSteps.SenBackCommand.Enabled());
    EXPECT_FALSE(m.sentenceSteps.SenNextCommand.Enabled());
    EXPECT_FALSE(m.recallSteps.WordNextCommand.Enabled());
    EXPECT_FALSE(m.spellingSteps.WriteSenNextCommand.Enabled());
    EXPECT_FALSE(m.wordDictationButtons.WriteCommand[2].Enabled());
}

TEST(LessonLoading, AMissingLessonGoesBackToTheLastOneThatLoaded) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    const std::string record1 = m.lessonRecords.BasicLabel[1].Caption();

    fx.OpenNode(7);  // 英语900句 lesson 2 has no file: no message for a built-in course
    // Going back must restore the node, book, lesson number, records and tree selection together.
    // If one of them still named the lesson that failed, a later save or reload would work with a
    // mixture of two lessons.
    EXPECT_EQ(m.NodeIndex, 2);
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    EXPECT_EQ(m.LessonIndex, 1);
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), record1);
    EXPECT_EQ(m.AllSenCount, 3);
    EXPECT_EQ(m.course.TreeView1.SelectedItem(), &m.course.TreeView1.NodeAt(2));
    EXPECT_TRUE(fx.env.services.boxes.empty());

    // A notebook without a file says so; no dialog, same way back.
    fx.OpenNode(10 + 2);
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_EQ(fx.env.services.boxes[0].title, "提示");
    EXPECT_NE(fx.env.services.boxes[0].prompt.find("当前笔记本中没有内容"), std::string::npos);
    EXPECT_EQ(m.NodeIndex, 2);

    // A custom book keeps the chosen book and lesson for the add-sentence dialog.
    fx.OpenNode(21 + 7);
    // The box count runs on through the test, so this is the notebook's message plus one for the
    // custom book. PickBook and PickIndex name what was clicked, lesson 7 of the custom book,
    // while CurrentBook still names the course that is loaded.
    ASSERT_EQ(fx.env.services.boxes.size(), 2u);
    EXPECT_NE(fx.env.services.boxes[1].prompt.find("当前“自建课本”中没有内容"), std::string::npos);
    EXPECT_EQ(m.PickBook, "[自建]课本1");
    EXPECT_EQ(m.content.PickIndex, 7);
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    // The menus were refreshed for the lesson still loaded, not the one clicked.
    EXPECT_FALSE(m.form2.editing.ytg[6].Visible());
    EXPECT_EQ(m.form2.content.ToNote.Caption(), "将当前句导入笔记本");
}

TEST(LessonLoading, CourseMenusFollowTheCourse) {
    ProgramFixture fx;
    fx.WriteDocument("\\Book\\[自建]课本1\\1.dat", "*^Hi$hi$$$$$^#嗨#0#0#######*");
    app::MainForm& m = fx.FormWithTree();
    // The order of the three lessons matters: custom book, notebook, ordinary course. Menu items
    // and captions outlive a lesson, so the last step proves that opening a course undoes what the
    // other two set: items 5 to 11 are hidden again and SelectNote is enabled again.
    fx.OpenNode(22);
    for (int i = 5; i <= 11; ++i) EXPECT_TRUE(m.form2.editing.ytg[i].Visible()) << i;
    fx.OpenNode(11);
    EXPECT_EQ(m.form2.content.ToNote.Caption(), "将当前句从笔记本中删除");
    EXPECT_EQ(m.form2.content.WordSetNote.Caption(), "将当前句从笔记本中删除");
    EXPECT_FALSE(m.form2.content.SelectNote.Enabled());
    fx.OpenNode(2);
    for (int i = 5; i <= 11; ++i) EXPECT_FALSE(m.form2.editing.ytg[i].Visible()) << i;
    EXPECT_TRUE(m.form2.content.SelectNote.Enabled());
}

TEST(LessonLoading, ShorterLessonsReuseRowsAndHideTheRest) {
    ProgramFixture fx;
    std::string text = "*";
    // Each sentence has three tokens, a word, a blank and a word, and then its end label. That
    // makes 4 labels a sentence and 200 for the lesson.
    for (int i = 0; i < 50; ++i) text += "^w" + std::to_string(i) + "$w$$$$$^ ^x$x$$$$$^#中#0#0#####*";
    fx.WriteDocument("\\Book\\英语900句\\1.dat", text);
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(6);
    EXPECT_EQ(m.AllSenCount, 50);
    fx.OpenNode(2);
    EXPECT_EQ(m.AllSenCount, 3);
    // LastSenCount and LastWordCount keep the size of the lesson before, 50 sentences and 200
    // labels, and so mark how far old rows may still show. The control arrays do not shrink, so
    // sentences 4 to 50 and labels 20 to 200 must be hidden, or the longer lesson would show below
    // the new one.
    EXPECT_EQ(m.content.LastSenCount, 50);
    EXPECT_EQ(m.content.LastWordCount, 50 * 4);
    EXPECT_EQ(m.lessonRecords.BasicLabel.UBound(), 50);
    for (int i = 4; i <= 50; ++i) {
        EXPECT_FALSE(m.lessonTexts.EnglishTextLabel[i].Visible()) << i;
        EXPECT_FALSE(m.lessonTexts.HornImage[i].Visible()) << i;
    }
    for (int n = 20; n <= 200; ++n) EXPECT_FALSE(m.fullTextWords.AllWordTextLabel[n].Visible()) << n;
}

// The arrays keep the sentences of the lesson before; an empty lesson shows and plays none
// of them, in sentence study and in the mini strip alike.
TEST(LessonLoading, AnEmptyLessonShowsAndPlaysNoSentenceOfTheLessonBefore) {
    testing_support::StudyWindow w(3);
    app::MainForm& m = w.m;
    w.StopPlayback();
    ASSERT_EQ(m.AllSenCount, 3);
    // These captions must hold text before the empty lesson is opened; otherwise the checks for
    // empty captions below would pass even if nothing had been cleared.
    ASSERT_FALSE(m.spokenText.SenEnglishTextLabel.Caption().empty());
    ASSERT_FALSE(m.miniChinese.MiniChineseTextLabel.Caption().empty());
    // A lone "*" is a separator with no record beside it, so the lesson loads with 0 sentences. It
    // is not refused, and the window does not go back to the lesson before.
    w.OpenLessonText("*", 2);
    ASSERT_EQ(m.AllSenCount, 0);
    EXPECT_EQ(m.spokenText.SenEnglishTextLabel.Caption(), "");
    EXPECT_EQ(m.sentenceChinese.SenChineseLabel.Caption(), "");
    EXPECT_EQ(m.miniChinese.MiniChineseTextLabel.Caption(), "");
    EXPECT_EQ(m.presenter.SenWordCount, 0);
    for (int i = 1; i <= m.wordRows.SenWordLabel.UBound(); ++i) EXPECT_FALSE(m.wordRows.SenWordLabel[i].Visible()) << i;
    for (int i = 1; i <= m.miniStrip.MiniEnglishTextLabel.UBound(); ++i)
        EXPECT_FALSE(m.miniStrip.MiniEnglishTextLabel[i].Visible()) << i;
    EXPECT_FALSE(w.Playing());
    // Playback can also be started by a timer, so the test lets three seconds pass and looks
    // again; a timer left running from the lesson before would show up here.
    w.d.Advance(3000);
    EXPECT_FALSE(w.Playing());
}

// Whatever asked for it, a lesson that cannot be opened leaves the one before waiting: an
// automatic advance would else try it again at the end of every pass.
TEST(LessonLoading, TheLessonLeftBehindStopsPlaying) {
    const struct {
        const char* what;
        std::string file;  // lesson 2's, none when empty
        size_t boxes;
    } cases[] = {{"missing", "", 0}, {"too large", std::string(kMaxLessonFileBytes + 1, 'a'), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::StudyWindow w(3);
        app::MainForm& m = w.m;
        if (c.file.empty()) w.fx.Remove(kLesson2Path);
        else w.fx.WriteBytes(kLesson2Path, c.file);
        m.reading.SenPlayCommand_Click();
        ASSERT_TRUE(w.Playing());
        // The boxes are counted from this point, after playback has started, so the difference
        // belongs to the click alone: none for a missing file of a built-in course, one for a file
        // a single byte over the limit.
        const size_t boxes = w.fx.env.services.boxes.size();
        w.d.ClickNode(m.course.TreeView1.NodeAt(3));
        EXPECT_EQ(w.fx.env.services.boxes.size(), boxes + c.boxes);
        EXPECT_EQ(m.LessonIndex, 1);
        EXPECT_EQ(m.AllSenCount, 3);
        // Lesson 1 stays loaded with its 3 sentences, yet playback does not resume. ReadTimer has
        // to be off as well, since a timer still enabled could start the sentence again after
        // Playing has turned false.
        EXPECT_FALSE(w.Playing());
        EXPECT_FALSE(m.audioTimers.ReadTimer.Enabled());
    }
}

// The records of the lesson before stay in the arrays; the voice does not read one of them
// as the empty lesson's sentence.
TEST(LessonLoading, AnEmptyLessonGivesTheVoiceNoSentenceToRead) {
    ProgramFixture fx;
    fx.WriteDocument("\\Book\\[自建]课本1\\1.dat", "*^Hi$hi$$$$$^#嗨#0#0#######*");
    fx.WriteDocument("\\Book\\[自建]课本1\\2.dat", "*");
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(22);
    fx.OpenNode(23);
    ASSERT_EQ(m.AllSenCount, 0);
    // Cleared after both lessons are open, so that whatever is found at the end can only come from
    // the play command and the three seconds after it.
    fx.platform.handles.voices->spoken.clear();
    m.reading.SenPlayCommand_Click();
    fx.env.Advance(3000);
    EXPECT_TRUE(fx.platform.handles.voices->spoken.empty());
}

TEST(LessonLoading, FullWidthMarksAreShownAtOnceAndReachTheFileWithTheNextSave) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(3);
    // Only marks that are tokens of the English sentence are changed, "^？^" to "^?^". The
    // translation after the "#" keeps its full-width "？" and "。".
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), "^Why$why$$$$$^?^#为什么？#0.2#1.0#####");
    EXPECT_EQ(m.lessonRecords.BasicLabel[2].Caption(),
              "^Tea$tea$$$$$^,^ ^please$please$$$$$^.^#请来杯茶。#1.2#2.5#####");
    // Loading changes the records in memory and leaves the file alone. The save below writes them
    // although nothing was edited, and that is when the half-width marks reach the disk.
    EXPECT_NE(fx.ReadDocument(kLesson2Path)->find("^？^"), std::string::npos);
    ASSERT_TRUE(m.content.SaveData());
    const auto saved = fx.ReadDocument(kLesson2Path);
    EXPECT_EQ(saved->find("^？^"), std::string::npos);
    EXPECT_EQ(
        *saved,
        "*^Why$why$$$$$^?^#为什么？#0.2#1.0#####*^Tea$tea$$$$$^,^ ^please$please$$$$$^.^#请来杯茶。#1.2#2.5#####*");
}

TEST(SaveData, WritesTheTreeNodesLessonAndTheWholeLessonWhileFiltered) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    const std::string original = *fx.ReadDocument(kLesson1Path);
    m.lessonRecords.BasicLabel[1].SetCaption("^Hi$hi$$$$$^#嗨#0#0#####");
    // Both fields now name a lesson that was not loaded. SaveData must not trust them: the records
    // belong to lesson 1, so it writes there, sets CurrentBook back and creates no file for the
    // other lesson.
    m.CurrentBook = "英语900句";  // changed without NodeIndex
    m.LessonIndex = 2;
    ASSERT_TRUE(m.content.SaveData());
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    const auto saved = *fx.ReadDocument(kLesson1Path);
    EXPECT_EQ(saved, JoinRecords({"^Hi$hi$$$$$^#嗨#0#0#####", m.lessonRecords.BasicLabel[2].Caption(),
                                  m.lessonRecords.BasicLabel[3].Caption()}));
    EXPECT_EQ(m.LessonText, saved);
    EXPECT_FALSE(fx.ReadDocument("\\Book\\英语900句\\2.dat"));

    // With the key-sentence filter on, every record of the lesson is written from Label2.
    ASSERT_TRUE(base::WriteDocumentText(fx.Path(kLesson1Path), original));
    fx.OpenNode(2);
    const auto records = SplitRecords(original);
    // Label2 holds the whole lesson while BasicLabel holds only the filtered sentences. Its
    // elements are loaded only where they do not exist yet, and KeySenAllCount tells how many of
    // them belong to this lesson.
    for (int i = 1; i <= 3; ++i) {
        if (!m.lessonRecords.Label2.Exists(i)) m.lessonRecords.Label2.Load(i);
        m.lessonRecords.Label2[i].SetCaption(records[i - 1]);
    }
    m.content.KeySenAllCount = 3;
    m.form2.fullText.PointSen.SetCaption("显示全文");
    m.content.KeySenText = "*" + std::string(records[1]) + "*";
    m.content.LoadData();
    ASSERT_EQ(m.AllSenCount, 1);
    const std::string changed = std::string(records[1]) + "x";
    // The same sentence has two numbers under the filter: 1 among the filtered sentences and 2 in
    // the whole lesson. An edit has to reach both copies, because the save takes its text from
    // Label2; with BasicLabel[1] alone changed, the file would keep the old record.
    m.lessonRecords.BasicLabel[1].SetCaption(changed);
    m.lessonRecords.Label2[2].SetCaption(changed);
    ASSERT_TRUE(m.content.SaveData());
    EXPECT_EQ(*fx.ReadDocument(kLesson1Path), JoinRecords({std::string(records[0]), changed, std::string(records[2])}));
}

// The records in memory go back to the lesson they were read from, even when that lesson
// was opened without selecting it and the tree still shows another.
TEST(SaveData, WritesTheLessonInMemoryWhicheverLessonTheTreeShows) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    const auto lesson1 = fx.ReadBytes(kLesson1Path);
    // Unlike the test before, the changed LessonIndex is followed by a load, so memory now holds
    // lesson 2 while NodeIndex still points to lesson 1. The target of a save is the lesson last
    // loaded, neither the tree's node nor a field changed since.
    m.LessonIndex = 2;
    m.content.LoadData();
    ASSERT_EQ(m.NodeIndex, 2);
    ASSERT_EQ(m.AllSenCount, 2);
    m.lessonRecords.BasicLabel[1].SetCaption("^Hi$hi$$$$$^#嗨#0#0#####");
    ASSERT_TRUE(m.content.SaveData());
    EXPECT_EQ(fx.ReadBytes(kLesson1Path), lesson1);
    EXPECT_EQ(fx.ReadRecords(kLesson2Path).at(0), "^Hi$hi$$$$$^#嗨#0#0#####");
    EXPECT_EQ(m.CurrentBook, "英语口语8000句");
    EXPECT_EQ(m.LessonIndex, 2);
}

TEST(SaveData, StaleFilterCopiesOfALongerLessonAreNotWritten) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(4);  // one sentence
    for (int i = 1; i <= 5; ++i) {
        if (!m.lessonRecords.Label2.Exists(i)) m.lessonRecords.Label2.Load(i);
        // Copies 2 to 5 stand for what a longer lesson left in the array. KeySenAllCount is 1, so
        // the save must stop after the first; going by the size of the array would add four
        // foreign records to the file.
        m.lessonRecords.Label2[i].SetCaption("stale#" + std::to_string(i) + "#");
    }
    m.lessonRecords.Label2[1].SetCaption(m.lessonRecords.BasicLabel[1].Caption());
    m.content.KeySenAllCount = 1;
    m.form2.fullText.PointSen.SetCaption("显示全文");
    ASSERT_TRUE(m.content.SaveData());
    EXPECT_EQ(*fx.ReadDocument("\\Book\\英语口语8000句\\3.dat"), "*" + m.lessonRecords.BasicLabel[1].Caption() + "*");
}

TEST(GetTokenWordOnForm, ReadsTheHeadwordOfTheCurrentSentence) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);
    m.CurrentSentence = 2;
    // Tokens are counted from 1 and blanks count too: "How", " ", "are", " ", "you", "?". Token 3
    // is therefore "are", whose record "^are$be$$$$$^" gives the headword "be".
    m.content.TokenIndex = 3;  // "are"
    ASSERT_TRUE(m.content.GetTokenWord());
    EXPECT_EQ(m.content.TokenWord, "be");
    // TokenPos is a position counted from 1, so 1 is subtracted to index the string; it must point
    // at a "^" mark of the record.
    EXPECT_EQ(m.lessonRecords.BasicLabel[2].Caption()[m.content.TokenPos - 1], '^');
    m.content.TokenIndex = 2;  // a blank: no headword, TokenWord kept
    EXPECT_FALSE(m.content.GetTokenWord());
    EXPECT_EQ(m.content.TokenWord, "be");
    // The sentence has 6 tokens, so 40 is past its end; the call must return false and not read
    // beyond the record.
    m.content.TokenIndex = 40;
    EXPECT_FALSE(m.content.GetTokenWord());
}

// Damaged files: each either loads or is refused; the program goes on and no file changes.
TEST(LessonLoading, DamagedFilesLoadOrAreRefusedAndStayUnchanged) {
    const std::string good =
        base::MakeRtf("*^Tea$tea$$$$$^,^ ^please$please$$$$$^#请来杯茶。#1.2#2.5#####*^Go$go$$$$$^#走#0#0#####*");
    // The seed is fixed, so the garbled bytes are the same on each run and a failure can be
    // repeated.
    std::mt19937 rng(7);
    std::string garbled(4096, '\0');
    for (auto& c : garbled) c = static_cast<char>(rng());
    std::string huge = "{\\rtf1\\ansi ";
    // The loop adds 22 bytes at a time and may pass 20 MB by up to 21, and the ending adds 2 more.
    // The 64 spare bytes cover this, so the string is not moved while it grows.
    huge.reserve(20 * 1024 * 1024 + 64);
    while (huge.size() < 20 * 1024 * 1024) huge += "*^a$a$$$$$^#b#0#0#####";
    huge += "*}";
    const struct {
        const char* name;
        std::string bytes;
        // Zero or more is the exact number of sentences expected. With -2 the lesson must load,
        // but the number is left open because it depends on how much could be read. An empty file
        // loads with 0 sentences and no message, unlike a missing one, which sends the window
        // back.
        int sentencesIfLoaded;  // -1: refused, back to the previous lesson
        bool told;              // refused, or loaded for study only, the learner told
    } cases[] = {
        {"empty", "", 0, false},
        {"truncated RTF", good.substr(0, good.size() / 2), -2, true},  // whatever part was read
        {"unbalanced RTF", "{\\rtf1 *^a$a$$$$$^#b#0#0#####*{{{", 1, true},
        {"garbled bytes", garbled, -2, true},
        {"twenty megabytes", huge, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFixture fx;
        app::MainForm& m = fx.FormWithTree();
        fx.OpenNode(2);
        fx.WriteBytes(kLesson2Path, c.bytes);
        fx.OpenNode(3);
        if (c.sentencesIfLoaded == -1) {
            EXPECT_EQ(m.NodeIndex, 2);
            EXPECT_EQ(m.AllSenCount, 3);
        } else {
            EXPECT_EQ(m.NodeIndex, 3);
            if (c.sentencesIfLoaded >= 0) {
                EXPECT_EQ(m.AllSenCount, c.sentencesIfLoaded);
            }
            // Checked for each lesson that loads, and the only check on the count for -2: however
            // much was read, the counter and the label shown to the learner must agree.
            EXPECT_EQ(m.AllSenCount, std::stoi(m.course.SenCountLabel.Caption()));
        }
        EXPECT_EQ(fx.ReadBytes(kLesson2Path), c.bytes);
        EXPECT_EQ(fx.env.services.boxes.size(), c.told ? 1u : 0u);
        // Still working: another lesson opens normally.
        fx.OpenNode(4);
        EXPECT_EQ(m.AllSenCount, 1);
        EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), "^Go$go$$$$$^ ^left$left$$$$$^.^#向左走。#0.4#1.6#####");
    }
}

TEST(LessonRecording, MissingRecordingNoticeOnlyForCoursesOnTheMirrors) {
    ProgramFixture fx;
    fx.WriteDocument("\\SETTING\\BookList\\英语900句经典版.dat", "^第一课^");
    fx.WriteDocument("\\Book\\英语900句经典版\\1.dat", "*^Hi$hi$$$$$^#嗨#0.1#0.9#####*");
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(2);  // no identifier: nothing to fetch, no notice
    EXPECT_TRUE(fx.env.services.boxes.empty());
    EXPECT_EQ(m.content.TM18, "0");

    // The node is looked up by the course name because its place in the tree depends on the course
    // list. Its first lesson is the node right after it.
    const int course = m.course.TreeView1.Node("英语900句经典版")->Index();
    fx.OpenNode(course + 1);
    EXPECT_EQ(m.content.DownLoadIndex, "yy900jdb");
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);
    EXPECT_NE(fx.env.services.boxes[0].prompt.find("MP3语音文件"), std::string::npos);
    EXPECT_EQ(m.content.TM18, "1");
    fx.OpenNode(course + 1);
    EXPECT_EQ(fx.env.services.boxes.size(), 1u);  // once per installation

    // A recording that is there needs nothing.
    fx.WriteBytes("\\Sound\\英语900句经典版\\1.mp3", "ID3");
    // TM18 turns to "1" once the notice has been shown and would by itself keep it from showing
    // again. It is set back to "0" so that the silence here can only be due to the recording being
    // present.
    m.content.TM18 = "0";
    fx.OpenNode(course + 1);
    EXPECT_EQ(fx.env.services.boxes.size(), 1u);
}

TEST(LessonRecording, ANotebookSentenceOpensItsSourceRecordingOnce) {
    ProgramFixture fx;
    app::MainForm& m = fx.FormWithTree();
    fx.OpenNode(11);  // the load shows sentence 1, which opens its source
    EXPECT_EQ(m.NoteCurrentBook, "英语口语8000句");
    EXPECT_EQ(m.NoteLessonIndex, "1");
    // LastSen joins the source's course and lesson number with "~" and names the recording opened
    // last. While it matches the current sentence's source, OpenNoteSourceRecording opens nothing;
    // once cleared, it opens the source again, and the missing recording brings a second box.
    EXPECT_EQ(m.content.LastSen, "英语口语8000句~1");
    EXPECT_EQ(m.GetCurrentPath, fx.Path("\\Sound\\英语口语8000句\\1.mp3").string());
    ASSERT_EQ(fx.env.services.boxes.size(), 1u);  // that recording is not installed
    m.CurrentSentence = 1;
    m.content.OpenNoteSourceRecording();
    EXPECT_EQ(fx.env.services.boxes.size(), 1u);  // same source: nothing reopened
    m.content.LastSen.clear();                    // as a lesson load leaves it
    m.content.OpenNoteSourceRecording();
    EXPECT_EQ(fx.env.services.boxes.size(), 2u);
}

}  // namespace lesson_loading_test
}  // namespace content
