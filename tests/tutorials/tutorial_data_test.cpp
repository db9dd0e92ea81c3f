// The built-in tables of the tutorials: the grammar tree, the phonetic chart's cells, and
// the link phrases and addresses of the help pages.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/headless/headless_small_services.h"
#include "tutorials/grammar_tree.h"
#include "tutorials/help_links.h"
#include "tutorials/phonetic_cells.h"

namespace tutorials {
namespace tutorial_data_test {

// Walks the table with a running node number that starts at 1. A topic takes one number and each
// of its items one more, so the next topic stands at node + 1 + items: 名词 at 1 with 7 items puts
// 冠词和数词 at 9. Adding or removing an item shifts the number of every topic after it, and the
// expected table must shift with it.
TEST(GrammarTree, TwentyOneTopicsWithTheirItemsAtTheirNodeIndexes) {
    struct Topic {
        const char* caption;
        int node, items;
    };
    const Topic expected[] = {
        {"名词", 1, 7},         {"冠词和数词", 9, 6}, {"代词", 16, 19},        {"形容词和副词", 36, 13},
        {"动词", 50, 9},        {"动名词", 60, 2},    {"动词不定式", 63, 15},  {"特殊词精讲", 79, 12},
        {"分词", 92, 8},        {"独立主格", 101, 2}, {"动词的时态", 104, 27}, {"动词的语态", 132, 7},
        {"句子的种类", 140, 5}, {"倒装", 146, 7},     {"主谓一致", 154, 6},    {"虚拟语气", 161, 9},
        {"名词性从句", 171, 5}, {"定语从句", 177, 9}, {"状语从句", 187, 10},   {"连词", 198, 6},
        {"情态动词", 205, 14},
    };
    const auto& tree = GrammarTree();
    // An ASSERT, because the loop below runs to the tree's size and would read past the end of
    // `expected` if the tree were longer.
    ASSERT_EQ(tree.size(), std::size(expected));
    int node = 1, items = 0;
    for (size_t i = 0; i < tree.size(); ++i) {
        EXPECT_EQ(tree[i].caption, expected[i].caption) << i;
        EXPECT_EQ(node, expected[i].node) << expected[i].caption;
        EXPECT_EQ(int(tree[i].items.size()), expected[i].items) << expected[i].caption;
        node += 1 + int(tree[i].items.size());
        items += int(tree[i].items.size());
    }
    EXPECT_EQ(items, kGrammarItemCount);
    // After the last topic `node` is one past the end: 205 + 1 + 14 = 220, so 219 nodes, made up
    // of 21 topics and 198 items.
    EXPECT_EQ(node - 1, kGrammarNodeCount);
    EXPECT_EQ(kGrammarNodeCount, 219);
}

// Counts how often each caption occurs among topics and items together, and collects the names
// that an item shares with the topic directly above it.
TEST(GrammarTree, OnlyTwoItemsShareTheirTopicsNameAndNoCaptionHoldsASeparator) {
    std::map<std::string, int> uses;
    std::set<std::string> sharing;
    for (const GrammarTopic& topic : GrammarTree()) {
        ++uses[std::string(topic.caption)];
        for (const std::string_view item : topic.items) {
            ++uses[std::string(item)];
            if (item == topic.caption) sharing.insert(std::string(item));
        }
    }
    EXPECT_EQ(sharing, (std::set<std::string>{"独立主格", "句子的种类"}));
    for (const auto& [name, n] : uses) {
        // A shared name is counted once as topic and once as item. An item caption repeated under
        // a second topic would also count two, but fails here because it is not in `sharing`.
        EXPECT_EQ(n, sharing.count(name) ? 2 : 1) << name;
        // A separator inside a caption would break both helpers: GrammarName cuts at the first
        // backslash, and GrammarFile refuses a name with either kind of slash.
        EXPECT_EQ(name.find('\\'), std::string::npos) << name;
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
    }
    // 219 captions less the two that occur twice leave 217 distinct names.
    EXPECT_EQ(uses.size(), 217u);
}

// Captions are file names: blanks, full-width marks and the ellipsis stay as they are.
TEST(GrammarTree, CaptionsKeepTheirBlanksAndFullWidthMarks) {
    std::set<std::string_view> items;
    for (const GrammarTopic& topic : GrammarTree()) items.insert(topic.items.begin(), topic.items.end());
    // The comparison is byte for byte, so a dropped blank or a half-width mark in place of a
    // full-width one fails. GrammarFile puts the caption into the path unchanged, so such a change
    // would also name another file.
    for (const char* caption :
         {"助动词do 的用法", "比较so和 such", "特殊的虚拟语气词：should", "不定式的特殊句型too…to…",
          "anyone,any one；no one,none；every,each", "“the”的妙用", "It's for sb.和 It's of sb.",
          "what,whatever;that,what; who,whoever", "need“不必做”和“本不该做”", "worth 的用法",
          "as + 形容词或副词原级 + as", "begin(start) doing,to do"})
        EXPECT_TRUE(items.count(caption)) << caption;
    // Indexes count from 0 here: [3] is the fourth topic, 形容词和副词, and [20] the last, 情态动词.
    EXPECT_EQ(GrammarTree()[3].items[1], "以-ly结尾的形容词");
    EXPECT_EQ(GrammarTree()[20].items.back(), "比较need和dare");
}

// GrammarName returns what follows the first backslash, not the last, so "a\b\c" gives "b\c"; a
// path without one comes back whole. GrammarFile builds the path from a bare caption, or returns a
// result that tests false when the name cannot be a file of the folder.
TEST(GrammarTree, NamesAndFiles) {
    const std::pair<const char*, const char*> names[] = {
        {"代词\\反身代词", "反身代词"}, {"名词", "名词"}, {"a\\b\\c", "b\\c"}, {"", ""}, {"\\x", "x"}};
    for (const auto& [path, name] : names) EXPECT_EQ(GrammarName(path), name) << path;

    EXPECT_EQ(GrammarFile("名词"), "\\SETTING\\Grammar\\名词.txt");
    EXPECT_EQ(GrammarFile("比较so和 such"), "\\SETTING\\Grammar\\比较so和 such.txt");
    EXPECT_EQ(GrammarFile("特殊的虚拟语气词：should"), "\\SETTING\\Grammar\\特殊的虚拟语气词：should.txt");
    // Refused are the empty name, either slash, a control character such as the tab, and bytes
    // that are not UTF-8 (FF and FE never occur in it).
    for (const char* bad : {"", "..\\SetFile", "../lib", "a/b", "a\\b", "tab\there", "\xFF\xFE"})
        EXPECT_FALSE(GrammarFile(bad)) << bad;
    EXPECT_FALSE(GrammarFile(std::string(300, 'a'))) << "too long for a file name";
    EXPECT_EQ(GrammarFile(".."), "\\SETTING\\Grammar\\...txt") << "a name of dots stays a file of the folder";
}

// Cells are numbered from 1 in the tables below and from 0 in the array, hence the i - 1 in each
// lookup. The eight rows cover 1 to 48 without a gap, so the loop checks every cell's top, width
// and height.
TEST(PhoneticCells, FortyEightCellsInTheirPlacesWithFortySevenRecordings) {
    const auto& cells = PhoneticCells();
    struct Row {
        int first, last;
        double top;
    };
    const Row rows[] = {{1, 8, 1410},   {9, 11, 1965},  {12, 19, 2595}, {20, 22, 3180},
                        {23, 28, 3735}, {29, 33, 4575}, {34, 40, 5250}, {41, 48, 5865}};
    // These four cells do not stand level with their row: 21 and 26 are 15 higher, 33 is 15 lower
    // and 29 is 30 lower. Their own top replaces the row's in the check.
    const std::map<int, double> otherTops = {{21, 3165}, {26, 3720}, {29, 4605}, {33, 4590}};
    for (const Row& row : rows)
        for (int i = row.first; i <= row.last; ++i) {
            const PhoneticCell& c = cells[size_t(i - 1)];
            EXPECT_EQ(c.top, otherTops.count(i) ? otherTops.at(i) : row.top) << "cell " << i;
            EXPECT_EQ(c.width, i <= 40 ? 570 : 585) << "cell " << i;
            EXPECT_EQ(c.height, 525) << "cell " << i;
        }
    const std::map<int, std::pair<double, const char*>> sample = {
        {1, {2835, "p"}},         {8, {7065, "h"}},        {9, {2820, "tss"}},      {16, {5235, "qq"}},
        {18, {6435, "n3"}},       {20, {2820, "d3"}},      {26, {4620, "n"}},       {29, {2820, "i-sound2"}},
        {31, {4035, "a-sound2"}}, {35, {3420, "e-sound"}}, {37, {4635, "e-sound"}}, {38, {5235, "^-sound"}},
        {44, {4620, "eu"}},       {48, {7035, "uer"}}};
    // Left edge and sound are checked for this sample only. Cells 35 and 37 both play "e-sound",
    // which is the one repetition that makes 47 names out of 48 cells.
    for (const auto& [i, v] : sample) {
        EXPECT_EQ(cells[size_t(i - 1)].left, v.first) << "cell " << i;
        EXPECT_EQ(cells[size_t(i - 1)].sound, v.second) << "cell " << i;
    }
    std::set<std::string_view> names;
    for (const PhoneticCell& c : cells) names.insert(c.sound);
    EXPECT_EQ(names.size(), 47u);
    EXPECT_EQ(PhoneticSoundFile("^-sound"), "\\SETTING\\Sound\\pron\\^-sound.mp3");
    // The marker is 15 twips narrower than a wide cell and 15 taller than every cell.
    EXPECT_EQ(kMarkerWidth, cells[40].width - 15);
    EXPECT_EQ(kMarkerHeight, cells[0].height + 15);
}

// Characters count as the box counts them; "下载地址2（备选）" at position 40.
TEST(HelpLinks, TheCaretWindowOfEachPhraseByItsFirstOccurrence) {
    const std::string before(39, 'x');
    const std::string page = before + "下载地址2（备选）" + "……下载地址2（备选）";
    struct Case {
        int caret;
        bool opens;
    };
    // The phrase has nine characters, the first at position 40 counted from 1. A caret value is
    // the number of characters in front of it, so 39 is just before the phrase and 40 to 48 are
    // behind its first to its last character. The repeated phrase starts at position 51, so 51, 55
    // and 59 would open it if later occurrences counted.
    for (const Case c : {Case{38, false}, Case{39, false}, Case{40, true}, Case{44, true}, Case{48, true},
                         Case{49, false}, Case{50, false}, Case{51, false}, Case{55, false}, Case{59, false}}) {
        const auto pages = LinksAtCaret(page, c.caret);
        if (c.opens) EXPECT_EQ(pages, std::vector<WebPage>{WebPage::VoicePackMirror}) << c.caret;
        else EXPECT_TRUE(pages.empty()) << c.caret << ": in front, behind, or the dead second occurrence";
    }
    // "点击这里" opens behind its first three characters only.
    const std::string word = "单词的变化，点击这里查看";
    // 点 is the seventh character, so carets 7 to 9 open the page. Caret 10, behind 里, does not,
    // unlike the download phrase above, which still opens behind its last character.
    for (int caret = 0; caret <= 12; ++caret)
        EXPECT_EQ(LinksAtCaret(word, caret).size(), caret >= 7 && caret <= 9 ? 1u : 0u) << caret;
    EXPECT_TRUE(LinksAtCaret("下载地址1(推荐)", 3).empty()) << "half-width parentheses are no link";
    EXPECT_TRUE(LinksAtCaret("", 0).empty());
    // A character above U+FFFF counts two, as the box's caret does.
    EXPECT_EQ(LinksAtCaret("\xF0\x9F\x98\x80下载地址1（推荐）", 3), std::vector<WebPage>{WebPage::VoicePack});
    // The first character takes two counts, so the phrase starts at position 3 and caret 2 is
    // still in front of it. Counted as one, caret 2 would open the page.
    EXPECT_TRUE(LinksAtCaret("\xF0\x9F\x98\x80下载地址1（推荐）", 2).empty());
    // Each phrase is tested on its own.
    const auto both = LinksAtCaret("下载地址1（推荐）下载地址2（备选）", 9);
    // The first phrase covers carets 1 to 9 and the second starts at 10, so phrases that touch
    // never open two pages at once.
    EXPECT_EQ(both, (std::vector<WebPage>{WebPage::VoicePack}));
}

TEST(HelpLinks, OnlyWebAddressesAreOpenedAsPages) {
    for (const char* good : {"https://tavrilo.example.org/", "http://a.example/x?y=1", "HTTPS://A.EXAMPLE"})
        EXPECT_TRUE(IsWebAddress(good)) << good;
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "-help", "https://", "https:///x",
                            "https://a b", "https://a\nb", "ftp://a.example", "mailto:a@example.org", "/bin/sh"})
        EXPECT_FALSE(IsWebAddress(bad)) << bad;

