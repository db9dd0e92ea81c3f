// Structure of the popup-menu content: menus, entry count, captions, index ranges,
// positions other code addresses, state at creation and the shared item lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "menus/menu_table.h"
#include "menus/radio_groups.h"
#include "menus/shared_lists.h"

namespace menus {
namespace menu_table_test {

// Checks the static menu table, the shared item lists and the radio-group list as plain data, with
// no window built. The table is flat: each row stores the row number of its parent, its depth and
// the number of its top-level menu, and the lookups by name, by path and by parent all return row
// numbers into it. Expected names, captions and positions are written out here as literals, so a
// change to the menus has to be repeated in these cases. The radio-group tests at the end resolve
// the groups' paths through the same table.
std::vector<std::string> CaptionsOf(std::string_view name) {
    std::vector<std::string> captions;
    for (const auto& e : MenuTable())
        if (e.name == name) captions.emplace_back(e.caption);
    return captions;
}

// Returns captions in list order, in the same form as CaptionsOf, so that a shared list and an
// array can be compared directly.
std::vector<std::string> ListCaptions(SharedList list) {
    std::vector<std::string> captions;
    for (const auto& item : Items(list)) captions.emplace_back(item.caption);
    return captions;
}

// Appends the index only for array members, giving "ytg(4)" but plain "WordLate". The expected
// sets in StateAtCreation are spelled in this form, so both must change together.
std::string Label(const MenuEntryDef& e) {
    return std::string(e.name) + (e.IsArrayMember() ? "(" + std::to_string(e.index) + ")" : "");
}

TEST(MenuTable, SeventeenMenusInMenuBarOrder) {
    struct Case {
        std::string_view name, caption;
    };
    const Case cases[] = {
        {"WordCueMenu", "填空提示"},    {"RecordSet", "跟读对比"},
        {"StudyMode", "学习模式"},      {"MiniSet", "迷你模式设置"},
        {"BackSet", "逆向听写设置"},    {"OrderSet", "句子排序设置"},
        {"RightMenu", "右键菜单"},      {"Yl", "英汉互译设置"},
        {"WriteSet", "听写测试设置"},   {"ClickSet", "句子回想设置"},
        {"SenModeSet", "句子浏览设置"}, {"AllModeSet", "全文模式设置"},
        {"PenModeSet", "自由拼写设置"}, {"CurrentWordModeSet", "单词填空设置"},
        {"WordMenu", "单词菜单"},       {"VideoModeSet", "视频播放设置"},
        {"WordListSet", "单词列表"},
    };
    // Rows of depth 0 are gathered in table order, and that order is the menu number: the row
    // found at place i must carry i in its menu field and answer to TopLevelMenuName(i).
    std::vector<const MenuEntryDef*> top;
    for (const auto& e : MenuTable())
        if (e.depth == 0) top.push_back(&e);
    // Must stop the test on a mismatch, because the loop below indexes the list up to 16.
    ASSERT_EQ(top.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(top[i]->name, cases[i].name) << i;
        EXPECT_EQ(top[i]->caption, cases[i].caption) << i;
        EXPECT_EQ(top[i]->menu, i);
        EXPECT_EQ(TopLevelMenuName(i), cases[i].name);
    }
}

TEST(MenuTable, HoldsFiveHundredSixtyFiveEntriesEachNamedOnce) {
    const auto& t = MenuTable();
    EXPECT_EQ(t.size(), 565u);
    std::set<std::pair<std::string_view, int>> seen;
    for (const auto& e : t) {
        // Name and index together form the key, so the members of one array may share a name. A
        // repeated pair would make lookup by name ambiguous.
        EXPECT_TRUE(seen.insert({e.name, e.index}).second) << Label(e) << " twice";
        // Separators pass this check too, since they carry "-" as their caption.
        EXPECT_FALSE(e.caption.empty()) << Label(e);
    }
    // A name is either one entry or an item array, never both.
    for (const auto& e : t)
        if (!e.IsArrayMember()) {
            // ArrayRange reports kNoIndex when no array has that name. A single entry sharing its
            // name with an array would yield a real first index here.
            EXPECT_EQ(ArrayRange(e.name).first, kNoIndex) << e.name;
        }
}

// Checks the links that the other lookups rely on: a top-level row has parent -1, and a deeper row
// points to a row exactly one level up in the same menu.
TEST(MenuTable, EveryEntryLiesInsideItsParentsMenu) {
    const auto& t = MenuTable();
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].depth == 0) {
            EXPECT_EQ(t[i].parent, -1);
            continue;
        }
        // The parent is used as a subscript on the next line, so a negative value has to end the
        // test here.
        ASSERT_GE(t[i].parent, 0) << Label(t[i]);
        const auto& p = t[t[i].parent];
        EXPECT_EQ(p.depth + 1, t[i].depth) << Label(t[i]);
        EXPECT_EQ(p.menu, t[i].menu) << Label(t[i]);
        // A separator cannot hold children; rows beneath one could not be reached.
        EXPECT_FALSE(p.IsSeparator()) << Label(t[i]);
    }
}

