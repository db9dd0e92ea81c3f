// The word panel's commands: the three editors and what they store, the edit menu, the
// "more" command's word menu, dragging and the phonetic chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/lesson_records.h"
#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "app/settings_elements.h"
#include "audio/face.h"
#include "content/face.h"
#include "content/lesson_record.h"
#include "content/menu_entries.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/menu_entries.h"
#include "dictionary/word_list_row_controls.h"
#include "dictionary/word_panel_controls.h"
#include "editing/face.h"
#include "editing/phrase_form.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "presenter/face.h"
#include "reading/face.h"
#include "reading/full_text_menu.h"
#include "support/study_window.h"
#include "tutorials/face.h"
#include "tutorials/phonetic_chart.h"

namespace dictionary {
namespace word_panel_commands_test {

using testing_support::StudyWindow;

constexpr const char* kLesson = "\\Book\\英语口语8000句\\1.dat";
constexpr const char* kDictionary = "\\SETTING\\lib.dll";
constexpr const char* kWords = "$word[wə:d]n. 单词；字$look after[]照顾$get rid of[]摆脱$say[sei]v. 说$";
// "word" twice under its headword, once written "words"; a two-part and a three-part phrase.
const std::vector<std::string> kRecords = {
    "^Say$say$$$$$^ ^words$word$$$$$^ ^word$word$$$$$^.^#说#0.2#1#####",
    "^Look after$look after$$$$$^ ^it$it$$$$$^ ^get rid of$get rid of$$$$$^.^#照顾#1.2#2#####@#",
};

struct WordPanelCommands : ::testing::Test {
    StudyWindow w{1};
    app::MainForm& m = w.m;
    void SetUp() override {
        w.fx.WriteDocument(kDictionary, kWords);
        m.dictionary.LoadWordData();
        w.OpenLessonText(content::JoinRecords(kRecords));
        w.StopPlayback();
    }
    // The panel opened on token `token` of sentence `sentence` looked up as `word`.
    void OpenPanel(int sentence, int token, const std::string& word) {
        m.CurrentSentence = sentence;
        m.presenter.ShowCurrentSen();
        m.fillin.CurrentWriteIndex = token;
        m.content.TokenIndex = token;
        m.content.GetTokenWord();
        m.dictionary.CurrentWord = word;
        m.dictionary.FindCurrentWord();
        m.dictionary.WordPictureSet();
        m.wordPanel.WordPicture.SetVisible(true);
    }
    std::string Dictionary() const { return w.fx.ReadDocument(kDictionary).value_or(""); }
    void PressEnter() { w.d.PressKey(m, 13); }
    std::string LastBox() const { return w.fx.env.services.boxes.empty() ? "" : w.fx.env.services.boxes.back().prompt; }
};

TEST_F(WordPanelCommands, ThePhoneticEditorStoresOnEnterWithTheKeypadAndReservedMarksReplaced) {
    OpenPanel(1, 3, "word");
    m.form2.dictionary.EditSet[1].Click();
    ui::TextBox& editor = m.dictionaryElements.WordPronEditText();
    ASSERT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text(), "wə:d");
    EXPECT_EQ(editor.SelLength(), 4);
    EXPECT_TRUE(m.dictionaryElements.PronKeypadPicture().Visible());
    EXPECT_EQ(m.ActiveControl(), &editor);

    editor.SetText("wɜ:d$]");
    PressEnter();
    EXPECT_FALSE(editor.Visible());
    EXPECT_FALSE(m.dictionaryElements.PronKeypadPicture().Visible());
    EXPECT_EQ(editor.Text(), "wɜ:d$]");  // Enter added nothing
    EXPECT_EQ(m.wordPanel.WordPronTextLabel.Caption(), "wɜ:d＄］");
    EXPECT_EQ(Dictionary(), "$word[wɜ:d＄］]n. 单词；字$look after[]照顾$get rid of[]摆脱$say[sei]v. 说$");
    EXPECT_DOUBLE_EQ(m.dictionaryElements.PronCloseLabel().Left(),
                     m.wordPanel.WordPronTextLabel.Left() + m.wordPanel.WordPronTextLabel.Width() + 30 * m.DpiRatio);

