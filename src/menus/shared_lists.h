#pragma once
// The item lists that several popup menus repeat (read counts, intervals, speeds, pass
// marks, dictation sub-modes, hint orders, practice or test), with the value each item
// stands for. The menu table and the choice handlers both read them from here, so a
// caption and its value can never drift apart between two menus.
#include <span>
#include <string_view>

namespace menus {

struct ListItem {
    std::string_view caption;
    int value;
};

enum class SharedList {
    ReadCounts,    // "不朗读" ... "20次" -> 0 ... 20
    Intervals,     // "无间隔" ... "3.0句长" -> interval codes 10 ... 110000
    Speeds,        // "常速", "慢速" -> kSpeedNormal, kSpeedSlow
    PassMarks,     // "60分" ... "100分" -> 60 ... 100
    SubModes,      // the dictation sub-modes -> word dictation, reverse dictation, free spelling
    HintOrders,    // the two hint orders -> 1, 2
    PracticeTest,  // "练习模式", "测试模式" -> 0, 1
    FontCommands,  // "英文字体", "中文字体", separator, "恢复默认" (values: the index)
};

inline constexpr int kSpeedNormal = 0;  // rate 1.0
inline constexpr int kSpeedSlow = 1;    // rate 0.5

// The items of a list in menu order.
std::span<const ListItem> Items(SharedList list);

// Value of item `index` of a list, or `fallback` when the index is outside it.
int ValueAt(SharedList list, int index, int fallback = 0);

// Index of the first item of a list with this value, or -1.
int IndexOfValue(SharedList list, int value);

}  // namespace menus
