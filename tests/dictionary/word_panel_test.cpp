// The word panel's lookup and layout on a headless main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "app/main_form.h"
#include "base/atomic_file.h"
#include "base/document.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/dictionary_file.h"
#include "dictionary/word_panel_controls.h"
#include "platform/headless/headless_services.h"
#include "reading/full_text_word_controls.h"
#include "ui/headless/headless_environment.h"

namespace dictionary {
namespace word_panel_test {

namespace fs = std::filesystem;

const char* const kWords = "$China[tʃainə]中国$china[tʃinə]瓷器$what[w8t]什么$set[set]v. 放置 [计] 集合$blank[]空白"
                           "$hop[hCp]跳$hope[h3up]希望$run[rVn]跑$look after[luk a:ftə]照顾$";

class WordPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("tavrilo-panel-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_ / "SETTING");
    }
    void TearDown() override {
        form_.reset();
        fs::remove_all(root_);
    }

    fs::path LibPath() const { return root_ / "SETTING" / "lib.dll"; }

    app::MainForm& Open(const char* dictionaryText = kWords) {
        if (dictionaryText) base::WriteDocumentText(LibPath(), dictionaryText);
        set_ = std::make_unique<platform::headless::HeadlessSet>(platform::headless::MakeHeadlessServices(
            env_.clock, [this](std::int64_t due, platform::Task t) { env_.loop.PostAt(due, std::move(t)); },
            root_ / "scratch"));
        form_ = std::make_unique<app::MainForm>(env_, set_->services, base::ProgramFolder(root_));
        form_->fullTextWords.AllWordTextLabel[0].SetFontSize(14.25);
        form_->dictionary.LoadWordData();
        return *form_;
    }

    static void Look(app::MainForm& m, const char* word) {
        m.dictionary.CurrentWord = word;
        m.dictionary.FindCurrentWord();
    }

    ui::HeadlessEnvironment env_;
    fs::path root_;
    std::unique_ptr<platform::headless::HeadlessSet> set_;
    std::unique_ptr<app::MainForm> form_;
};

double Right(const ui::Control& c) { return c.Left() + c.Width(); }
double Bottom(const ui::Control& c) { return c.Top() + c.Height(); }

int VisibleChars(app::MainForm& m) {
    int n = 0;
    for (int i = 1; i <= m.wordPanel.Label5.UBound(); ++i) n += m.wordPanel.Label5[i].Visible();
    return n;
}

std::string LaidOutMeaning(app::MainForm& m) {
    std::string s;
    for (int i = 1; i <= InsideOf(m.dictionary).WordChineseLength; ++i) s += m.wordPanel.Label5[i].Caption();
    return s;
}

TEST_F(WordPanelTest, FoundWordShowsTheDictionarySpellingPhoneticAndMeaning) {
    struct Case {
        const char* word;
        const char* head;
        const char* pron;
        const char* meaning;
    } cases[] = {
        {"china", "China", "tʃainə", "中国"},  // the first of two entries differing in case
        {"WHAT", "what", "w8t", "什么"},
        {"set", "set", "set", "v. 放置 [计] 集合"},  // brackets in a meaning are meaning
        {"blank", "blank", "", "空白"},
        {"Look After", "look after", "luk a:ftə", "照顾"},
    };
    app::MainForm& m = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Look(m, c.word);
        EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), c.head);
        EXPECT_EQ(m.wordPanel.WordPronTextLabel.Caption(), c.pron);
        EXPECT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), c.meaning);
        EXPECT_EQ(m.dictionaryElements.WordChineseEditText().Text(), c.meaning);
        EXPECT_EQ(LaidOutMeaning(m), c.meaning);
        EXPECT_EQ(InsideOf(m.dictionary).LastLookupWord, c.word);
        EXPECT_EQ(InsideOf(m.dictionary).WordMid, std::string("$") + c.head + "[" + c.pron + "]" + c.meaning);
    }
    Look(m, "china");
    EXPECT_EQ(InsideOf(m.dictionary).EntryStart, 1u);
}

