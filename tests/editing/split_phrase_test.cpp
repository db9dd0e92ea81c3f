// The split and add-phrase dialogs: the records they make, their refusals, and their
// binding to the sentence they opened on.
#include <gtest/gtest.h>

#include "audio/face.h"
#include "editing/editing.h"
#include "editing/menu_entries.h"
#include "editing/phrase_form.h"
#include "editing/split_form.h"
#include "editing_fixture.h"
#include "menus/form2.h"
#include "platform/media_player.h"
#include "reading/face.h"
#include "video/video_form.h"

namespace editing::testing {
namespace split_phrase_test {

// The fields between # marks are the word tokens, the Chinese, the start and end times, the note
// and the marks after it. The ◆ in the first token is absent from the rebuilt records expected
// below, as the tokens are encoded afresh from the display text.
const std::string kTea =
    "^I$i$◆$$$$^ ^like$like$$$$$^ ^tea$tea$$$$$^ ^and$and$$$$$^ ^coffee$coffee$$$$$^.^#我喜欢茶和咖啡。#1.2#3.9#a note#1#@#";
const std::vector<std::string> kLesson = {Rec("Before", "前#0.2#1.2###"), kTea, Rec("After", "后#3.9#5###")};

// The dialog binds to the sentence current when it opens, so SetUp moves to the second record
// before clicking the menu entry.
struct Split : EditingFixture {
    SplitForm& split = m.editing.Form12();
    void SetUp() override {
        OpenPlain(kLesson);
        m.reading.SenNextCommand_Click();  // the tea sentence
        m.form2.editing.SenEdit[1].RaiseClick();
    }
    // Fills the boxes only; each test clicks Command3 itself, so it can change other state first.
    void Mark(const std::string& english, const std::string& chinese, const std::string& cut) {
        split.Text7.SetText(english);
        split.Text9.SetText(chinese);
        split.Text10.SetText(cut);
    }
};

TEST_F(Split, OpensOnTheCurrentSentence) {
    EXPECT_TRUE(split.Visible());
    EXPECT_EQ(split.Text7.Text(), "I like tea and coffee.");
    EXPECT_EQ(split.Text9.Text(), "我喜欢茶和咖啡。");
    EXPECT_EQ(split.Text10.Text(), "0");
}

TEST_F(Split, TwoRecordsAroundTheCutKeepTheNoteAndTheMark) {
    // The cut becomes the end of the first record and the start of the second, with 2.40 stored as
    // 2.4. The blank after the English mark stays as the second record's leading separator.
    Mark("I like tea* and coffee.", "我喜欢茶*和咖啡。", "2.40");
    split.Command3.RaiseClick();
    const auto file = Records(kPlainLesson);
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[0], kLesson[0]);
    EXPECT_EQ(file[1], "^I$I$$$$$^ ^like$like$$$$$^ ^tea$tea$$$$$^#我喜欢茶#1.2#2.4#a note#1#@#");
    EXPECT_EQ(file[2], "^ ^and$and$$$$$^ ^coffee$coffee$$$$$^.^#和咖啡。#2.4#3.9#a note#1#@#");
    EXPECT_EQ(file[3], kLesson[2]);
    EXPECT_EQ(LastBox(), "句子修改完毕");
    EXPECT_FALSE(split.IsLoaded());
    // The position stays at 2, which is now the first half.
    EXPECT_EQ(m.CurrentSentence, 2);
}

TEST_F(Split, Refusals) {
    struct Case {
        const char* english;
        const char* chinese;
        const char* cut;
        const char* message;
    };
    // Each row passes the checks of the rows before it, so the order of the refusals shows. A cut
    // still at the opening value "0" has its own message. Otherwise the cut must lie strictly
    // between 1.2 and 3.9: both ends are refused, as are an empty box and a number with a trailing
    // letter.
    const Case cases[] = {
        {"no mark", "无", "0", "请在英文句子中输入分隔符！"},
        {"a*b", "无", "0", "请在中文句子中输入分隔符！"},
        {"a*b", "甲*乙", "0", "请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮"},
        {"a*b", "甲*乙", "1.2", "截取的时间需是当前句子开始点与结束点之间的秒数，请重新截取。"},
        {"a*b", "甲*乙", "3.9", "截取的时间需是当前句子开始点与结束点之间的秒数，请重新截取。"},
        {"a*b", "甲*乙", "", "截取的时间需是当前句子开始点与结束点之间的秒数，请重新截取。"},
        {"a*b", "甲*乙", "2.5s", "截取的时间需是当前句子开始点与结束点之间的秒数，请重新截取。"},
    };
    for (const Case& c : cases) {
        Mark(c.english, c.chinese, c.cut);
        split.Command3.RaiseClick();
        EXPECT_EQ(LastBox(), c.message) << c.english << " " << c.cut;
        EXPECT_TRUE(split.Visible());
    }
    EXPECT_EQ(Records(kPlainLesson), kLesson);
}

TEST_F(Split, FurtherMarksAreKeptOutOfTheRecords) {
    // Only the first * divides. The later * and the # become full-width, since a plain # inside
    // the text would read as a field separator.
    Mark("a*b*c#d", "甲*乙*丙", "3");
    split.Command3.RaiseClick();
    const auto file = Records(kPlainLesson);
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[2], "^b$b$$$$$^＊^c$c$$$$$^＃^d$d$$$$$^#乙＊丙#3#3.9#a note#1#@#");
}