    // An emptied phonetic is stored as "[]"; the focus leaving stores as Enter does.
    InsideOf(m.dictionary).EditWordPron();
    editor.SetText("");
    m.wordPanel.WordPicture.SetFocus();
    EXPECT_NE(Dictionary().find("$word[]n. 单词；字$"), std::string::npos) << Dictionary();
    EXPECT_EQ(m.wordPanel.WordPronTextLabel.Caption(), "");
}

TEST_F(WordPanelCommands, TheMeaningEditorClosesUpItsSemicolonsAndJoinsItsLines) {
    OpenPanel(1, 3, "word");
    m.wordPanel.Label5[1].RaiseClick();
    ui::TextBox& editor = m.dictionaryElements.WordChineseEditText();
    ASSERT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text(), "n. 单词；字");
    EXPECT_EQ(editor.SelLength(), 7);
    EXPECT_DOUBLE_EQ(editor.Width(), m.wordPanel.WordPicture.Width() - editor.Left() - 45 * m.DpiRatio);

    editor.SetText("n. 单词； 字\r\n词$");
    PressEnter();
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), "n. 单词；字 词＄");
    EXPECT_NE(Dictionary().find("$word[wə:d]n. 单词；字 词＄$look after"), std::string::npos) << Dictionary();
}

// The lesson's word list shows a meaning or phonetic edited in the panel at once, in every
// row of that headword, and keeps the other rows as they were.
TEST_F(WordPanelCommands, AnEditedMeaningOrPhoneticShowsInTheWordListAtOnce) {
    w.OpenLessonText(content::JoinRecords({"^Say$say$◆$$$$^ ^words$word$◆$$$$^ ^word$word$◆$$$$^.^#说#0.2#1#####@#"}));
    w.StopPlayback();
    ASSERT_EQ(m.dictionary.WordListCount, 3);
    auto row = [&](int n) {
        return m.wordListRows.WordEnglishLabel[n].Caption() + " " + m.wordListRows.WordPronLabel[n].Caption() + " " +
               m.wordListRows.WordChineseLabel[n].Caption();
    };
    OpenPanel(1, 3, "word");
    m.form2.dictionary.EditSet[0].Click();
    ASSERT_TRUE(m.dictionaryElements.WordChineseEditText().Visible());
    m.dictionaryElements.WordChineseEditText().SetText("n. 单词；字；话语");
    PressEnter();
    EXPECT_EQ(row(1), "say [sei] v. 说");
    EXPECT_EQ(row(2), "word [wə:d] n. 单词；字；话语");
    EXPECT_EQ(row(3), "word [wə:d] n. 单词；字；话语");
    EXPECT_GE(m.wordListRows.WordChineseLabel[2].Width(),
              m.env.Metrics().TextWidth(m.wordListRows.WordChineseLabel[2].Font(), "n. 单词；字；话语"));

    m.form2.dictionary.EditSet[1].Click();
    ASSERT_TRUE(m.dictionaryElements.WordPronEditText().Visible());
    m.dictionaryElements.WordPronEditText().SetText("wɜ:d");
    PressEnter();
    EXPECT_EQ(row(2), "word [wɜ:d] n. 单词；字；话语");
    EXPECT_EQ(row(1), "say [sei] v. 说");
}

TEST_F(WordPanelCommands, AnEntryNoLongerStoredLeavesTheDictionaryAsItWas) {
    OpenPanel(1, 3, "word");
    const std::string before = Dictionary();
    m.wordPanel.WordPronTextLabel.SetCaption("other");  // the panel no longer shows the stored entry
    InsideOf(m.dictionary).EditWordPron();
    m.dictionaryElements.WordPronEditText().SetText("x");
    PressEnter();
    EXPECT_EQ(Dictionary(), before);
    EXPECT_EQ(m.wordPanel.WordPronTextLabel.Caption(), "x");
}

TEST_F(WordPanelCommands, TheHeadwordEditorRewritesEveryTokenOfTheSentenceAndReloads) {
    OpenPanel(1, 3, "word");
    m.audio.VoicePlay();
    m.form2.dictionary.EditSet[2].Click();
    EXPECT_EQ(
        LastBox(),
        "注意：此处修改的是查词窗口中的单词，并非句子中的单词，如需修改句子中的单词，请在“全文浏览”模式点击“设置”-“辅助工具”-“句子修改”");
    ui::TextBox& editor = m.dictionaryElements.WordEditText();
    ASSERT_TRUE(editor.Visible());
    EXPECT_EQ(editor.Text(), "word");
    editor.SetText("w^o[rd");
    PressEnter();
    EXPECT_FALSE(editor.Visible());
    const auto records = w.fx.ReadRecords(kLesson);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], "^Say$say$$$$$^ ^words$w＾o［rd$$$$$^ ^word$w＾o［rd$$$$$^.^#说#0.2#1#####");
    EXPECT_EQ(records[1], kRecords[1]);
    EXPECT_EQ(m.lessonRecords.BasicLabel[1].Caption(), records[0]);  // reloaded
    EXPECT_FALSE(w.Playing());
    // The edit itself leaves the panel alone; the reload chooses the practice word again,
    // now under its new headword.
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), "w＾o［rd");
}

