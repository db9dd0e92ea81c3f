// WordPictureSet: the phrase rows, the inflection line and the panel's place.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/controls/tabs.h"
#include "app/controls/word_rows.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_elements.h"
#include "dictionary/word_panel_controls.h"
#include "dictionary/word_panel_rules.h"
#include "fillin/face.h"
#include "modes/mode_index.h"
#include "reading/full_text_word_controls.h"
#include "support/program_fixture.h"

namespace dictionary {
namespace word_picture_test {

using M = app::MainControls;
using testing_support::ProgramFixture;

// Checks how a clicked word or phrase becomes the word panel. Two tests call the plain rules:
// splitting a phrase into parts, and naming an inflected form from its ending and its meaning. The
// others share PanelFixture, which writes the small dictionary below, loads it and then sends each
// word through lookup and WordPictureSet. They read the result back from the main window's
// controls: captions, visibility, sizes and position. The entries run between "$" marks as word,
// pronunciation in brackets and meaning, so a changed entry here changes the captions expected
// further down.
constexpr const char* kWords =
    "$look[luk]v. 看 n. 样子$after[a:ftə]在…之后$look after[luk a:ftə]照顾$go[g3u]v. 去$play[plei]v. 玩 n. 戏剧"
    "$drama[dra:mə]n. 戏剧$worker[w3:kə]n. 工人$big[big]adj. 大的$well[wel]adv. 好$known[n3un]adj. 已知的$it[it]它$to[tu:]到$";

TEST(PhraseRules, PartsAndSeparators) {
    const struct {
        const char* text;
        // At most three parts: a third one takes all that is left, as "to it" does in "look
        // forward to it". A hyphen splits once and the rest stays whole, so "a-b c" gives "a" and
        // "b c".
        std::vector<std::string> parts;
        // Positions of the separators counted from 1, with 0 for no second one. In "look after it"
        // the blanks are characters 5 and 11.
        int pos1, pos2;
    } cases[] = {
        {"look after", {"look", "after"}, 5, 0},
        {"look after it", {"look", "after", "it"}, 5, 11},
        {"look forward to it", {"look", "forward", "to it"}, 5, 13},
        {"well-known", {"well", "known"}, 5, 0},
        {"a-b c", {"a", "b c"}, 2, 0},
    };
    for (const auto& c : cases) {
        const auto p = SplitPhrase(c.text);
        // An assertion rather than an expectation, because the next lines dereference the result.
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->parts, c.parts) << c.text;
        EXPECT_EQ(p->pos1, c.pos1) << c.text;
        EXPECT_EQ(p->pos2, c.pos2) << c.text;
    }
    // Without a blank or a hyphen there is nothing to split, and the result is empty rather than a
    // single part.
    EXPECT_FALSE(SplitPhrase("word"));
}

TEST(PhraseRules, InflectionNames) {
    const struct {
        const char* form;
        const char* meaning;
        // Empty when no ending is recognised: "went" has none, and the capitals of "LOOKED" do not
        // match although "Looked" does.
        const char* name;
    } cases[] = {
        {"Looked", "v. 看", "过去式/过去分词："},
        {"LOOKED", "v. 看", ""},
        {"went", "v. 去", ""},
        {"plays", "v. 玩 n. 戏剧", "第三人称单数/复数："},
        {"plays", "n. 戏剧", "复数："},
        {"runs", "v. 跑", "第三人称单数："},
        {"workers", "n. 工人", "复数："},
        {"biggest", "adj. 大的", "最高级："},
        {"interested", "adj. 感兴趣的", "过去式/过去分词："},
        {"going", "v. 去", "现在分词："},
        {"bigger", "adj.", "比较级："},
    };
    // The meaning decides what an "s" stands for: "plays" gets both names with "v." and "n.", and
    // only the plural with "n." alone. An "ed" form keeps the past tense name even where the
    // meaning says "adj.", as with "interested".
    for (const auto& c : cases) EXPECT_EQ(InflectionName(c.form, c.meaning), c.name) << c.form;
    // A difference in case alone is no inflection.
    EXPECT_FALSE(ShowsInflection("The", "the"));
    EXPECT_TRUE(ShowsInflection("went", "go"));
}

struct PanelFixture : ::testing::Test {
    ProgramFixture fx;
    app::MainForm* m = nullptr;
    void SetUp() override {
        // The dictionary has to be on disk before LoadWordData runs below.
        fx.WriteDocument("\\SETTING\\lib.dll", kWords);
        m = &fx.Form();
        m->fullTextWords.AllWordTextLabel[0].SetFontSize(14.25);
        m->dictionary.LoadWordData();
        // In twips, 15 to a pixel at ratio 1, so the window is 1000 pixels wide and about 666
        // high. The pointer positions in the placement test are chosen against this size.
        m->Move(0, 0, 15000, 10000);
    }
    // The word clicked as label 1 of the sentence, with `headWord` looked up.
    void Click(const char* form, const char* headWord) {
        // The label is created by the first click and reused by later ones, so a test may click
        // many times on one form.
        m->wordRows.SenWordLabel.LoadIfMissing(1).SetCaption(form);
        m->fillin.CurrentWriteIndex = 1;
        m->dictionary.CurrentWord = headWord;
        // The lookup must come between setting the word and building the panel, which shows what
        // was found.
        m->dictionary.FindCurrentWord();
        m->dictionary.WordPictureSet();
    }
    std::string Caption(int id) const { return m->Label1[id].Caption(); }
    double Bottom(const ui::Control& c) const { return c.Top() + c.Height(); }
};

TEST_F(PanelFixture, APhraseShowsItsPartsEachLookedUp) {
    const struct {
        const char* head;
        // A part the dictionary lacks still gets its row, with "[]" for the pronunciation.
        // "looked" has no entry of its own and shows that of "look".
        std::vector<std::string> words, prons;
        int pos2;
    } cases[] = {
        {"look after", {"look", "after"}, {"[luk]", "[a:ftə]"}, 0},
        {"well-known", {"well", "known"}, {"[wel]", "[n3un]"}, 0},
        {"look after it", {"look", "after", "it"}, {"[luk]", "[a:ftə]", "[it]"}, 11},
        {"looked after zzz", {"look", "after", "zzz"}, {"[luk]", "[a:ftə]", "[]"}, 13},
    };
    for (const auto& c : cases) {
        // Form and head word are the same here, so no inflection line may appear; the last check
        // in the loop relies on it.
        Click(c.head, c.head);
        for (size_t k = 0; k < c.words.size(); ++k) {
            EXPECT_EQ(Caption(dictionary::DictionaryElements::kPhraseWordLabels[k]), c.words[k]) << c.head;
            EXPECT_EQ(Caption(dictionary::DictionaryElements::kPhrasePronLabels[k]), c.prons[k]) << c.head;
            EXPECT_TRUE(m->IconImage[dictionary::DictionaryElements::kWordSoundIcons[k]].Visible()) << c.head;
        }
        // The third sound icon shows only for a phrase of three parts.
        EXPECT_EQ(m->IconImage[dictionary::DictionaryElements::kWordSoundIcons[2]].Visible(), c.words.size() == 3)
            << c.head;
        EXPECT_EQ(InsideOf(m->dictionary).PhrasePos2, c.pos2) << c.head;
        // The last row in use sets the panel's height, so a phrase of two parts gives a panel that
        // ends below its second row.
        const ui::Label& last = m->Label1[dictionary::DictionaryElements::kPhraseChineseLabels[c.words.size() - 1]];
        EXPECT_DOUBLE_EQ(m->wordPanel.WordPicture.Height(), Bottom(last) + 127 * m->DpiRatio) << c.head;
        EXPECT_FALSE(m->Picture7[dictionary::DictionaryElements::kWordFormLinkPicture].Visible()) << c.head;
    }
    // A single word after phrases of three parts: the third row must hold no Chinese text.
    Click("zzz", "zzz");
    EXPECT_EQ(Caption(dictionary::DictionaryElements::kPhraseChineseLabels[2]), "");
}

TEST_F(PanelFixture, AnInflectedFormGetsItsLine) {
    const struct {
        const char* form;
        const char* head;
        const char* name;  // "" for no line at all
    } cases[] = {
        {"Looked", "look", "（过去式/过去分词："},  {"LOOKED", "look", "（"},  {"went", "go", "（"},
        {"plays", "play", "（第三人称单数/复数："}, {"Look", "look", nullptr},
    };
    for (const auto& c : cases) {
        Click(c.form, c.head);
        const ui::PictureBox& line = m->Picture7[dictionary::DictionaryElements::kWordFormLinkPicture];
        EXPECT_EQ(line.Visible(), c.name != nullptr) << c.form;
        // With no line shown, its labels and its share of the panel's height have nothing to be
        // checked against.
        if (!c.name) continue;
        // A form without a known ending, such as "went", still gets the line, but only the opening
        // bracket stands before the word.
        EXPECT_EQ(Caption(dictionary::DictionaryElements::kWordFormName), c.name) << c.form;
        EXPECT_EQ(Caption(dictionary::DictionaryElements::kWordFormWord), c.form);
        EXPECT_DOUBLE_EQ(m->wordPanel.WordPicture.Height(), Bottom(line) + 90 * m->DpiRatio) << c.form;
        EXPECT_GE(m->wordPanel.WordPicture.Width(), line.Left() + line.Width());
        // One row of text: each label inside the line, the line no taller than its labels.
        double tallest = 0;
        for (int id : {dictionary::DictionaryElements::kWordFormName, dictionary::DictionaryElements::kWordFormWord,
                       dictionary::DictionaryElements::kWordFormClose}) {
            const ui::Label& label = m->Label1[id];
            EXPECT_LE(Bottom(label), line.Height()) << c.form << " " << id;
            tallest = std::max(tallest, Bottom(label));
        }
        EXPECT_DOUBLE_EQ(line.Height(), tallest) << c.form;
    }
}

TEST_F(PanelFixture, ThePanelStaysBesideThePointerInsideTheWindow) {
    const double d = m->DpiRatio;
    fx.env.services.cursor = {100, 100};
    Click("look", "look");
    // The pointer is in pixels and the panel in twips: at ratio 1 this is 100 * 15 + 230 = 1730.
    EXPECT_DOUBLE_EQ(m->wordPanel.WordPicture.Left(), 100 * 15 * d + 230 * d);
    EXPECT_DOUBLE_EQ(m->wordPanel.WordPicture.Top(), 100 * 15 * d + 230 * d);
    // Near the right and bottom edges it goes left of and above the pointer.
    fx.env.services.cursor = {990, 660};
    Click("look", "look");
    // At ratio 1 the pointer is at 990 * 15 = 14850, and 230 more already passes the right edge at
    // 15000. The panel's right edge therefore meets the pointer exactly, while above the pointer a
    // gap of 210 is kept.
    EXPECT_DOUBLE_EQ(m->wordPanel.WordPicture.Left(), 990 * 15 * d - m->wordPanel.WordPicture.Width());
    EXPECT_DOUBLE_EQ(m->wordPanel.WordPicture.Top(), 660 * 15 * d - 210 * d - m->wordPanel.WordPicture.Height());
    // In video mode it stays below the pointer, lifted only as far as the window's bottom.
    m->ModeIndex = modes::ModeVideo;
    Click("look", "look");
    EXPECT_DOUBLE_EQ(m->wordPanel.WordPicture.Top(), m->ScaleHeight() - m->wordPanel.WordPicture.Height());
    // Still in video mode, but now with room below, so the panel returns to its usual distance
    // under the pointer.
    fx.env.services.cursor = {500, 300};
    Click("look", "look");
    EXPECT_DOUBLE_EQ(m->wordPanel.WordPicture.Top(), 300 * 15 * d + 230 * d);
    // The frame always has the panel's size.
    EXPECT_DOUBLE_EQ(m->tabs.ModeShape[dictionary::DictionaryElements::kWordPictureShape].Width(),
                     m->wordPanel.WordPicture.Width());
    EXPECT_DOUBLE_EQ(m->tabs.ModeShape[dictionary::DictionaryElements::kWordPictureShape].Height(),
                     m->wordPanel.WordPicture.Height());
    // And it is drawn: a loaded element starts hidden.
    EXPECT_TRUE(m->tabs.ModeShape[dictionary::DictionaryElements::kWordPictureShape].Visible());
    EXPECT_EQ(m->tabs.ModeShape[dictionary::DictionaryElements::kWordPictureShape].Container(),
              &m->wordPanel.WordPicture);
}

// A panel that fits neither beside nor before the pointer (a large font, a small window)
// is moved the least that keeps it whole inside the window; one larger than the window
// keeps its top left corner in it.
TEST_F(PanelFixture, APanelWithNoRoomAtThePointerStaysWholeInsideTheWindow) {
    // This first click only measures the panel. The cases below give window and pointer as
    // multiples of that size, so they hold whatever the fonts make of it.
    Click("look", "look");
    const double w = m->wordPanel.WordPicture.Width(), h = m->wordPanel.WordPicture.Height();
    // Where an edge of the panel ends up: beside the pointer (230 twips past it), at the
    // window's left or top, or against its right or bottom.
    enum Edge { BesidePointer, AtZero, AtFarEdge };
    const struct {
        const char* what;
        // With a window 1.5 panels wide and the pointer at 0.5, the right side lacks the 230 twips
        // of distance and the left side lacks half a panel, so the panel goes to 0.
        double windowWidth, windowHeight;  // in panels
        double x, y;                       // the pointer, in panels
        int mode;
        Edge left, top;
    } cases[] = {
        {"room on neither side", 1.5, 4, 0.5, 0.5, modes::ModeAll, AtZero, BesidePointer},
        {"room neither below nor above", 4, 1.5, 0.5, 0.5, modes::ModeAll, BesidePointer, AtZero},
        {"video mode, below the pointer", 4, 1.5, 0.5, 0.5, modes::ModeVideo, BesidePointer, AtFarEdge},
        {"a window smaller than the panel", 0.5, 0.5, 0.3, 0.3, modes::ModeAll, AtZero, AtZero},
    };
    for (const auto& c : cases) {
        m->ModeIndex = c.mode;
        // Mode and window size must be set before the click, since the panel is placed during it.
        m->Move(0, 0, c.windowWidth * w, c.windowHeight * h);
        // Whole pixels, as the desktop tells the pointer.
        const ui::Point pointer{double(int(c.x * w / 15)), double(int(c.y * h / 15))};
        fx.env.services.cursor = pointer;
        Click("look", "look");
        const ui::PictureBox& panel = m->wordPanel.WordPicture;
        // The distance is not multiplied by DpiRatio here, so these figures hold for a ratio of 1.
        // For AtFarEdge in a window 1.5 panels high, the top is 1.5h - h = 0.5h.
        const auto expected = [](Edge e, int at, double size, double room) {
            return e == BesidePointer ? at * 15 + 230 : e == AtZero ? 0 : room - size;
        };
        // The panel must keep its measured size in every window, or the expected places worked out
        // from w and h would mean nothing.
        EXPECT_DOUBLE_EQ(panel.Width(), w) << c.what;
        EXPECT_DOUBLE_EQ(panel.Left(), expected(c.left, pointer.X, w, m->ScaleWidth())) << c.what;
        EXPECT_DOUBLE_EQ(panel.Top(), expected(c.top, pointer.Y, h, m->ScaleHeight())) << c.what;
    }
}

}  // namespace word_picture_test
}  // namespace dictionary