TEST_F(WordPanelTest, UnknownWordIsAddedOnceSavedAndFoundLater) {
    app::MainForm& m = Open();
    Look(m, "zebra");
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), "zebra");
    EXPECT_EQ(m.wordPanel.WordPronTextLabel.Caption(), "");
    EXPECT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), "暂无解释");
    EXPECT_EQ(m.dictionaryElements.WordChineseEditText().Text(), "暂无解释");
    EXPECT_EQ(InsideOf(m.dictionary).EntryStart, 0u);
    EXPECT_DOUBLE_EQ(m.wordPanel.WordMoreImage.Left(), Right(m.wordPanel.WordEnglishTextLabel) + 90);
    EXPECT_DOUBLE_EQ(Right(m.dictionaryElements.WordMoreIcon()), Right(m.wordPanel.WordMoreImage) + 60);
    // The closing bracket moved 30 twips right, then the meaning layout stacked the rows
    // again and put it back against the phonetic (the word panel moves it once more).
    EXPECT_DOUBLE_EQ(m.dictionaryElements.PronCloseLabel().Left(), Right(m.wordPanel.WordPronTextLabel));
    const std::string added = std::string(kWords) + "zebra[]暂无解释$";
    EXPECT_EQ(m.dictionary.WordData.Text(), added);
    EXPECT_EQ(base::ReadDocumentText(LibPath()), added);

    // The same word again: no search, no append, the labels stay as they are.
    m.wordPanel.WordEnglishTextLabel.SetCaption("untouched");
    Look(m, "zebra");
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), "untouched");
    // Other capitals are looked up again and found through the found path.
    Look(m, "Zebra");
    EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), "zebra");
    EXPECT_EQ(m.wordPanel.WordPronTextLabel.Caption(), "");
    EXPECT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), "暂无解释");
    Look(m, "what");
    Look(m, "zebra");
    EXPECT_GT(InsideOf(m.dictionary).EntryStart, 0u);
    EXPECT_EQ(m.dictionary.WordData.Text(), added);
    EXPECT_TRUE(env_.services.boxes.empty());
}

// The previous look-up is skipped only while the data it was made in is still loaded.
TEST_F(WordPanelTest, AWordLookedUpBeforeTheDictionaryIsReloadedIsLookedUpAgain) {
    app::MainForm& m = Open(nullptr);
    Look(m, "what");
    ASSERT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), "暂无解释");
    base::WriteDocumentText(LibPath(), kWords);
    m.dictionary.LoadWordData();
    Look(m, "what");
    EXPECT_EQ(m.wordPanel.WordPronTextLabel.Caption(), "w8t");
    EXPECT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), "什么");
}

TEST_F(WordPanelTest, WordsThatWouldBreakTheFileAreShownButNotAdded) {
    app::MainForm& m = Open();
    for (const char* w : {"a$b", "x[y", "x]y", "two\r\nlines", ""}) {
        SCOPED_TRACE(w);
        Look(m, "what");
        Look(m, w);
        EXPECT_EQ(m.wordPanel.WordEnglishTextLabel.Caption(), w);
        EXPECT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), "暂无解释");
    }
    EXPECT_EQ(m.dictionary.WordData.Text(), kWords);
    EXPECT_EQ(base::ReadDocumentText(LibPath()), kWords);
}

TEST_F(WordPanelTest, UnreadableDictionaryIsKeptAndTheLearnerToldOnce) {
    fs::create_directories(LibPath());  // exists, but cannot be read as a file
    app::MainForm& m = Open(nullptr);
    Look(m, "apple");
    Look(m, "pear");
    EXPECT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), "暂无解释");
    EXPECT_EQ(m.dictionary.WordData.Text(), "");
    ASSERT_EQ(env_.services.boxes.size(), 1u);
    EXPECT_EQ(env_.services.boxes[0].title, "提示");
    EXPECT_NE(env_.services.boxes[0].prompt.find("lib.dll"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(LibPath()));
}

