// The Chinese covers (the rule over UTF-16 units and the six switched panels), the
// per-sentence resets of the panels' notices and banners, and the copies and merge
// previews of the presenter's last steps, notebook sentences among them.
#include <gtest/gtest.h>

#include "audio/ab_tip_controls.h"
#include "content/face.h"
#include "content/menu_entries.h"
#include "content/record_edits.h"
#include "dictation/dictation_elements.h"
#include "dictation/menu_entries.h"
#include "dictation/results_and_reverse_input_controls.h"
#include "dictation/spelling_line_controls.h"
#include "dictation/word_dictation_button_controls.h"
#include "dictation/word_dictation_chinese_controls.h"
#include "fillin/fill_in_elements.h"
#include "fillin/first_word_notice_controls.h"
#include "menus/form2.h"
#include "modes/mode_index.h"
#include "modes/modes_elements.h"
#include "practice/face.h"
#include "practice/menu_entries.h"
#include "practice/ordering_tip_controls.h"
#include "practice/practice_elements.h"
#include "practice/recall_chinese_controls.h"
#include "presenter/lesson_on_screen.h"
#include "presenter/presenter.h"
#include "presenter/sentence_rules.h"
#include "reading/mini_player_menu.h"
#include "reading/reading_elements.h"
#include "reading/sentence_chinese_controls.h"
#include "reading/sentence_note_controls.h"
#include "reading/sentence_study_menu.h"

