// The rows of the popup menus of translation, recall and ordering practice ("句子排序设置", "英汉互译设置",
// "句子回想设置"), entry by entry in menu order. The menu window builds every menu in menu-bar order
// (menus/menu_rows.h).
#include "menus/menu_rows.h"

namespace practice {
namespace {

using namespace menus::rows;

constexpr menus::MenuRow kOrderSetRows[] = {
    M("OrderSet", "句子排序设置"),
    E(1, "OrderModeRead", "朗读次数"),
    L(2, "OrderModeReadSet", ReadCounts, kAllTicked),
    E(1, "OrderReadTime", "间隔时间"),
    L(2, "OrderReadTimeSet", Intervals, Ticked(0, 8)),
    E(1, "OrderPlayRate", "播放速度"),
    L(2, "OrderSpeedSet", Speeds),
    E(1, "pbc", "-"),
    E(1, "WordOrderSet", "单词顺序"),
    A(2, "WordOrderTab", 0, "按单词首字母排列"),
    A(2, "WordOrderTab", 1, "按单词长度排列"),
    E(1, "OrderSetChinese", "隐藏中文"),
};

constexpr menus::MenuRow kYlRows[] = {
    M("Yl", "英汉互译设置"),
    A(1, "RSW", 0, "看中文点出英文", T),
    A(1, "RSW", 1, "看英文点出中文", T),
    A(1, "RSW", 2, "听读音点出中英文", T),
    E(1, "tyh", "-"),
    E(1, "YlPlayRate", "播放速度"),
    L(2, "YlSpeedSet", Speeds),
    E(1, "FaceSel", "界面设置"),
    A(2, "FaceColor", 0, "英文遮挡色"),
    A(2, "FaceColor", 1, "中文遮挡色"),
};

constexpr menus::MenuRow kClickSetRows[] = {
    M("ClickSet", "句子回想设置"),
    E(1, "ClickModeRead", "朗读次数"),
    L(2, "ClickModeReadSet", ReadCounts, kAllTicked),
    E(1, "ClickReadTime", "间隔时间"),
    L(2, "ClickReadTimeSet", Intervals, Ticked(1, 8)),
    E(1, "ClickPlayRate", "播放速度"),
    L(2, "ClickSpeedSet", Speeds),
    E(1, "ms5", "-"),
    E(1, "ClickSetChinese", "显示中文"),
};

}  // namespace

menus::MenuRows OrderSetRows() { return kOrderSetRows; }
menus::MenuRows YlRows() { return kYlRows; }
menus::MenuRows ClickSetRows() { return kClickSetRows; }

}  // namespace practice
