// The clickable labels: the five help boxes exactly, the Chinese lines and their covers,
// the links, the word panel's keypad, and elements that do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_elements.h"
#include "audio/engine_controls.h"
#include "audio/face.h"
#include "content/content_elements.h"
#include "content/face.h"
#include "dictation/dictation_elements.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "fillin/face.h"
#include "fillin/fill_in_elements.h"
#include "fillin/word_study_chinese_controls.h"
#include "modes/face.h"
#include "modes/help_texts.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "presenter/face.h"
#include "presenter/presenter_elements.h"
#include "reading/change_engine_tip_controls.h"
#include "reading/face.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_note_row_controls.h"
#include "support/study_window.h"
#include "tutorials/document_viewer.h"
#include "tutorials/face.h"
#include "tutorials/phonetic_chart.h"

namespace modes {
namespace clickable_labels_test {

using M = app::MainControls;
using testing_support::StudyWindow;

// Clicks elements of the Label1 array by index on a study window and checks what each click does:
// show a help box, swap a Chinese line with its cover, go back to the first sentence, type a
// digit, change the engine or open a document. Since the clicks go through the index, the tests
// also fix which index leads to which action. The expected help texts are built once by Joined,
// which puts a line break between entries and none at the end. Elements without an action are
// checked by comparing a snapshot of all controls before and after.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    // The break goes in only once there is text: {"a", "b"} gives "a\r\nb". An empty first entry
    // would therefore add no break of its own.
    for (const std::string& line : lines) s += (s.empty() ? "" : "\r\n") + line;
    return s;
}

// Compared character by character, so the spacing counts: the F9 entry has a space after its colon
// and the F6 entry has none.
const std::string kWordDictationPractice = Joined(
    {"F6：单词词义、字母、读音等顺序提示（连续按下）", "F7或方向键左：向前删除单词", "F8或方向键右：向后填写单词",
     "F9： 朗读句子", "F10：英文句子提示", "F11：中文句子提示", "F12：重做当前句子", "PageUp或方向键上：上一句",
     "PageDown或方向键下：下一句", "Ctrl+F9：常速朗读-慢速朗读切换",
     "鼠标点击光标处的单词：自动拼写该单词，拼写后继续点击可进入下一词；右键点击弹出提示菜单，点击相应选项可以提示。",
     "鼠标点击句中拼写后的单词：查词并朗读", "鼠标按住“删除”按钮：快速删除单词/重置当前句子",
     "鼠标按住“填写”按钮：快速填写单词/显示整条句子", "鼠标按住“提示”按钮：提示整条句子"});
// Differs from the practice text in leaving out F7, F8 and the held delete and fill buttons. Its
// mouse entry offers hints by right click and does not mention automatic spelling. This makes 11
// entries against 15.
const std::string kWordDictationTest = Joined(
    {"F6：单词词义、字母、读音等顺序提示（连续按下）", "F9： 朗读句子", "F10：英文句子提示", "F11：中文句子提示",
     "F12：重做当前句子", "PageUp或方向键上：上一句", "PageDown或方向键下：下一句", "Ctrl+F9：常速朗读-慢速朗读切换",
     "鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。",
     "鼠标点击句中拼写后的单词：查词并朗读", "鼠标按住“提示”按钮：提示整条句子"});
// Page Up and Page Down move by word here, not by sentence, and there are no entries for F6, F10,
// F12 or Ctrl+F9.
const std::string kWordFillIn =
    Joined({"F7或方向键左：删除当前单词", "F8或方向键右：填写当前单词", "F9： 朗读句子", "F11：中文句子提示",
            "PageUp或方向键上：上一词", "PageDown或方向键下：下一词", "鼠标点击句中单词：指定填空词",
            "鼠标点击填空词：填写当前单词，填写后进入下一词；右键点击弹出提示菜单，点击相应选项可提示",
            "鼠标点击单词提示文本：查词并朗读"});
// F7 and F8 move the word to be spelled back and forth here, where the dictation text has them
// delete and fill in.
const std::string kReverseDictation = Joined(
    {"鼠标点击隐藏的英文单词：指定需要拼写的单词，右键点击可提示", "F6：单词词义、字母、读音等顺序提示（连续按下）",
     "F7或方向键左：前移需要拼写的单词", "F8或方向键右：后移需要拼写的单词", "F9： 朗读句子", "F10：英文句子提示",
     "F11：中文句子提示", "F12：重做当前句子", "PageUp或方向键上：上一句", "PageDown或方向键下：下一句",
     "Ctrl+F9：常速朗读-慢速朗读切换", "鼠标按住“提示”按钮：提示整条句子", "鼠标点击句中拼写后的单词：查词并朗读",
     "鼠标点击拼写框：自动拼写当前单词，右键点击可提示"});
// F7 and F8 act on the sentence here, and the Enter key checks it.
const std::string kFreeSpelling =
    Joined({"回车键：检查句子", "F7：向前删除句子", "F8：向后填写句子", "F9： 朗读句子", "F10：英文句子提示",
            "F11：中文句子提示", "F12：重做当前句子", "PageUp或方向键上：上一句", "PageDown或方向键下：下一句",
            "Ctrl+F9：常速朗读-慢速朗读切换", "鼠标点击隐藏状态的英文：显示英文句子",
            "鼠标点击隐藏状态的中文：显示中文句子", "鼠标右键点击显示的英文句子：查词并朗读"});

class Labels : public ::testing::Test {
protected:
    void Click(int index) { m.Label1.Click(index); }
    // Needs at least one recorded box, so call it only after a click that shows one.
    const ui::RecordedBox& LastBox() const { return w.fx.env.services.boxes.back(); }