// Separators and submenu parents occupy an index like any other member. In ytg, items 0, 3, 5 and
// 9 are separators and item 4 opens a submenu, yet the range stays 0 to 11. Closing such gaps
// would renumber the items that handlers receive.
TEST(MenuTable, ArraysKeepTheirIndexRangesIncludingInertMembers) {
    struct Case {
        std::string_view name;
        int first, last;
    };
    const Case cases[] = {
        {"WordCueMenuSet", 0, 4},
        {"RecordModeSet", 0, 1},
        {"WordReadNumSet", 0, 6},
        {"WordIntTimeSet", 0, 8},
        {"WriteModeSet", 0, 2},
        {"LessonReturnSet", 0, 1},
        {"MiniSize", 0, 3},
        {"MiniExit", 0, 1},
        {"BackWriteModeSet", 0, 2},
        {"BackTestSet", 0, 1},
        {"BackOrderNum", 0, 1},
        {"SetPass", 0, 4},
        {"WordOrderTab", 0, 1},
        {"PlaySpeedSet", 0, 1},
        {"RSW", 0, 2},
        {"FaceColor", 0, 1},
        {"LookWriteModeSet", 0, 2},
        {"PenStudySet", 0, 1},
        {"CueOrderNum", 0, 1},
        {"WriteFraSet", 0, 4},
        {"SenReadSet", 0, 1},
        {"SenRecSet", 0, 1},
        {"CurrentNoteIndex", 0, 9},
        {"BackColorSet", 0, 4},
        {"AllFontSize", 0, 3},
        {"SenSize", 0, 3},
        {"bms", 0, 1},
        {"bjk", 1, 4},
        {"hwt", 0, 1},
        {"ReadEnd", 0, 2},
        {"WordPoint", 0, 3},
        {"ytg", 0, 11},
        {"HelpTool", 0, 5},
        {"SenEdit", 0, 3},
        {"TwoSen", 0, 1},
        {"PenWriteModeSet", 0, 2},
        {"SetTheWord", 0, 1},
        {"EditSet", 0, 5},
        {"WebFindWord", 0, 6},
        {"WordDic", 0, 3},
        {"htm", 0, 2},
        {"VideoSize", 0, 3},
        {"WebListWord", 0, 2},
        {"SenModeReadSet", 0, 7},
        {"SenReadTimeSet", 0, 13},
        {"AllSpeedSet", 0, 1},
        {"RecordReadTimeSet", 0, 13},
    };
    for (const auto& c : cases) {
        auto r = ArrayRange(c.name);
        EXPECT_EQ(r.first, c.first) << c.name;
        EXPECT_EQ(r.last, c.last) << c.name;
        // The range alone gives just the two ends, so each index between them is looked up too,
        // which rules out gaps.
        for (int i = c.first; i <= c.last; ++i) EXPECT_GE(FindEntry(c.name, i), 0) << c.name << i;
    }
}