// A dictionary read only in part (here a document cut short) is looked up as far as it
// was read and never rewritten: neither an unknown word nor an edit reaches the file, and
// the learner is told once.
TEST_F(WordPanelTest, ADictionaryReadOnlyInPartIsNeverRewritten) {
    const std::string whole = base::MakeRtf(kWords);
    const std::string cut = whole.substr(0, whole.find("hope"));
    base::AtomicWriteFile(LibPath(), cut);
    app::MainForm& m = Open(nullptr);
    Look(m, "what");
    EXPECT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), "什么");
    Look(m, "zebra");
    EXPECT_EQ(m.wordPanel.WordChineseTextLabel.Caption(), "暂无解释");
    Look(m, "yak");
    EXPECT_FALSE(m.dictionary.WordData.Contains("zebra"));
    EXPECT_FALSE(InsideOf(m.dictionary).SaveWordData());
    EXPECT_EQ(base::ReadWholeFile(LibPath()), cut);
    EXPECT_FALSE(fs::exists(dictionary::BackupPath(LibPath())));
    ASSERT_EQ(env_.services.boxes.size(), 1u);
    EXPECT_EQ(env_.services.boxes[0].title, "提示");
    EXPECT_EQ(env_.services.boxes[0].prompt, "词典文件“SETTING\\lib.dll”没有完整读出：它已损坏，只读出了一部分。" +
                                                 std::string(dictionary::kUnreadableDictionaryConsequence));
}

TEST_F(WordPanelTest, EditedEntriesAreSavedButNeverOverAnUnreadableFile) {
    app::MainForm& m = Open();
    Look(m, "what");
    const EntrySpan what{InsideOf(m.dictionary).EntryStart, InsideOf(m.dictionary).EntryEnd};
    m.dictionary.WordData.Replace(what.end - 6, 6, "代词：什么");  // the meaning "什么"
    ASSERT_TRUE(InsideOf(m.dictionary).SaveWordData());
    const std::string saved = base::ReadDocumentText(LibPath()).value_or("");
    EXPECT_NE(saved.find("$what[w8t]代词：什么$"), std::string::npos);
    EXPECT_EQ(saved, m.dictionary.WordData.Text());

    fs::remove(LibPath());
    fs::create_directories(LibPath());
    m.dictionary.LoadWordData();
    EXPECT_FALSE(InsideOf(m.dictionary).SaveWordData());
    EXPECT_TRUE(fs::is_directory(LibPath()));
}

TEST_F(WordPanelTest, MissingDictionaryIsCreatedByTheFirstUnknownWord) {
    app::MainForm& m = Open(nullptr);
    Look(m, "apple");
    EXPECT_EQ(base::ReadDocumentText(LibPath()), "$apple[]暂无解释$");
    EXPECT_TRUE(env_.services.boxes.empty());
}

TEST_F(WordPanelTest, PanelHeadwordRulesUseThePanelOrder) {
    app::MainForm& m = Open();
    struct Case {
        const char* inflected;
        const char* stem;
        const char* pron;
        bool found;
    } cases[] = {
        {"hoped", "hop", "hCp", true},  // w-2 before w-1 on the panel
        {"hoping", "hop", "hCp", true},  {"Running", "run", "rVn", true},
        {"xyzing", "xyzing", "", false}, {"went", "went", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inflected);
        InsideOf(m.dictionary).EntryStart = 0;
        InsideOf(m.dictionary).StemPron.clear();
        InsideOf(m.dictionary).InflectedWord = c.inflected;
        InsideOf(m.dictionary).FindWinWord();
        EXPECT_EQ(InsideOf(m.dictionary).StemWord, c.stem);
        EXPECT_EQ(InsideOf(m.dictionary).EntryStart > 0, c.found);
        EXPECT_EQ(InsideOf(m.dictionary).StemPron, c.pron);
    }
}