    // Stays above m, whose initialiser reads w.m.
    StudyWindow w{3};
    app::MainForm& m = w.m;
};

TEST_F(Labels, TheMoreLinksPausePlaybackAndShowTheirHelpExactly) {
    // The label picks the help text, and for label 74 the test mode picks between two: 0 gives the
    // practice text, 1 and 2 both give the test text.
    const struct {
        int label, test;
        const std::string* text;
    } cases[] = {{74, 0, &kWordDictationPractice}, {74, 1, &kWordDictationTest},
                 {74, 2, &kWordDictationTest},     {85, 0, &kWordFillIn},
                 {109, 1, &kReverseDictation},     {155, 0, &kFreeSpelling}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.label << " test " << c.test);
        EXPECT_EQ(m.Label1[c.label].Caption(), "更多");
        m.WriteTestMode = c.test;
        // Playback is started anew in each pass because the click of the pass before has paused
        // it. The assertion after it matters: with nothing playing, the pause check at the end
        // would pass without proving anything.
        m.reading.SenPlayCommand_Click();
        ASSERT_TRUE(w.Playing());
        const std::size_t before = w.fx.env.services.boxes.size();
        Click(c.label);
        // Must hold before LastBox() is read, or an older box would be compared.
        ASSERT_EQ(w.fx.env.services.boxes.size(), before + 1);
        EXPECT_EQ(LastBox().prompt, *c.text);
        EXPECT_EQ(LastBox().title, "更多快捷键");
        EXPECT_EQ(LastBox().icon(), ui::mb::Information);
        EXPECT_EQ(LastBox().buttons(), ui::mb::OkOnly);
        EXPECT_FALSE(w.Playing()) << "playback goes on under the box";
    }
}

TEST_F(Labels, EachChineseLineAndItsCoverAlternate) {
    const struct {
        int first;           // the element clicked first
        ui::Label* covered;  // shown after the first click
        ui::Label* plain;
    } pairs[] = {{dictation::DictationElements::kBackChineseLabel, &m.dictationElements.BackChineseCoverLabel(),
                  &m.dictationElements.BackChineseLabel()},
                 {fillin::FillInElements::kCurrentWordChineseLabel, &m.fillInElements.CurrentWordChineseCoverLabel(),
                  &m.fillInElements.CurrentWordChineseLabel()},
                 {practice::PracticeElements::kOrderChineseLabel, &m.practiceElements.OrderChineseCoverLabel(),
                  &m.practiceElements.OrderChineseLabel()}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.first);
        // Starts with the plain line showing, so the first click has to cover it.
        p.plain->SetVisible(true);
        p.covered->SetVisible(false);
        for (int click = 1; click <= 3; ++click) {
            // Relies on each cover's index being one above that of its line. Clicks 1 and 3 go to
            // the line and click 2 to the cover, so the states run covered, plain, covered; the
            // third click shows that the cycle goes on.
            Click(click % 2 ? p.first : p.first + 1);
            EXPECT_EQ(p.covered->Visible(), click % 2 == 1) << "click " << click;
            EXPECT_EQ(p.plain->Visible(), click % 2 == 0) << "click " << click;
        }
    }
    // The other panels' covers reveal; the Chinese label itself covers again elsewhere.
    const struct {
        // Only the cover is reached through Label1 here; the Chinese text is a control of its own,
        // so the table holds an index for one and a pointer for the other.
        int cover;
        ui::Label* chinese;
    } reveals[] = {
        {dictation::DictationElements::kWriteChineseCoverLabel, &m.wordDictationChinese.WriteWordChineseLabel},
        {practice::PracticeElements::kClickChineseCoverLabel, &m.recallChinese.ClickWordChineseLabel},
        {fillin::FillInElements::kRecordChineseCoverLabel, &m.wordStudyChinese.VoiceChineseTextLabel}};
    for (const auto& r : reveals) {
        SCOPED_TRACE(r.cover);
        m.Label1[r.cover].SetVisible(true);
        r.chinese->SetVisible(false);
        Click(r.cover);
        EXPECT_FALSE(m.Label1[r.cover].Visible());
        EXPECT_TRUE(r.chinese->Visible());
    }
}