TEST_F(WordPanelCommands, AnEmptyHeadwordIsRefused) {
    OpenPanel(1, 3, "word");
    const auto before = w.fx.ReadBytes(kLesson);
    InsideOf(m.dictionary).EditWordEnglish();
    m.dictionaryElements.WordEditText().SetText("  ");
    PressEnter();
    EXPECT_FALSE(m.dictionaryElements.WordEditText().Visible());
    EXPECT_EQ(w.fx.ReadBytes(kLesson), before);
}

TEST_F(WordPanelCommands, WithTheFilterOnTheHeadwordEditReachesTheWholeLessonRecord) {
    m.form2.fullText.PointSen.Click();
    ASSERT_EQ(m.AllSenCount, 1);
    OpenPanel(1, 3, "it");
    InsideOf(m.dictionary).EditWordEnglish();
    m.dictionaryElements.WordEditText().SetText("its");
    PressEnter();
    const auto records = w.fx.ReadRecords(kLesson);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], kRecords[0]);
    EXPECT_EQ(records[1],
              "^Look after$look after$$$$$^ ^it$its$$$$$^ ^get rid of$get rid of$$$$$^.^#照顾#1.2#2#####@#");
}

TEST_F(WordPanelCommands, TheRecordingItemTellsTheFileAndOpensItsFolder) {
    OpenPanel(1, 3, "word");
    m.form2.dictionary.EditSet[3].Click();
    EXPECT_EQ(LastBox(), "请将自定义的语音文件“word.wav”拷贝到弹出的安装目录中（如果该文件已经存在请将其替换）。");
    const auto& opened = w.fx.platform.handles.shell->opened;
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(opened.back().find("Word"), std::string::npos) << opened.back();
}

TEST_F(WordPanelCommands, AddingAPhraseOpensItsDialogOwnedByTheWindow) {
    OpenPanel(2, 1, "look after");
    m.form2.dictionary.EditSet[5].Click();
    EXPECT_TRUE(m.editing.Form13().Visible());
}

TEST_F(WordPanelCommands, FromTheMiniPlayerTheEditsGoToTheFullTextWithThePanelCentred) {
    OpenPanel(1, 3, "word");
    m.ModeIndex = modes::ModeMini;
    m.form2.dictionary.EditSet[0].Click();
    EXPECT_EQ(m.ModeIndex, modes::ModeAll);
    EXPECT_TRUE(m.wordPanel.WordPicture.Visible());
    EXPECT_DOUBLE_EQ(m.wordPanel.WordPicture.Left(), m.Width() / 2 - m.wordPanel.WordPicture.Width() / 2);
    EXPECT_DOUBLE_EQ(m.wordPanel.WordPicture.Top(), m.Height() / 2 - m.wordPanel.WordPicture.Height() / 2);
    EXPECT_DOUBLE_EQ(m.settingsElements.TabMarkerIcon().Left(), m.tabs.TabImage[modes::ModeAll].Left());
    EXPECT_TRUE(m.dictionaryElements.WordChineseEditText().Visible());
}