namespace presenter_test {
namespace covers_and_resets_test {

using presenter::CoverText;

// The rule works on UTF-16 units: ，！？。 stay as they are and any other unit becomes one ■, blanks,
// Latin letters and quotation marks included. So "A1 b" gives four squares, and a character above
// U+FFFF gives two.
TEST(CoverRule, OnlyTheFourMarksSurvive) {
    const struct {
        const char* chinese;
        const char* cover;
    } cases[] = {
        {"你好，世界！", "■■，■■！"},
        {"“我们，走吧？”", "■■■，■■？■"},
        {"他说:好.", "■■■■■"},        // ASCII colon and full stop
        {"一、二；三。", "■■■■■。"},  // enumeration comma and semicolon
        {"A1 b", "■■■■"},
        {"", ""},
        {"𠀀好", "■■■"},  // above U+FFFF: two units
    };
    for (const auto& c : cases) EXPECT_EQ(CoverText(c.chinese), c.cover) << c.chinese;
}

// Sentence 2 is the one most tests show, because it has a neighbour on both sides. The third
// record carries a key mark, the "@#" added behind the regular fields.
std::vector<std::string> Lesson() {
    return {
        Record(Field({Word("I"), " ", Word("go"), "."}), "我走。", "1", "2", "note"),
        Record(Field({Word("You"), " ", Word("come")}), "你来！", "2", "3"),
        Record(Field({Word("Go"), "!"}), "走！", "3", "4") + "@#",
    };
}

// Five panels fit the table because they hold the translation and its cover in two labels, of
// which one is visible at a time. The sixth, under WriteChineseCheck, has a single label whose
// caption switches between cover text and Chinese, so it is checked apart.
TEST(ChineseCovers, SixPanelsFollowTheirSettings) {
    LessonOnScreen lesson(Lesson());
    app::MainForm& m = lesson.m;
    presenter::Presenter& p = m.presenter;
    // The pointers lead to the live settings and controls of this lesson's form, so a row can set
    // its panel and read it back.
    struct Panel {
        int* setting;
        ui::Menu* item;
        ui::Label* translation;
        ui::Label* cover;
    };
    const Panel panels[] = {
        {&p.ClickChineseCheck, &m.form2.practice.ClickSetChinese, &m.recallChinese.ClickWordChineseLabel,
         &m.practiceElements.ClickChineseCoverLabel()},
        {&p.WordChineseCheck, &m.form2.dictation.SenSetChinese, &m.wordDictationChinese.WriteWordChineseLabel,
         &m.dictationElements.WriteChineseCoverLabel()},
        {&p.SenChineseCheck, &m.form2.sentenceStudy.SenModeChinese, &m.sentenceChinese.SenChineseLabel,
         &m.readingElements.SenChineseCoverLabel()},
        {&p.OrderChineseCheck, &m.form2.practice.OrderSetChinese, &m.practiceElements.OrderChineseLabel(),
         &m.practiceElements.OrderChineseCoverLabel()},
        {&p.BackChineseCheck, &m.form2.dictation.BackSetChinese, &m.dictationElements.BackChineseLabel(),
         &m.dictationElements.BackChineseCoverLabel()},
    };
    // 0 means covered; 1 and 2 both show the Chinese. The three passes share one lesson, so the
    // pass for 1 also proves that the covers put up under 0 are taken down again.
    for (int setting : {0, 1, 2}) {
        SCOPED_TRACE(setting);
        for (const Panel& panel : panels) *panel.setting = setting;
        p.WriteChineseCheck = setting;
        // The settings have to be in place before this call, since showing the sentence is what
        // applies them to the panels.
        lesson.Show(2);
        for (const Panel& panel : panels) {
            EXPECT_EQ(panel.translation->Visible(), setting != 0) << panel.translation->Path();
            EXPECT_EQ(panel.cover->Visible(), setting == 0) << panel.cover->Path();
            // The menu item names what a click would do next, not the present state: it offers to
            // show the Chinese while the cover is up.
            EXPECT_EQ(panel.item->Caption(), setting == 0 ? "显示中文" : "隐藏中文");
        }
        // "你来！" has two characters to hide and a mark that stays, hence "■■！".
        EXPECT_EQ(m.spellingLines.WriteSenChineseLabel.Caption(), setting == 0 ? "■■！" : "你来！");
        if (setting != 0) {
            EXPECT_EQ(m.spellingLines.WriteSenChineseLabel.ForeColor(), 0);
        }
        EXPECT_EQ(m.form2.dictation.SetChineseText.Caption(), setting == 0 ? "显示中文" : "隐藏中文");
        // Sentence study's note goes with its Chinese.
        EXPECT_EQ(m.sentenceNote.SenNoteText.Visible(), setting != 0);
    }
    // Every cover holds the cover text, every copy the Chinese.
    for (ui::Label* cover : m.modesElements.ChineseCoverLabels()) EXPECT_EQ(cover->Caption(), "■■！") << cover->Path();
    // The loop ended on setting 2, with the table's covers hidden. Their captions must be right
    // all the same, so the text is written whether or not a label is visible.
    for (ui::Label* copy : {&m.dictationElements.BackChineseLabel(), &m.fillInElements.CurrentWordChineseLabel(),
                            &m.practiceElements.OrderChineseLabel()})
        EXPECT_EQ(copy->Caption(), "你来！");
}

// Word fill-in is the exception among the panels: showing a sentence leaves the visibility of its
// two Chinese labels alone and renews just the text. For sentence 3, "走！", the cover becomes "■！"
// while staying hidden.
TEST(ChineseCovers, WordFillInKeepsWhatItsOwnClicksLeft) {
    LessonOnScreen lesson(Lesson());
    app::MainForm& m = lesson.m;
    m.fillInElements.CurrentWordChineseLabel().SetVisible(true);
    m.fillInElements.CurrentWordChineseCoverLabel().SetVisible(false);
    lesson.Show(3);
    EXPECT_TRUE(m.fillInElements.CurrentWordChineseLabel().Visible());
    EXPECT_FALSE(m.fillInElements.CurrentWordChineseCoverLabel().Visible());
    EXPECT_EQ(m.fillInElements.CurrentWordChineseCoverLabel().Caption(), "■！");
}

// Everything is first put into the state a busy exercise would leave, visible notices, counts of 4
// and 2 and typed text, because a control that was hidden from the start would pass without any
// reset.
TEST(PanelResets, NoticesBannersAndOrderingStateCleared) {
    LessonOnScreen lesson(Lesson());
    app::MainForm& m = lesson.m;
    // The list type is spelled out because the pointers are of different control types and could
    // not be deduced as one.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &m.fillInElements.RecordFirstWordNotice(), &m.modesElements.FirstSenNotice(),
             &m.firstWordNotice.CurrentWordFirstNotice, &m.fillInElements.CueAutoFillTip(),
             &m.fillInElements.PhraseCueTip(), &m.orderingTip.OrderRightTip, &m.dictationElements.BackSenDoneTip(),
             &m.dictationElements.BackWordRightTip(), &m.abTip.ABTip, &m.dictationElements.WriteWordClickTip(),
             &m.dictationElements.PenSenRightTip(), &m.dictationElements.WriteWholeWordText()})
        c->SetVisible(true);
    m.practice.OrderWrongCount = 4;
    m.practice.OrderHoverIndex = 2;
    m.resultsAndReverseInput.BackText.SetText("typed");
    lesson.Show(2);
    // This must name the same controls as the list above; one added here alone might be hidden
    // already and prove nothing.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &m.fillInElements.RecordFirstWordNotice(), &m.modesElements.FirstSenNotice(),
             &m.firstWordNotice.CurrentWordFirstNotice, &m.fillInElements.CueAutoFillTip(),
             &m.fillInElements.PhraseCueTip(), &m.orderingTip.OrderRightTip, &m.dictationElements.BackSenDoneTip(),
             &m.dictationElements.BackWordRightTip(), &m.abTip.ABTip, &m.dictationElements.WriteWordClickTip(),
             &m.dictationElements.PenSenRightTip(), &m.dictationElements.WriteWholeWordText()})
        EXPECT_FALSE(c->Visible()) << c->Path();
    EXPECT_EQ(m.practice.OrderWrongCount, 0);
    EXPECT_EQ(m.practice.OrderHoverIndex, 0);
    EXPECT_EQ(m.resultsAndReverseInput.BackText.Text(), "");
    EXPECT_EQ(m.form2.miniPlayer.MiniPause.Caption(), "暂停");
    // The banner is fitted to its text with 180 to spare, so a text 1000 wide would need a banner
    // of 1180.
    EXPECT_DOUBLE_EQ(m.dictationElements.BackSenDoneTip().Width(), m.dictationElements.BackSenDoneText().Width() + 180);
}

