/*
 * Keeps the shared item lists as compile-time arrays and translates between an item's position and
 * the value it stands for. Items picks the array, and both ValueAt and IndexOfValue go through it,
 * so a new list needs an array and a case there and nothing else. The two translations undo each
 * other only while the values within a list are distinct.
 */
#include "menus/shared_lists.h"

#include <array>

#include "audio/playback_rules.h"
#include "modes/mode_index.h"

namespace menus {
namespace {

// The read-count and interval lists are the audio engine's own value sets.
constexpr std::array<ListItem, 8> MakeReadCounts() {
    std::array<ListItem, 8> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = {audio::kReadCountCaptions[i], audio::kReadCountValues[i]};
    return items;
}
constexpr std::array<ListItem, 14> MakeIntervals() {
    std::array<ListItem, 14> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = {audio::kIntervalItems[i].caption, audio::kIntervalItems[i].code};
    return items;
}

// Evaluated at compile time, so an audio table with fewer entries than the length fixed in its
// Make function breaks the build instead of being read past its end.
constexpr auto kReadCounts = MakeReadCounts();
constexpr auto kIntervals = MakeIntervals();
constexpr std::array<ListItem, 2> kSpeeds = {{{"常速", kSpeedNormal}, {"慢速", kSpeedSlow}}};
// IndexOfValue finds 80 at index 2; a mark between the steps, such as 75, gives -1.
constexpr std::array<ListItem, 5> kPassMarks = {
    {{"60分", 60}, {"70分", 70}, {"80分", 80}, {"90分", 90}, {"100分", 100}}};
constexpr std::array<ListItem, 3> kSubModes = {
    {{"单词顺序听写", modes::ModeWriteWord}, {"句子自由拼写", modes::ModeBack}, {"听出哪词写哪词", modes::ModeWrite}}};
// Values start at 1 while indices start at 0, so index 0 stands for order 1; always convert, never
// use the index as the value.
constexpr std::array<ListItem, 2> kHintOrders = {{{"词义-字母-读音-音标-单词", 1}, {"读音-字母-音标-词义-单词", 2}}};
constexpr std::array<ListItem, 2> kPracticeTest = {{{"练习模式", 0}, {"测试模式", 1}}};
// The separator takes up index and value 2, which keeps value and index equal for the item after
// it.
constexpr std::array<ListItem, 4> kFontCommands = {{{"英文字体", 0}, {"中文字体", 1}, {"-", 2}, {"恢复默认", 3}}};

}  // namespace

std::span<const ListItem> Items(SharedList list) {
    switch (list) {
        case SharedList::ReadCounts: return kReadCounts;
        case SharedList::Intervals: return kIntervals;
        case SharedList::Speeds: return kSpeeds;
        case SharedList::PassMarks: return kPassMarks;
        case SharedList::SubModes: return kSubModes;
        case SharedList::HintOrders: return kHintOrders;
        case SharedList::PracticeTest: return kPracticeTest;
        case SharedList::FontCommands: return kFontCommands;
    }
    // Reached only by a number that names no list. The empty span makes ValueAt return its
    // fallback and IndexOfValue -1.
    return {};
}

int ValueAt(SharedList list, int index, int fallback) {
    auto items = Items(list);
    if (index < 0 || index >= static_cast<int>(items.size())) return fallback;
    return items[index].value;
}

int IndexOfValue(SharedList list, int value) {
    auto items = Items(list);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].value == value) return static_cast<int>(i);
    return -1;
}

}  // namespace menus