TEST_F(WordPanelTest, RowsFollowTheFullTextFont) {
    app::MainForm& m = Open();
    struct Case {
        double size;
        double offset;
    } cases[] = {{14.25, 0}, {20, 0}, {22, 15}, {26, 15}, {28, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        m.fullTextWords.AllWordTextLabel[0].SetFontSize(c.size);
        m.dictionary.StackWordPanelRows();
        const ui::Label& head = m.wordPanel.WordEnglishTextLabel;
        EXPECT_DOUBLE_EQ(head.Font().Size, c.size);
        EXPECT_DOUBLE_EQ(m.wordPanel.Label5[0].Font().Size, c.size * 0.63);
        EXPECT_DOUBLE_EQ(m.wordPanel.WordMoreImage.Top(),
                         head.Top() + head.Height() / 2 - m.wordPanel.WordMoreImage.Height() / 2 + c.offset);
        EXPECT_DOUBLE_EQ(m.wordPanel.WordPronTextLabel.Top(), Bottom(head) + 30);
        EXPECT_DOUBLE_EQ(m.dictionaryElements.PronOpenLabel().Top(), m.wordPanel.WordPronTextLabel.Top() + 30);
        EXPECT_DOUBLE_EQ(m.wordPanel.WordPronTextLabel.Left(), Right(m.dictionaryElements.PronOpenLabel()));
        EXPECT_DOUBLE_EQ(m.wordPanel.Label5[0].Top(), Bottom(m.wordPanel.WordPronTextLabel) + 60);
        EXPECT_DOUBLE_EQ(m.Label1[153].Font().Size, c.size);
        EXPECT_DOUBLE_EQ(m.Label1[157].Font().Size, c.size * 0.63);
        EXPECT_DOUBLE_EQ(m.Label1[158].Top(), Bottom(m.Label1[157]) + 60);
        EXPECT_DOUBLE_EQ(m.Label1[162].Top(), Bottom(m.Label1[161]) + 30);
        const ui::Image& icon = m.IconImage[35];
        EXPECT_DOUBLE_EQ(icon.Top(), m.Label1[158].Top() + m.Label1[158].Height() / 2 - icon.Height() / 2 + c.offset);
        EXPECT_DOUBLE_EQ(m.dictionaryElements.WordEditText().Left(), head.Left());
        EXPECT_DOUBLE_EQ(m.dictionaryElements.WordEditText().Width(), head.Width());
    }
}

TEST_F(WordPanelTest, LayoutScalesItsGapsByTheDpiFactor) {
    app::MainForm& m = Open();
    m.DpiRatio = 1.25;
    m.fullTextWords.AllWordTextLabel[0].SetFontSize(28);
    m.dictionary.StackWordPanelRows();
    const ui::Label& head = m.wordPanel.WordEnglishTextLabel;
    EXPECT_DOUBLE_EQ(m.wordPanel.WordPronTextLabel.Top(), Bottom(head) + 37.5);
    EXPECT_DOUBLE_EQ(m.wordPanel.WordMoreImage.Top(),
                     head.Top() + head.Height() / 2 - m.wordPanel.WordMoreImage.Height() / 2 + 37.5);
    Look(m, "what");
    EXPECT_DOUBLE_EQ(InsideOf(m.dictionary).WordRowWidth, m.wordPanel.Label5[0].Width() * 22.39 * 1.25);
}

TEST_F(WordPanelTest, MeaningWrapsAtTheRowWidthOneCharacterPerLabel) {
    app::MainForm& m = Open();
    Look(m, "what");
    const std::string meaning = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";  // 30
    m.wordPanel.WordChineseTextLabel.SetCaption(meaning);
    InsideOf(m.dictionary).WordRowWidth = m.wordPanel.Label5[0].Width() * 22.39;
    InsideOf(m.dictionary).LayOutWordMeaning();
    ASSERT_EQ(InsideOf(m.dictionary).WordChineseLength, 30);
    const ui::Label& first = m.wordPanel.Label5[1];
    EXPECT_DOUBLE_EQ(first.Left(), m.wordPanel.WordEnglishTextLabel.Left() + 30);
    EXPECT_DOUBLE_EQ(first.Top(), m.wordPanel.Label5[0].Top());
    // With one full-width character as the unit, 21 characters fit on a row.
    for (int i = 2; i <= 21; ++i) {
        EXPECT_DOUBLE_EQ(m.wordPanel.Label5[i].Left(), Right(m.wordPanel.Label5[i - 1])) << i;
        EXPECT_DOUBLE_EQ(m.wordPanel.Label5[i].Top(), first.Top()) << i;
    }
    EXPECT_DOUBLE_EQ(m.wordPanel.Label5[22].Left(), first.Left());
    EXPECT_DOUBLE_EQ(m.wordPanel.Label5[22].Top(), Bottom(m.wordPanel.Label5[21]));
    EXPECT_DOUBLE_EQ(m.wordPanel.Label5[23].Top(), m.wordPanel.Label5[22].Top());

    // The window's width keeps the whole meaning on one line.
    InsideOf(m.dictionary).WordRowWidth = 40000;
    InsideOf(m.dictionary).LayOutWordMeaning();
    EXPECT_DOUBLE_EQ(m.wordPanel.Label5[30].Top(), first.Top());
}

TEST_F(WordPanelTest, ShorterMeaningHidesTheSurplusLabels) {
    app::MainForm& m = Open();
    Look(m, "what");
    m.wordPanel.WordChineseTextLabel.SetCaption(std::string(40, 'x'));
    InsideOf(m.dictionary).LayOutWordMeaning();
    EXPECT_EQ(VisibleChars(m), 40);
    m.wordPanel.WordChineseTextLabel.SetCaption("abcd");
    InsideOf(m.dictionary).LayOutWordMeaning();
    EXPECT_EQ(m.wordPanel.Label5.UBound(), 40);
    EXPECT_EQ(VisibleChars(m), 4);
    EXPECT_EQ(LaidOutMeaning(m), "abcd");
}

TEST_F(WordPanelTest, EmptyMeaningShowsNothingAndRowsStartUnderTheTemplate) {
    app::MainForm& m = Open();
    Look(m, "what");
    m.wordPanel.WordChineseTextLabel.SetCaption("");
    InsideOf(m.dictionary).LayOutWordMeaning();
    m.dictionary.StackWordPanelRows();
    EXPECT_EQ(InsideOf(m.dictionary).WordChineseLength, 0);
    EXPECT_EQ(VisibleChars(m), 0);
    EXPECT_DOUBLE_EQ(m.Label1[153].Top(), Bottom(m.wordPanel.Label5[0]) + 60);
}

TEST_F(WordPanelTest, BeforeAnyMeaningTheEditorKeepsItsPlace) {
    app::MainForm& m = Open();
    m.wordPanel.WordPicture.SetWidth(4000);
    ui::TextBox& editor = m.dictionaryElements.WordChineseEditText();
    editor.Move(333, 222, 100, 111);
    m.dictionary.StackWordPanelRows();  // Label5(1) does not exist yet
    EXPECT_DOUBLE_EQ(editor.Width(), 4000 - 333 - 45);
    EXPECT_DOUBLE_EQ(editor.Height(), 111);
    EXPECT_DOUBLE_EQ(editor.Top(), 222);
    EXPECT_DOUBLE_EQ(editor.Left(), 333);
    Look(m, "what");
    m.dictionary.StackWordPanelRows();
    EXPECT_DOUBLE_EQ(editor.Left(), m.wordPanel.Label5[1].Left());
    EXPECT_DOUBLE_EQ(editor.Top(), m.wordPanel.Label5[0].Top());
}

// The first look-up after the full-text font changed: the word looked up last (the practice
// word of the sentence the learner right-clicks) or another one. Its meaning is laid out in
// the new size, under its phonetic, and wraps at the new font's row width.
TEST_F(WordPanelTest, TheFirstLookUpAfterAFontChangeLaysTheMeaningOutInTheNewSize) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {{"hope", "hope"}, {"hope", "long"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.after);
        form_.reset();
        app::MainForm& m = Open("$hope[h3up]希望$long[lCN]一二三四五六七八九十一二三四五六七$");
        Look(m, c.before);
        m.dictionary.WordPictureSet();
        m.fullTextWords.AllWordTextLabel[0].SetFontSize(28);
        Look(m, c.after);
        m.dictionary.WordPictureSet();
        const ui::Label& first = m.wordPanel.Label5[1];
        EXPECT_DOUBLE_EQ(first.Font().Size, 28 * 0.63);
        EXPECT_GE(first.Top(), Bottom(m.wordPanel.WordPronTextLabel));
        EXPECT_DOUBLE_EQ(first.Top(), m.wordPanel.Label5[0].Top());
        EXPECT_DOUBLE_EQ(InsideOf(m.dictionary).WordRowWidth, m.wordPanel.Label5[0].Width() * 22.39);
        const ui::Label& last = m.wordPanel.Label5[InsideOf(m.dictionary).WordChineseLength];
        EXPECT_DOUBLE_EQ(last.Top(), first.Top()) << "up to 21 characters fit on a row";
        EXPECT_GE(m.wordPanel.WordPicture.Height(), Bottom(last));
    }
}

}  // namespace word_panel_test
}  // namespace dictionary