TEST_F(Labels, SentenceStudysCoverShowsTheChineseWithTheNoteOrItsPlaceholder) {
    // The empty note comes first and leaves the placeholder showing, so the second pass has to
    // take it away, not just leave it hidden.
    for (const std::string& note : {std::string(), std::string("a note")}) {
        SCOPED_TRACE(note);
        m.readingElements.SenChineseCoverLabel().SetVisible(true);
        m.sentenceChinese.SenChineseLabel.SetVisible(false);
        // Hidden beforehand so that only the click can bring the note back.
        m.sentenceNote.SenNoteText.SetVisible(false);
        m.sentenceNote.SenNoteText.SetText(note);
        Click(reading::ReadingElements::kSenChineseCoverLabel);
        EXPECT_FALSE(m.readingElements.SenChineseCoverLabel().Visible());
        EXPECT_TRUE(m.sentenceChinese.SenChineseLabel.Visible());
        EXPECT_TRUE(m.sentenceNote.SenNoteText.Visible());
        EXPECT_EQ(m.sentenceNoteRow.NoneNotePicture.Visible(), note.empty());
    }
}

TEST_F(Labels, TheBackToFirstLinkGoesToTheFirstSentenceOrKeyWord) {
    for (int link : {modes::ModesElements::kBackToFirstText, modes::ModesElements::kBackToFirstLink}) {
        m.modes.TabImage_Click(ModeSen);
        m.CurrentSentence = 3;
        m.presenter.ShowCurrentSen();
        Click(link);
        EXPECT_EQ(m.CurrentSentence, 1);
        m.modes.TabImage_Click(ModeCurrentWord);  // the first key word instead
        m.CurrentSentence = 3;
        // Shows sentence 3 first, so that a jump to sentence 1 can be seen.
        m.presenter.ShowCurrentSen();
        Click(link);
        // The link starts from sentence 3 here too. Staying on 3, where sentence study went to 1,
        // tells the key-word target from the plain first sentence.
        EXPECT_EQ(m.CurrentSentence, 3);
    }
    EXPECT_EQ(m.Label1[modes::ModesElements::kBackToFirstText].Caption(), "点击    或按Home键返回首句");
    EXPECT_EQ(m.Label1[modes::ModesElements::kBackToFirstLink].Caption(), "这里");
}

TEST_F(Labels, TheMeaningOfWordInSentenceStudyAlternatesWithItsMask) {
    ui::Label& meaning = m.fillInElements.RecordWordChineseLabel();
    m.wordPanel.WordChineseTextLabel.SetCaption("说");
    m.fillin.MaskedMeaning = "■";
    // The masked start is set by the colour alone; the caption is not touched. The first click
    // must then reveal the meaning, the second put the mask and the cover colour back, and the
    // third reveal it again.
    meaning.SetForeColor(StudyWindow::kChineseCover);
    for (int click = 1; click <= 3; ++click) {
        Click(fillin::FillInElements::kRecordWordChineseLabel);
        const bool shown = click % 2 == 1;
        EXPECT_EQ(meaning.Caption(), shown ? "说" : "■");
        EXPECT_EQ(meaning.ForeColor(), shown ? ui::color::Black : StudyWindow::kChineseCover);
    }
}

TEST_F(Labels, TheKeypadTypesItsDigitAtTheCaretOrOverTheSelection) {
    ui::TextBox& pron = m.dictionaryElements.WordPronEditText();
    pron.SetText("ab");
    // With the caret between the two letters, 209 inserts its digit and gives "a1b". Selecting the
    // first two characters and clicking 218 then replaces "a1" with "0", which gives "0b".
    pron.SetSelStart(1);
    Click(209);
    EXPECT_EQ(pron.Text(), "a1b");
    pron.SetSelStart(0);
    pron.SetSelLength(2);
    Click(218);
    EXPECT_EQ(pron.Text(), "0b");
    // The keys run 1 to 9 and then 0: 209 gives 1, 217 gives 9, and 218 gives 10 % 10 = 0.
    for (int k = 209; k <= 218; ++k) EXPECT_EQ(m.Label1[k].Caption(), std::to_string((k - 208) % 10));
}

