// The rows of the popup menus of the dictation modes ("学习模式", "逆向听写设置", "听写测试设置", "自由拼写设置"),
// entry by entry in menu order. The menu window builds every menu in menu-bar order
// (menus/menu_rows.h).
#include "menus/menu_rows.h"

namespace dictation {
namespace {

using namespace menus::rows;

// The first number of a row is its depth, and the second argument of A is the index within the
// array. The three rows share one name, so code tells them apart by index: WriteModeSet 2 is
// "逆向听写".
constexpr menus::MenuRow kStudyModeRows[] = {
    M("StudyMode", "学习模式"),
    A(1, "WriteModeSet", 0, "句子填写"),
    A(1, "WriteModeSet", 1, "自由拼写"),
    A(1, "WriteModeSet", 2, "逆向听写"),
};

// A depth 2 list belongs to the depth 1 entry just above it, so the two must move together.
// SetBackPass, LookTip, LookBackResults and ghd show only in test mode. Their separator ghd closes
// the group, so with all four hidden, uis alone still divides the hint order from the reading
// rows.
constexpr menus::MenuRow kBackSetRows[] = {
    M("BackSet", "逆向听写设置"),
    L(1, "BackWriteModeSet", SubModes),
    E(1, "mhw", "-"),
    E(1, "BackTestCase", "听写模式"),
    L(2, "BackTestSet", PracticeTest, Ticked(1, 1)),
    E(1, "BackCueOrder", "提示顺序"),
    L(2, "BackOrderNum", HintOrders),
    E(1, "uis", "-"),
    E(1, "SetBackPass", "设置过关分数"),
    L(2, "SetPass", PassMarks),
    E(1, "LookTip", "查看评分标准"),
    E(1, "LookBackResults", "查看听写成绩"),
    E(1, "ghd", "-"),
    E(1, "BackModeRead", "朗读次数"),
    L(2, "BackModeReadSet", ReadCounts, kAllTicked),
    E(1, "BackReadTime", "间隔时间"),
    L(2, "BackReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "BackPlayRate", "播放速度"),
    L(2, "BackSpeedSet", Speeds),
    E(1, "ihl", "-"),
    E(1, "BackReadWord", "拼写后读词", T),
    E(1, "BackSetChinese", "隐藏中文"),
};

// Here the test mode group opens with its separator: ms7 goes with WriteSet0, WriteSet6 and
// LookResults, and ms2 stays to divide what is left. The separator ms1 carries the same H as
// ModeSelect, whose block it ends. WordMode2 stands before WordMode1, so the digits don't follow
// the row order.
constexpr menus::MenuRow kWriteSetRows[] = {
    M("WriteSet", "听写测试设置"),
    L(1, "LookWriteModeSet", SubModes),
    E(1, "uyq", "-"),
    E(1, "ModeSelect", "选择拼写方式", H),
    E(2, "WordMode2", "单词拼写", T),
    E(2, "WordMode1", "句子拼写", T),
    E(1, "ms1", "-", H),
    E(1, "ToTestMode", "听写模式"),
    L(2, "PenStudySet", PracticeTest),
    E(1, "rvt", "-"),
    E(1, "SetCueOrder", "提示顺序"),
    L(2, "CueOrderNum", HintOrders),
    E(1, "OpenAutoCue", "开启自动提示"),
    E(1, "CueOption", "自动提示选项"),
    E(2, "CueChinese", "提示词义"),
    E(2, "CueFrist", "提示字母"),
    E(2, "CueRead", "提示读音"),
    E(2, "CuePron", "提示音标"),
    E(2, "CueWord", "提示单词"),
    E(1, "ms7", "-"),
    E(1, "WriteSet0", "设置过关分数"),
    L(2, "WriteFraSet", PassMarks, kAllTicked),
    E(1, "WriteSet6", "查看评分标准"),
    E(1, "LookResults", "查看听写成绩"),
    E(1, "ms2", "-"),
    E(1, "WriteModeRead", "朗读次数"),
    L(2, "WriteModeReadSet", ReadCounts, kAllTicked),
    E(1, "WriteReadTime", "间隔时间"),
    L(2, "WriteReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "WritePlayRate", "播放速度"),
    L(2, "WriteSpeedSet", Speeds),
    E(1, "sym", "-"),
    E(1, "WriteReadWord", "拼写后读词", T),
    E(1, "SenSetChinese", "显示中文"),
};

// No row here is among TestModeEntries, so switching test mode leaves this menu as it is.
constexpr menus::MenuRow kPenModeSetRows[] = {
    M("PenModeSet", "自由拼写设置"),
    L(1, "PenWriteModeSet", SubModes),
    E(1, "obv", "-"),
    E(1, "ModeSelect2", "选择拼写方式", H),
    E(2, "PenMode2", "单词拼写", T),
    E(2, "PenMode1", "句子拼写", T),
    E(1, "ms8", "-", H),
    E(1, "PenModeRead", "朗读次数"),
    L(2, "PenModeReadSet", ReadCounts, kAllTicked),
    E(1, "PenReadTime", "间隔时间"),
    L(2, "PenReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "PenPlayRate", "播放速度"),
    L(2, "PenSpeedSet", Speeds),
    E(1, "ocr", "-"),
    E(1, "SetEnglishText", "隐藏英文"),
    E(1, "SetChineseText", "隐藏中文"),
};

}  // namespace

// The row arrays have static storage, so what these four functions return stays valid after the
// call.
menus::MenuRows StudyModeRows() { return kStudyModeRows; }
menus::MenuRows BackSetRows() { return kBackSetRows; }
menus::MenuRows WriteSetRows() { return kWriteSetRows; }
menus::MenuRows PenModeSetRows() { return kPenModeSetRows; }

}  // namespace dictation