// Sentence 1 consists of the token "..." alone and has no word to fill in, so showing it must not
// switch button 5 back on. Sentence 2 has the word "Go", and there the button has to return.
TEST(PanelResets, SentenceWithoutBlanksKeepsTheFillButtonOff) {
    LessonOnScreen lesson({Record(Field({"..."}), "……", "1", "2"), Record(Field({Word("Go")}), "走", "2", "3")});
    app::MainForm& m = lesson.m;
    m.wordDictationButtons.WriteCommand[5].SetEnabled(
        false);  // as word dictation leaves a sentence with nothing to fill
    lesson.Show(1);
    EXPECT_FALSE(m.wordDictationButtons.WriteCommand[5].Enabled());
    lesson.Show(2);
    EXPECT_TRUE(m.wordDictationButtons.WriteCommand[5].Enabled());
}

TEST(MergePreviews, CopiesAndTheTwoItems) {
    LessonOnScreen lesson(Lesson());
    app::MainForm& m = lesson.m;
    // Set by hand before the sentence is shown, so the record panel's label can match only if the
    // caption is copied across and not worked out anew.
    m.fillInElements.CurrentWordPosLabel().SetCaption("1 / 5");
    lesson.Show(2);
    EXPECT_EQ(m.fillInElements.RecordWordPosLabel().Caption(), "1 / 5");
    // The tip sits 180 below the bottom edge of the Chinese label, so it moves with that label's
    // height.
    EXPECT_DOUBLE_EQ(m.dictationElements.WriteSenDoneTip().Top(),
                     m.sentenceChinese.SenChineseLabel.Top() + m.sentenceChinese.SenChineseLabel.Height() + 180);
    // Item 0 merges with the sentence before and item 1 with the one after. Sentence 2 of three
    // has both.
    EXPECT_TRUE(m.form2.content.TwoSen[0].Enabled());
    EXPECT_TRUE(m.form2.content.TwoSen[1].Enabled());
    // With the key-sentence filter on nothing is offered.
    m.content.KeySenOnly = 1;
    // The same sentence is shown again with both items still enabled from the first time, so they
    // must be actively switched off.
    lesson.Show(2);
    EXPECT_FALSE(m.form2.content.TwoSen[0].Enabled());
    EXPECT_FALSE(m.form2.content.TwoSen[1].Enabled());
}