TEST_F(Labels, TheEngineLinkSwitchesToTheBackupEngineAndSaysSo) {
    // The tip is shown and the lesson moved to sentence 3 first, so that hiding the tip and going
    // back to sentence 1 are visible effects of the click.
    m.changeEngineTip.ChangeEngineTip.SetVisible(true);
    m.CurrentSentence = 3;
    Click(reading::ReadingElements::kChangeEngineLink);
    EXPECT_FALSE(m.changeEngineTip.ChangeEngineTip.Visible());
    EXPECT_TRUE(m.engine.Option3.Value());
    EXPECT_TRUE(m.audio.BackupEngine());
    EXPECT_EQ(m.CurrentSentence, 1);
    EXPECT_EQ(LastBox().prompt, "语音引擎更换完毕");
    EXPECT_EQ(LastBox().title, "提示");
    EXPECT_EQ(LastBox().icon(), ui::mb::Information);
    const std::size_t boxes = w.fx.env.services.boxes.size();
    Click(reading::ReadingElements::kChangeEngineText);  // tests nothing: says it again
    EXPECT_EQ(w.fx.env.services.boxes.size(), boxes + 1);
}

TEST_F(Labels, TheWordFormLinkOpensItsDocumentAndThePhoneticLinkTheChart) {
    w.fx.WriteDocument("\\SETTING\\word.rtf", "变化规则");
    Click(dictionary::DictionaryElements::kWordFormWord);
    tutorials::Form11& doc = m.tutorials.Form11;
    EXPECT_TRUE(doc.Visible());
    // The document opens beside the main window, which owns it, without blocking it.
    EXPECT_FALSE(doc.IsModal());
    EXPECT_EQ(doc.Owner(), &m);
    EXPECT_EQ(doc.Label1.Caption(), "单词词形变化说明");
    EXPECT_EQ(doc.RichTextBox1.Text(), "变化规则");
    // Hidden so that the next visibility check proves the window was opened again.
    doc.Hide();
    // With the file gone, the same window must come up empty: its text has to be replaced at each
    // opening, not kept from the last one.
    w.fx.Remove("\\SETTING\\word.rtf");
    Click(dictionary::DictionaryElements::kWordFormName);
    EXPECT_TRUE(doc.Visible()) << "without its document the window opens empty";
    EXPECT_EQ(doc.RichTextBox1.Text(), "");

    Click(fillin::FillInElements::kRecordWordPronLabel);
    EXPECT_TRUE(m.tutorials.Form19.Visible());
    EXPECT_EQ(m.tutorials.Form19.Owner(), &m);
}

TEST_F(Labels, TheWordListsLabelsAndTheVoiceAdjustLink) {
    m.wordPanel.WordPicture.SetVisible(true);
    m.dictionaryElements.SenTipPicture().SetVisible(true);
    Click(dictionary::DictionaryElements::kWordListHeadLabel);
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());
    EXPECT_FALSE(m.dictionaryElements.SenTipPicture().Visible());
    // Shown again because the click on the list heading has just hidden it.
    m.wordPanel.WordPicture.SetVisible(true);
    Click(dictionary::DictionaryElements::kSenTipChinese);
    EXPECT_FALSE(m.wordPanel.WordPicture.Visible());
    // A value other than 0, so that the reset link has something to clear.
    m.content.WordListHover = 4;
    Click(dictionary::DictionaryElements::kWordListResetLink);
    EXPECT_EQ(m.content.WordListHover, 0);
    Click(audio::AudioElements::kVoiceAdjustBatchLink);
    EXPECT_EQ(m.audioElements.VoiceAdjustPicture().Height(), 2370);
}

// What a click can change: every control's look and the main window's position state.
std::string Look(const app::MainForm& m) {
    std::string s = std::to_string(m.CurrentSentence) + " " + std::to_string(m.ModeIndex) + "\n";
    for (const auto& c : m.Controls())
        s += c->Path() + std::to_string(c->Visible()) + std::to_string(c->Enabled()) + c->Caption() +
             std::to_string(c->ForeColor()) + std::to_string(c->Height()) + "\n";
    return s;
}

TEST_F(Labels, AnElementThatIsNoLinkDoesNothing) {
    const std::size_t boxes = w.fx.env.services.boxes.size();
    // 73 lies just below the help link 74 and 219 just above the last keypad key 218, so an index
    // range that is off by one shows up here.
    for (int index : {content::ContentElements::kNextLessonTipLabel, dictionary::DictionaryElements::kPronOpenLabel, 0,
                      73, 113, 219, presenter::PresenterElements::kEnglishCoverColorLabel, 500}) {
        SCOPED_TRACE(index);
        // Taken anew in each pass, so that a change is blamed on the index that caused it.
        const std::string before = Look(m);
        Click(index);
        EXPECT_EQ(Look(m), before);
    }
    // Message boxes are not part of the snapshot, so they are counted separately, once over all
    // the clicks.
    EXPECT_EQ(w.fx.env.services.boxes.size(), boxes);
}

}  // namespace clickable_labels_test
}  // namespace modes