// The captions are compared in table order, without their indices. For bjk, whose range starts at
// 1, the first caption listed therefore belongs to item 1, not item 0.
TEST(MenuTable, CaptionsOfTheNonSharedArrays) {
    struct Case {
        std::string_view name;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"WordCueMenuSet", {"词义 (F1)", "字母 (F2)", "读词 (F3)", "音标 (F4)", "单词 (F5)"}},
        {"WordReadNumSet", {"1次", "2次", "3次", "5次", "8次", "10次", "20次"}},
        {"WordIntTimeSet", {"无间隔", "1秒", "2秒", "3秒", "5秒", "10秒", "20秒", "30秒", "60秒"}},
        {"WriteModeSet", {"句子填写", "自由拼写", "逆向听写"}},
        {"MiniSize", {"英文字体", "中文字体", "-", "恢复默认"}},
        {"MiniExit", {"-", "退出"}},
        {"RSW", {"看中文点出英文", "看英文点出中文", "听读音点出中英文"}},
        {"CurrentNoteIndex",
         {"第1笔记本", "第2笔记本", "第3笔记本", "第4笔记本", "第5笔记本", "第6笔记本", "第7笔记本", "第8笔记本",
          "第9笔记本", "第10笔记本"}},
        {"BackColorSet", {"默认", "护眼色（浅灰）", "护眼色（标准）", "-", "自定义"}},
        {"bjk", {"-", "启用中文朗读", "中文朗读设置", "-"}},
        {"hwt", {"朗读结束后", "-"}},
        {"ReadEnd", {"停止全文朗读", "重新开始全文朗读", "跳转下一课"}},
        {"WordPoint", {"浏览模式", "看单词点出释义", "看释义点出单词", "听发音点出单词和释义"}},
        {"ytg",
         {"-", "音量调节", "选择发音引擎", "-", "辅助功能", "-", "添加句子", "设置电子语音", "添加真人语音", "-",
          "课程编辑", "删除当前句子"}},
        {"HelpTool", {"句子编辑", "语音调整", "音标教程", "语法教程", "统计信息", "自建课本"}},
        {"SenEdit", {"修改句子", "拆分句子", "合并句子", "删除句子"}},
        {"TwoSen", {"将当前句与上一句合并", "将当前句与下一句合并"}},
        {"EditSet", {"修改词义", "修改音标", "修改单词", "修改语音", "-", "添加词组"}},
        {"WebFindWord", {"查询单词", "查询单词", "查询单词", "查询单词", "查询单词", "-", "选择词典"}},
        {"WordDic", {"词霸", "有道", "海词", "必应"}},
        {"htm", {"-", "自动跳转下一课", "-"}},
        {"VideoSize", {"英文", "中文", "-", "恢复默认"}},
        {"WebListWord", {"网络查词", "-", "查看并朗读单词所在句"}},
        {"SenReadSet", {"手动进入下一句", "自动进入下一句"}},
        {"SenRecSet", {"录音引擎1", "录音引擎2"}},
        {"LessonReturnSet", {"当前课程内循环播放", "当前教材内循环播放"}},
        {"WordOrderTab", {"按单词首字母排列", "按单词长度排列"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CaptionsOf(c.name), c.captions) << c.name;
}

TEST(MenuTable, SharedListsCaptionsAndValues) {
    // The captions and values of a list run in parallel: the value at a position belongs to the
    // caption at the same position.
    struct Case {
        SharedList list;
        std::vector<std::string> captions;
        std::vector<int> values;
    };
    // Values have to be looked up, not computed from the caption. "无间隔" is 10 rather than 0, and
    // the sentence-length entries do not scale: 0.5 is 70000, 1.0 is 80000 and 3.0 is 110000.
    const Case cases[] = {
        {SharedList::ReadCounts,
         {"不朗读", "1次", "2次", "3次", "5次", "8次", "10次", "20次"},
         {0, 1, 2, 3, 5, 8, 10, 20}},
        {SharedList::Intervals,
         {"无间隔", "1秒", "2秒", "3秒", "5秒", "10秒", "20秒", "30秒", "60秒", "0.5句长", "1.0句长", "1.5句长",
          "2.0句长", "3.0句长"},
         {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000, 70000, 80000, 90000, 100000, 110000}},
        {SharedList::Speeds, {"常速", "慢速"}, {kSpeedNormal, kSpeedSlow}},
        {SharedList::PassMarks, {"60分", "70分", "80分", "90分", "100分"}, {60, 70, 80, 90, 100}},
        {SharedList::SubModes, {"单词顺序听写", "句子自由拼写", "听出哪词写哪词"}, {4, 11, 7}},
        {SharedList::HintOrders, {"词义-字母-读音-音标-单词", "读音-字母-音标-词义-单词"}, {1, 2}},
        {SharedList::PracticeTest, {"练习模式", "测试模式"}, {0, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListCaptions(c.list), c.captions);
        std::vector<int> values;
        for (const auto& item : Items(c.list)) values.push_back(item.value);
        EXPECT_EQ(values, c.values);
    }
    // ReadCounts has eight items, so 8 is the first index past the end. Both bad indices must give
    // back the fallback passed by the caller, and -7 is used because it occurs in no list.
    EXPECT_EQ(ValueAt(SharedList::ReadCounts, 8, -7), -7);
    EXPECT_EQ(ValueAt(SharedList::ReadCounts, -1, -7), -7);
    // There is no choice for 4 readings, the list going from 3 to 5. An absent value gives -1 and
    // not the nearest item.
    EXPECT_EQ(IndexOfValue(SharedList::ReadCounts, 4), -1);
    // The reverse lookup for the interval "1.5句长", item 11 of the list.
    EXPECT_EQ(IndexOfValue(SharedList::Intervals, 90000), 11);
}

// Arrays that offer the same choice must agree caption by caption with their list, because an
// index picked in one of them is turned into a value through that list.
TEST(MenuTable, EveryArrayOfASharedListCarriesItsCaptions) {
    struct Case {
        SharedList list;
        std::vector<std::string_view> arrays;
    };
    // FontCommands has no caption literals in the list test. Its wording is still pinned, because
    // MiniSize is spelled out among the non-shared arrays and has to equal the list here.
    const Case cases[] = {
        {SharedList::ReadCounts,
         {"RecordModeReadSet", "MiniModeReadSet", "BackModeReadSet", "OrderModeReadSet", "WriteModeReadSet",
          "ClickModeReadSet", "SenModeReadSet", "AllModeReadSet", "PenModeReadSet"}},
        {SharedList::Intervals,
         {"RecordReadTimeSet", "MiniReadTimeSet", "BackReadTimeSet", "OrderReadTimeSet", "WriteReadTimeSet",
          "ClickReadTimeSet", "SenReadTimeSet", "AllReadTimeSet", "PenReadTimeSet"}},
        {SharedList::Speeds,
         {"PlaySpeedSet", "AllSpeedSet", "OrderSpeedSet", "SenSpeedSet", "WriteSpeedSet", "ClickSpeedSet",
          "MiniSpeedSet", "CurrentWordSpeedSet", "PenSpeedSet", "BackSpeedSet", "YlSpeedSet", "RecordSpeedSet",
          "VideoSpeedSet"}},
        {SharedList::PassMarks, {"SetPass", "WriteFraSet"}},
        {SharedList::SubModes, {"LookWriteModeSet", "PenWriteModeSet", "BackWriteModeSet"}},
        {SharedList::HintOrders, {"BackOrderNum", "CueOrderNum"}},
        {SharedList::PracticeTest, {"BackTestSet", "PenStudySet"}},
        {SharedList::FontCommands, {"MiniSize", "AllFontSize", "SenSize"}},
    };
    for (const auto& c : cases)
        for (auto name : c.arrays) EXPECT_EQ(CaptionsOf(name), ListCaptions(c.list)) << name;
}

// Pins where the reading-count, interval and speed submenus stand. Adding, removing or hiding an
// entry above one of them shifts its position, and paths written as numbers would then reach a
// different entry.
TEST(MenuTable, PlaybackSubmenusStandAtTheirPositions) {
    struct Case {
        int menu;
        int position;
        std::string_view submenu, caption, array;
    };
    // Menus 7, 13 and 15 appear with a speed submenu alone, so code must not assume that all three
    // submenus exist in a menu.
    const Case cases[] = {
        {1, 6, "RecordModeRead", "句子朗读次数", "RecordModeReadSet"},
        {1, 7, "RecordReadTime", "句子间隔时间", "RecordReadTimeSet"},
        {1, 9, "RecordPlayRate", "播放速度", "RecordSpeedSet"},
        {3, 7, "MiniModeRead", "朗读次数", "MiniModeReadSet"},
        {3, 8, "MiniReadTime", "间隔时间", "MiniReadTimeSet"},
        {3, 9, "MiniPlayRate", "播放速度", "MiniSpeedSet"},
        {4, 11, "BackModeRead", "朗读次数", "BackModeReadSet"},
        {4, 12, "BackReadTime", "间隔时间", "BackReadTimeSet"},
        {4, 13, "BackPlayRate", "播放速度", "BackSpeedSet"},
        {5, 0, "OrderModeRead", "朗读次数", "OrderModeReadSet"},
        {5, 1, "OrderReadTime", "间隔时间", "OrderReadTimeSet"},
        {5, 2, "OrderPlayRate", "播放速度", "OrderSpeedSet"},
        {7, 4, "YlPlayRate", "播放速度", "YlSpeedSet"},
        {8, 14, "WriteModeRead", "朗读次数", "WriteModeReadSet"},
        {8, 15, "WriteReadTime", "间隔时间", "WriteReadTimeSet"},
        {8, 16, "WritePlayRate", "播放速度", "WriteSpeedSet"},
        {9, 0, "ClickModeRead", "朗读次数", "ClickModeReadSet"},
        {9, 1, "ClickReadTime", "间隔时间", "ClickReadTimeSet"},
        {9, 2, "ClickPlayRate", "播放速度", "ClickSpeedSet"},
        {10, 0, "SenModeRead", "朗读次数", "SenModeReadSet"},
        {10, 1, "SenReadTime", "间隔时间", "SenReadTimeSet"},
        {10, 2, "SenPlayRate", "播放速度", "SenSpeedSet"},
        {11, 15, "AllModeRead", "朗读次数", "AllModeReadSet"},
        {11, 16, "AllReadTime", "间隔时间", "AllReadTimeSet"},
        {11, 17, "PlayRate", "播放速度", "AllSpeedSet"},
        {12, 4, "PenModeRead", "朗读次数", "PenModeReadSet"},
        {12, 5, "PenReadTime", "间隔时间", "PenReadTimeSet"},
        {12, 6, "PenPlayRate", "播放速度", "PenSpeedSet"},
        {13, 3, "CurrentWordPlayRate", "播放速度", "CurrentWordSpeedSet"},
        {15, 8, "VideoPlayRate", "播放速度", "VideoSpeedSet"},
    };
    const auto& t = MenuTable();
    for (const auto& c : cases) {
        // The first number selects the top-level menu and the second a visible position inside it,
        // both counted from zero.
        const int path[] = {c.menu, c.position};
        int at = EntryAtPath(path);
        // A path that leads nowhere gives -1, which must not be used as a row number below.
        ASSERT_GE(at, 0) << c.submenu;
        EXPECT_EQ(t[at].name, c.submenu);
        EXPECT_EQ(t[at].caption, c.caption);
        auto children = ChildrenOf(at);
        // Guards the access to the first child. Only that child's name is compared, as the array's
        // full contents are checked elsewhere.
        ASSERT_FALSE(children.empty()) << c.submenu;
        EXPECT_EQ(t[children[0]].name, c.array) << c.submenu;
    }
}

TEST(MenuTable, HiddenEntriesTakeNoPosition) {
    struct Case {
        // Paths differ in length: one number for the menu, then one visible position for each
        // level below it.
        std::vector<int> path;
        std::string_view name;
        int index;
    };
    // {11, 32, 0, 2, 1} reads as menu 11, position 32, which is ytg(4), then HelpTool(0),
    // SenEdit(2) and TwoSen(1). The ytg items stand in one run from position 28, so item 4 is at
    // 28 + 4 = 32 and item 11 at 39.
    const Case cases[] = {
        {{8, 3}, "uyq", kNoIndex},
        {{8, 4}, "ToTestMode", kNoIndex},
        {{8, 19}, "SenSetChinese", kNoIndex},
        {{12, 4}, "PenModeRead", kNoIndex},
        {{12, 9}, "SetChineseText", kNoIndex},
        {{10, 6}, "ms3", kNoIndex},
        {{10, 7}, "SetPlayMode", kNoIndex},
        {{10, 10}, "AutoNextLesson", kNoIndex},
        {{11, 9, 0}, "SetBackColor", kNoIndex},
        {{11, 24}, "hwt", 0},
        {{11, 26}, "WordStudyMode", kNoIndex},
        {{11, 39}, "ytg", 11},
        {{11, 28, 0}, "", 0},  // ytg(0) is a separator, not a submenu
        {{3, 14}, "MiniExit", 1},
        {{14, 5, 6}, "WebFindWord", 6},
        {{14, 5, 6, 3}, "WordDic", 3},
        {{11, 32, 0, 2, 1}, "TwoSen", 1},
        {{16, 11}, "WordListNote", kNoIndex},
        {{15, 8, 1}, "VideoSpeedSet", 1},
    };
    const auto& t = MenuTable();
    for (const auto& c : cases) {
        int at = EntryAtPath(c.path);
        // An empty name in a case marks a path that must reach nothing.
        if (c.name.empty()) {
            EXPECT_EQ(at, -1);
            continue;
        }
        ASSERT_GE(at, 0) << c.name;
        EXPECT_EQ(t[at].name, c.name);
        // The name alone would accept a different member of the same array, so the index is
        // compared as well.
        EXPECT_EQ(t[at].index, c.index) << c.name;
    }
    // Positions past the end reach nothing.
    const int pastWriteSet[] = {8, 20};
    EXPECT_EQ(EntryAtPath(pastWriteSet), -1);
    // The same limit at the top level, where the 17 menus are numbered 0 to 16.
    const int pastBar[] = {17};
    EXPECT_EQ(EntryAtPath(pastBar), -1);
}

// Compares complete sets, so a state added to some other row fails just as a missing one does.
// Several choice groups start with more than one tick, which means the design state cannot be read
// as a current selection.
TEST(MenuTable, StateAtCreation) {
    std::set<std::string> ticked, hidden, disabled;
    for (const auto& e : MenuTable()) {
        if (e.ticked) ticked.insert(Label(e));
        if (e.hidden) hidden.insert(Label(e));
        if (e.disabled) disabled.insert(Label(e));
    }
    std::set<std::string> expectTicked = {"BackTestSet(1)",
                                          "BackReadWord",
                                          "PlaySpeedSet(0)",
                                          "PlaySpeedSet(1)",
                                          "RSW(0)",
                                          "RSW(1)",
                                          "RSW(2)",
                                          "WordMode2",
                                          "WordMode1",
                                          "WriteReadWord",
                                          "SenReadSet(0)",
                                          "SenReadSet(1)",
                                          "AutoNextLesson",
                                          "AllSpeedSet(0)",
                                          "AllSpeedSet(1)",
                                          "WordPoint(0)",
                                          "PenMode2",
                                          "PenMode1",
                                          "CurrentWordChinese",
                                          "CurrentWordRead",
                                          "CurrentWordPron",
                                          "CurrentWordEnglish",
                                          "ReadWordSen"};
    for (int i = 0; i < 5; ++i) expectTicked.insert("WriteFraSet(" + std::to_string(i) + ")");
    // All eight reading counts are ticked for these seven menus. The Mini and Record arrays start
    // without ticks and are left out on purpose of the list.
    for (std::string m : {"Back", "Order", "Write", "Sen", "All", "Pen", "Click"})
        for (int i = 0; i < 8; ++i) expectTicked.insert(m + "ModeReadSet(" + std::to_string(i) + ")");
    // Only items 0 to 8, the fixed intervals, are ticked. Items 9 to 13, the ones measured in
    // sentence lengths, start without a tick.
    for (std::string m : {"Back", "Order", "Write", "Sen", "All", "Pen"})
        for (int i = 0; i <= 8; ++i) expectTicked.insert(m + "ReadTimeSet(" + std::to_string(i) + ")");
    // ClickReadTimeSet differs from the other interval arrays: its item 0 has no tick, so the loop
    // starts at 1 and the array is kept out of the loop above.
    for (int i = 1; i <= 8; ++i) expectTicked.insert("ClickReadTimeSet(" + std::to_string(i) + ")");
    EXPECT_EQ(ticked, expectTicked);
    EXPECT_EQ(hidden, (std::set<std::string>{"ModeSelect", "ms1", "ModeSelect2", "ms8", "ms4"}));
    EXPECT_EQ(disabled, (std::set<std::string>{"PauseReadLesson"}));
}

// Names the parent of selected entries directly, independent of positions, so these cases keep
// holding when entries are only reordered.
TEST(MenuTable, SubmenuParents) {
    struct Case {
        std::string_view child;
        // kNoIndex stands for a single entry, on the child's side as well as the parent's.
        int childIndex;
        std::string_view parent;
        int parentIndex;
    };
    const Case cases[] = {
        {"TwoSen", 0, "SenEdit", 2},
        {"SenEdit", 0, "HelpTool", 0},
        {"HelpTool", 5, "ytg", 4},
        {"ReadEnd", 2, "hwt", 0},
        {"WordDic", 0, "WebFindWord", 6},
        {"BackColorSet", 4, "SetBackColor", kNoIndex},
        {"SetBackColor", kNoIndex, "FaceSet", kNoIndex},
        {"WordMode1", kNoIndex, "ModeSelect", kNoIndex},
        {"PenMode2", kNoIndex, "ModeSelect2", kNoIndex},
        {"CueWord", kNoIndex, "CueOption", kNoIndex},
        {"CurrentWordEnglish", kNoIndex, "ModeCue", kNoIndex},
        {"SenSize", 3, "SenModeFont", kNoIndex},
        {"AllFontSize", 0, "AllModeFont", kNoIndex},
        {"MiniSize", 0, "MinFont", kNoIndex},
        {"VideoSize", 0, "VideoFont", kNoIndex},
        {"FaceColor", 1, "FaceSel", kNoIndex},
        {"EditSet", 5, "EditWord", kNoIndex},
        {"LessonReturnSet", 1, "MiniPlayMode", kNoIndex},
    };
    const auto& t = MenuTable();
    for (const auto& c : cases) {
        int at = FindEntry(c.child, c.childIndex);
        ASSERT_GE(at, 0) << c.child;
        // Compares row numbers. The parent may itself be an array member, as with TwoSen under
        // SenEdit(2), so its index is part of the lookup.
        EXPECT_EQ(t[at].parent, FindEntry(c.parent, c.parentIndex)) << c.child;
    }
}

TEST(RadioGroups, FiftyThreeGroupsInThreeHundredThreeCalls) {
    EXPECT_EQ(RadioGroups().size(), 53u);
    // There is one call for each item of each group, so this total equals the number of entries
    // that carry the radio look once the window has loaded.
    EXPECT_EQ(RadioCalls().size(), 303u);
}

// Resolves each group's path and checks that the entries found there are the group's own items,
// from index 0 upward. A shifted menu position would otherwise style the wrong entries.
TEST(RadioGroups, EachPathReachesTheMenuHoldingItsItems) {
    const auto& t = MenuTable();
    for (const auto& g : RadioGroups()) {
        int menu = EntryAtPath(g.path);
        ASSERT_GE(menu, 0) << g.name;
        auto children = ChildrenOf(menu);
        // At least, not exactly: a menu may hold further entries after the group's items. The
        // assertion also keeps the child access in the loop within bounds.
        ASSERT_GE(static_cast<int>(children.size()), g.items) << g.name;
        for (int i = 0; i < g.items; ++i) {
            EXPECT_EQ(t[children[i]].name, g.name) << g.name;
            EXPECT_EQ(t[children[i]].index, i) << g.name;
        }
    }
}

// In a group that trades captions, the call for position 1 names item 2 and the call for position
// 2 names item 1. This is what moves the caption of item 2 up to the second place when the window
// loads, while position 0 stays as it is.
TEST(RadioGroups, SubModeGroupsStyleItemsTwoAndOneAtEachOthersPlace) {
    int seen = 0;
    for (const auto& call : RadioCalls()) {
        // In an ordinary group each item is styled at its own position, so the two numbers must be
        // equal.
        if (!call.group->swapsCaptions) {
            EXPECT_EQ(call.item, call.position) << call.group->name;
            continue;
        }
        const int expectItem[] = {0, 2, 1};
        EXPECT_EQ(call.item, expectItem[call.position]) << call.group->name;
        ++seen;
    }
    // Three groups with three positions each. Without this count the test would still pass if no
    // group were marked as trading captions.
    EXPECT_EQ(seen, 9);
}

}  // namespace menu_table_test
}  // namespace menus