// A merge takes its start from the earlier record and its end from the later one: 1 to 2 and 2 to
// 3.5 become 1 to 3.5. The Chinese is joined with a blank, while the notes "n1" and "n2" run
// together as "n1n2".
TEST(MergePreviews, AreTheRecordsTheMergeWrites) {
    const std::string a = Record(Field({Word("I"), " ", Word("see")}), "我看见", "1", "2", "n1", "1") + "@#";
    const std::string b = Record(Field({Word("you"), "."}), "你", "2", "3.5", "n2");
    const std::string c = Record(Field({Word("Go"), "!"}), "走", "4", "5");
    LessonOnScreen lesson({a, b, c});
    app::MainForm& m = lesson.m;
    lesson.Show(2);
    // A word at the end gets one blank token before the next sentence's first token, a
    // full stop is followed directly; the key mark and the done flag do not survive; nine
    // "#" in all.
    EXPECT_EQ(presenter::InsideOf(m.presenter).LastSaveRec,
              Field({Word("I"), " ", Word("see"), " ", Word("you"), "."}) + "#我看见 你#1#3.5#n1n2#####");
    EXPECT_EQ(presenter::InsideOf(m.presenter).NextSaveRec,
              Field({Word("you"), ".", Word("Go"), "!"}) + "#你 走#2#5#n2#####");
    // The literals above fix the format; these two lines tie the previews to the function that
    // merges records, so a change to one side alone shows up here.
    EXPECT_EQ(presenter::InsideOf(m.presenter).LastSaveRec, content::MergedRecord(a, b));
    EXPECT_EQ(presenter::InsideOf(m.presenter).NextSaveRec, content::MergedRecord(b, c));
}

// A notebook record ends with its source, book and lesson number joined by "~". Sentences 1 and 2
// share lesson 1 of one book, while sentence 3 comes from another book, so only the first pair may
// be merged.
TEST(MergePreviews, NotebookKeepsTheEarlierSourceAndNeverMergesTwoLessons) {
    const std::string a = Record(Field({Word("I"), " ", Word("go")}), "我走", "1", "2") + "英语口语8000句~1#";
    const std::string b = Record(Field({Word("You"), " ", Word("come")}), "你来", "3", "4") + "英语口语8000句~1#";
    const std::string c = Record(Field({Word("Hi")}), "嗨", "5", "6") + "英语900句~2#";
    LessonOnScreen lesson({a, b, c});
    app::MainForm& m = lesson.m;
    m.CurrentBook = "我的笔记本";
    lesson.Show(2);
    EXPECT_TRUE(m.form2.content.TwoSen[0].Enabled());   // a and b: one source lesson
    EXPECT_FALSE(m.form2.content.TwoSen[1].Enabled());  // b and c: two
    // The tail is compared together with the five "#" before it, which shows that the source
    // stands there once and not once for each merged record.
    const std::string& merged = presenter::InsideOf(m.presenter).LastSaveRec;
    EXPECT_EQ(merged.substr(merged.size() - std::string("#####英语口语8000句~1#").size()), "#####英语口语8000句~1#");
}

}  // namespace covers_and_resets_test
}  // namespace presenter_test

namespace presenter_test {
namespace covers_and_resets_test {

TEST(NotebookSource, OneOpeningPerSourceLessonAndOnlyValidSources) {
    // The order of the rows matters: each is judged against the source lesson remembered from the
    // rows before. The second row opens nothing just because the first has opened the same lesson.
    const struct {
        const char* source;
        bool opens;
    } sources[] = {
        {"英语口语8000句~5#", true},   {"英语口语8000句~5#", false},  // same lesson: shared opening
        {"英语口语8000句~6#", true},   {"英语口语8000句~abc#", false}, {"英语口语8000句~0#", false},
        {"英语口语8000句~-1#", false}, {"英语口语8000句~2.5#", false}, {"..~3#", false},
        {"[自建]课本1~7#", true},
    };
    std::vector<std::string> records;
    for (const auto& s : sources) records.push_back(Record(Field({Word("Hi")}), "嗨", "1", "2") + s.source);
    LessonOnScreen lesson(records);
    app::MainForm& m = lesson.m;
    m.CurrentBook = "我的笔记本";
    // With nothing remembered, the first valid source has to open its lesson.
    m.content.LastSen.clear();
    int f = 0;
    for (const auto& s : sources) {
        ++f;
        SCOPED_TRACE(s.source);
        const std::string before = m.content.LastSen;
        // Cleared before each sentence, so a path found afterwards can only come from this showing
        // and counts as an opening.
        m.GetCurrentPath.clear();
        lesson.Show(f);
        EXPECT_EQ(!m.GetCurrentPath.empty(), s.opens);
        // LastSen holds book and lesson number of the remembered source. For a rejected source it
        // must stay unchanged; the row that shares its lesson with the one before is left out by
        // the second condition.
        if (!s.opens && before != m.NoteCurrentBook + m.NoteLessonIndex) {
            EXPECT_EQ(m.content.LastSen, before);
        }
    }
    // Five sources were rejected on the way, and none of them may leave a notice waiting.
    EXPECT_FALSE(m.content.NoSourceNoticePending);
}

}  // namespace covers_and_resets_test
}  // namespace presenter_test