    platform::headless::MemorySettingsStore store;
    // Without a store, and with a store that has no entry, the built-in page is used.
    for (const WebPage page : {WebPage::Home, WebPage::WordForms, WebPage::VoicePack, WebPage::VoicePackMirror}) {
        EXPECT_EQ(WebPageAddress(nullptr, page), DefaultWebPage(page));
        EXPECT_EQ(WebPageAddress(&store, page), DefaultWebPage(page));
        EXPECT_TRUE(DefaultWebPage(page).starts_with("https://"));
    }
    store.Set(kHelpPagesApplication, kHelpPagesSection, "HomePage", "https://pages.example.org/home");
    store.Set(kHelpPagesApplication, kHelpPagesSection, "VoicePackPage", "file:///etc/passwd");
    EXPECT_EQ(WebPageAddress(&store, WebPage::Home), "https://pages.example.org/home");
    // A refused entry gives an empty text and does not fall back to the built-in page.
    // IsWebAddress refuses the empty text too.
    EXPECT_EQ(WebPageAddress(&store, WebPage::VoicePack), "")
        << "a stored address that is not a web page opens nothing";
}

// Special characters are percent-encoded byte by byte in UTF-8, so 学 becomes %E5%AD%A6, while
// slashes stay. Unencoded, # and ? would end the path and start a fragment or a query, and a blank
// could split the argument.
TEST(HelpLinks, FileAddressesAreOneArgumentWhateverTheFolderHolds) {
    EXPECT_EQ(FileAddress("/opt/tav rilo/SETTING/question.htm"), "file:///opt/tav%20rilo/SETTING/question.htm");
    EXPECT_EQ(FileAddress("/home/学习/a&b;$(x)#?.htm"), "file:///home/%E5%AD%A6%E4%B9%A0/a%26b%3B%24%28x%29%23%3F.htm");
    EXPECT_EQ(FileAddress("/-x/q.htm"), "file:///-x/q.htm");
}

}  // namespace tutorial_data_test
}  // namespace tutorials
