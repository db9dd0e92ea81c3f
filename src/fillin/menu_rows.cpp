// The rows of the popup menus of word fill-in and word-in-sentence study ("填空提示", "跟读对比",
// "单词填空设置"), entry by entry in menu order. The menu window builds every menu in menu-bar order
// (menus/menu_rows.h).
#include "menus/menu_rows.h"

namespace fillin {
namespace {

using namespace menus::rows;

// The item indices 0 to 4 follow CueKind's order, F1 to F5, so an item's index is also its kind.
// Reordering the items would break that match.
constexpr menus::MenuRow kWordCueMenuRows[] = {
    M("WordCueMenu", "填空提示"),           A(1, "WordCueMenuSet", 0, "词义 (F1)"),
    A(1, "WordCueMenuSet", 1, "字母 (F2)"), A(1, "WordCueMenuSet", 2, "读词 (F3)"),
    A(1, "WordCueMenuSet", 3, "音标 (F4)"), A(1, "WordCueMenuSet", 4, "单词 (F5)"),
};

// FillInMenus reaches several of these entries by the same name strings, so a name changed here
// must be changed there too. Each list of choices stands directly after the entry that titles it,
// and has to move together with it.
constexpr menus::MenuRow kRecordSetRows[] = {
    M("RecordSet", "跟读对比"),
    A(1, "RecordModeSet", 0, "自动模式"),
    A(1, "RecordModeSet", 1, "手动模式"),
    E(1, "unq", "-"),
    E(1, "WordReadNum", "单词朗读次数"),
    L(2, "WordReadNumSet", ReadCounts, kNoTicks, 1),
    E(1, "WordIntTime", "单词间隔时间"),
    L(2, "WordIntTimeSet", Intervals, kNoTicks, 0, 9),
    E(1, "vju", "-"),
    E(1, "RecordModeRead", "句子朗读次数"),
    L(2, "RecordModeReadSet", ReadCounts),
    E(1, "RecordReadTime", "句子间隔时间"),
    L(2, "RecordReadTimeSet", Intervals),
    E(1, "mbn", "-"),
    E(1, "RecordPlayRate", "播放速度"),
    L(2, "RecordSpeedSet", Speeds),
    E(1, "WordToolColor", "单词标注色"),
    E(1, "mds", "-"),
    E(1, "WordLate", "词义缓出"),
};

// The five hint options are separate named entries, not an array, listed in the same order as the
// hint kinds. Code reaches each by name, so their order here affects only the menu's look.
constexpr menus::MenuRow kCurrentWordModeSetRows[] = {
    M("CurrentWordModeSet", "单词填空设置"),
    A(1, "SetTheWord", 0, "使用说明"),
    A(1, "SetTheWord", 1, "-"),
    E(1, "ModeCue", "提示选项"),
    E(2, "CurrentWordChinese", "提示词义", T),
    E(2, "CurrentWordFrist", "提示字母"),
    E(2, "CurrentWordRead", "提示读音", T),
    E(2, "CurrentWordPron", "提示音标", T),
    E(2, "CurrentWordEnglish", "提示单词", T),
    E(1, "CurrentWordPlayRate", "播放速度"),
    L(2, "CurrentWordSpeedSet", Speeds),
    E(1, "ReadWordSen", "读词后朗读句子", T),
    E(1, "cml", "-"),
    E(1, "GetChinese", "隐藏中文"),
};

}  // namespace

// The tables have static storage, so what is returned can refer to them for the whole run.
menus::MenuRows WordCueMenuRows() { return kWordCueMenuRows; }
menus::MenuRows RecordSetRows() { return kRecordSetRows; }
menus::MenuRows CurrentWordModeSetRows() { return kCurrentWordModeSetRows; }

}  // namespace fillin