TEST_F(WordPanelCommands, TheMoreCommandPreparesTheWordMenuForWordsFormsAndPhrases) {
    const struct {
        const char* name;
        int sentence, token;
        const char* word;
        bool cut, form, part3;
        const char* addKeyWord;
        const char* setSentence;
    } cases[] = {
        {"a headword as written", 1, 5, "word", false, false, false, "将该单词设为重点词", "将当前句设为重点句"},
        {"a form of its headword", 1, 3, "word", false, true, false, "将该单词设为重点词", "将当前句设为重点句"},
        {"a two-part phrase", 2, 1, "look after", true, false, false, "将该单词设为重点词", "取消当前句为重点句"},
        {"a three-part phrase", 2, 5, "get rid of", true, false, true, "将该单词设为重点词", "取消当前句为重点句"},
    };
    m.ModeIndex = modes::ModeSen;
    for (const auto& c : cases) {
        OpenPanel(c.sentence, c.token, c.word);
        w.fx.env.services.popups.clear();
        m.wordPanel.WordMoreImage.RaiseClick();
        ASSERT_EQ(w.fx.env.services.popups.size(), 1u) << c.name;
        EXPECT_NE(w.fx.env.services.popups.back().menu.find("WordMenu"), std::string::npos) << c.name;
        menus::Form2& f = m.form2;
        EXPECT_EQ(f.dictionary.CutThisWord.Visible(), c.cut) << c.name;
        EXPECT_TRUE(f.dictionary.WebFindWord[0].Visible()) << c.name;
        EXPECT_EQ(f.dictionary.WebFindWord[0].Caption(), std::string("查询“") + c.word + "”") << c.name;
        EXPECT_EQ(f.dictionary.WebFindWord[1].Visible(), c.form) << c.name;
        EXPECT_EQ(f.dictionary.WebFindWord[2].Visible(), c.cut) << c.name;
        EXPECT_EQ(f.dictionary.WebFindWord[3].Visible(), c.cut) << c.name;
        EXPECT_EQ(f.dictionary.WebFindWord[4].Visible(), c.part3) << c.name;
        EXPECT_EQ(f.dictionary.AddKeyWord.Caption(), c.addKeyWord) << c.name;
        EXPECT_EQ(f.content.WordSetSen.Caption(), c.setSentence) << c.name;
    }
    EXPECT_EQ(m.form2.dictionary.WebFindWord[1].Caption(), "查询“get rid of”");
    EXPECT_EQ(m.form2.dictionary.WebFindWord[2].Caption(), "查询“get”");
    EXPECT_EQ(m.form2.dictionary.WebFindWord[4].Caption(), "查询“of”");

    // A key word's item unmarks it.
    OpenPanel(1, 5, "word");
    m.wordRows.SenWordLabel[5].SetForeColor(m.WordColor);
    InsideOf(m.dictionary).WordMoreSet();
    EXPECT_EQ(m.form2.dictionary.AddKeyWord.Caption(), "取消该单词为重点词");
}

TEST_F(WordPanelCommands, InWordInSentenceStudyTheMoreCommandPopsUpTheWordListMenu) {
    OpenPanel(2, 1, "look after");
    m.ModeIndex = modes::ModeVoice;
    for (const auto& [word, phrase] : {std::pair{"look after", true}, std::pair{"it", false}}) {
        m.fillInElements.RecordCurrentWordLabel().SetCaption(word);
        w.fx.env.services.popups.clear();
        InsideOf(m.dictionary).WordMoreSet();
        ASSERT_EQ(w.fx.env.services.popups.size(), 1u);
        EXPECT_NE(w.fx.env.services.popups.back().menu.find("WordListSet"), std::string::npos);
        EXPECT_EQ(m.form2.dictionary.LookWordFind.Visible(), phrase) << word;
        EXPECT_EQ(m.form2.dictionary.CutListWord.Visible(), phrase) << word;
    }
}

TEST_F(WordPanelCommands, ThePanelIsDraggedByItsBackgroundAndThePhoneticOpensTheChart) {
    OpenPanel(1, 3, "word");
    const double left = m.wordPanel.WordPicture.Left(), top = m.wordPanel.WordPicture.Top();
    m.wordPanel.WordPicture.RaiseMouseMove(1, 0, 300, 300);  // no press first: nothing
    EXPECT_DOUBLE_EQ(m.wordPanel.WordPicture.Left(), left);
    m.wordPanel.WordPicture.RaiseMouseDown(1, 0, 100, 100);
    m.wordPanel.WordPicture.RaiseMouseMove(2, 0, 300, 300);  // the right button does not drag
    EXPECT_DOUBLE_EQ(m.wordPanel.WordPicture.Left(), left);
    m.wordPanel.WordPicture.RaiseMouseMove(1, 0, 150, 130);
    EXPECT_DOUBLE_EQ(m.wordPanel.WordPicture.Left(), left + 50);
    EXPECT_DOUBLE_EQ(m.wordPanel.WordPicture.Top(), top + 30);

    m.wordPanel.WordPronTextLabel.RaiseClick();
    EXPECT_TRUE(m.tutorials.Form19.Visible());
}

}  // namespace word_panel_commands_test
}  // namespace dictionary