TEST_F(Split, AChangedSentenceIsNeverSplit) {
    // The main window is now on the third sentence while the dialog still shows the second.
    m.reading.SenNextCommand_Click();
    Mark("a*b", "甲*乙", "2");
    split.Command3.RaiseClick();
    EXPECT_EQ(LastBox(), "当前句子已经改变，请关闭本窗口后重新打开。");
    EXPECT_EQ(Records(kPlainLesson), kLesson);
}

TEST_F(Split, RefusedUnderTheKeySentenceFilter) {
    // The marks and the cut are valid here, so the filter alone causes the refusal.
    m.content.KeySenOnly = 1;
    Mark("a*b", "甲*乙", "2");
    split.Command3.RaiseClick();
    EXPECT_EQ(LastBox(), "请切换回“显示全文”模式再修改句子");
    EXPECT_EQ(Records(kPlainLesson), kLesson);
}

// A bulk-added sentence has no place in a recording: its parts are spoken by the voice
// as it was, and neither may end before it starts.
TEST_F(Split, AnUntimedSentenceSplitsIntoTwoUntimedSentences) {
    // SetUp left the dialog open on the tea sentence; it has to be opened again on the custom
    // lesson.
    split.Unload();
    OpenCustom(
        2,
        {"^Where$where$$$$$^ ^is$is$$$$$^ ^the$the$$$$$^ ^bus$bus$$$$$^ ^stop$stop$$$$$^?^#火车站在哪里？#0#0#######"});
    m.form2.editing.SenEdit[1].RaiseClick();
    // The cut 1.0 is dropped. Kept, it would give the second part a start of 1.0 and an end of 0.
    Mark("Where is*the bus stop?", "火车站*在哪里？", "1.0");
    split.Command3.RaiseClick();
    EXPECT_EQ(LastBox(), "句子修改完毕");
    const auto file = Records(CustomLesson(2));
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(file[0], "^Where$Where$$$$$^ ^is$is$$$$$^#火车站#0#0#######");
    EXPECT_EQ(file[1], "^the$the$$$$$^ ^bus$bus$$$$$^ ^stop$stop$$$$$^?^#在哪里？#0#0#######");
}

TEST_F(Split, TheCutTimeComesFromTheLessonPlayer) {
    m.audio.videoForm.Load();
    platform::MediaPlayer* player = m.audio.LessonMediaPlayer();
    ASSERT_NE(player, nullptr);
    fx.platform.handles.media->SetLength("lesson.mp3", 10);
    ASSERT_TRUE(player->SetUrl("lesson.mp3"));
    player->SetCurrentPosition(2.125);
    split.Command5.RaiseClick();
    EXPECT_EQ(split.Text10.Text(), "2.125");
}

struct Phrase : EditingFixture {
    PhraseForm& phrase = m.editing.Form13();
    void SetUp() override {
        OpenPlain(kLesson);
        m.reading.SenNextCommand_Click();
        m.editing.ShowAddPhrase();
    }
    // Unlike the split helper, this one also submits, so every call is a full attempt.
    void Mark(const std::string& text) {
        phrase.Text4.SetText(text);
        phrase.Command3.RaiseClick();
    }
};

TEST_F(Phrase, ThePhraseBecomesOneWordTokenAndTheRestStays) {
    EXPECT_EQ(phrase.Text4.Text(), "I like tea and coffee.");
    EXPECT_EQ(phrase.Owner(), &m);
    // The brackets force one token whose headword is the phrase itself; the text outside them is
    // encoded as usual.
    Mark("I like [tea and coffee].");
    const auto file = Records(kPlainLesson);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(
        file[1],
        "^I$I$$$$$^ ^like$like$$$$$^ ^tea and coffee$tea and coffee$$$$$^.^#我喜欢茶和咖啡。#1.2#3.9#a note#1#@#");
    // Six Chinese characters take 18 bytes in UTF-8, so only the start of the message is compared.
    EXPECT_EQ(LastBox().substr(0, 18), "词组添加完毕");
    EXPECT_FALSE(phrase.IsLoaded());
}

TEST_F(Phrase, AtTheStartAndWithReservedMarks) {
    // With the bracket first, no separator precedes the phrase token. Reserved marks turn
    // full-width both inside and outside the brackets.
    Mark("[Tea#1] and coffee*");
    EXPECT_EQ(Records(kPlainLesson).at(1),
              "^Tea＃1$Tea＃1$$$$$^ ^and$and$$$$$^ ^coffee$coffee$$$$$^＊^#我喜欢茶和咖啡。#1.2#3.9#a note#1#@#");
}

TEST_F(Phrase, RefusedMarkingsAndAChangedSentenceChangeNothing) {
    // Missing, reversed and empty brackets are refused, and so is a phrase of four words, though
    // one of three is accepted above.
    for (const char* text : {"no brackets", "tea] [and", "[]", "[a b c d]"}) Mark(text);
    EXPECT_EQ(Records(kPlainLesson), kLesson);
    m.reading.SenBackCommand_Click();
    // This marking is well formed, so the refusal comes from the move to the first sentence.
    Mark("[I like] tea");
    EXPECT_EQ(LastBox(), "当前句子已经改变，请关闭本窗口后重新打开。");
    EXPECT_EQ(Records(kPlainLesson), kLesson);
}

}  // namespace split_phrase_test
}  // namespace editing::testing
