/*
 * Supplies the ordered tick changes that ResetMenuTicks plays onto the menu window: first the
 * ticks to clear, then normal speed for the speed menus. Playback stops at the first entry it
 * cannot find, so a wrong name or index in a row leaves every later row undone.
 */
#include "menus/tick_reset.h"

#include <array>

namespace menus {
namespace {

// Both ends are included: 0 to 8 clears nine items.
constexpr TickStep Clear(std::string_view name, int first, int last) { return {name, first, last, false}; }
constexpr TickStep ClearOne(std::string_view name) { return {name, kNoIndex, kNoIndex, false}; }
// Item 0 is the normal speed in the Speeds list. The step ticks it but leaves item 1 alone.
constexpr TickStep TickNormalSpeed(std::string_view name) { return {name, 0, 0, true}; }

// Interval items 9 to 13 never carry a tick at creation, so they are left alone.
constexpr TickStep kSteps[] = {
    Clear("SenReadSet", 0, 1),         Clear("SenModeReadSet", 0, 7),
    Clear("SenReadTimeSet", 0, 8),     Clear("WriteModeReadSet", 0, 7),
    Clear("WriteReadTimeSet", 0, 8),   Clear("AllModeReadSet", 0, 7),
    Clear("AllReadTimeSet", 0, 8),     Clear("ClickModeReadSet", 0, 7),
    Clear("ClickReadTimeSet", 0, 8),   Clear("PenModeReadSet", 0, 7),
    Clear("PenReadTimeSet", 0, 8),     Clear("OrderModeReadSet", 0, 7),
    Clear("OrderReadTimeSet", 0, 8),   Clear("BackModeReadSet", 0, 7),
    Clear("BackReadTimeSet", 0, 8),    Clear("MiniModeReadSet", 0, 7),
    Clear("MiniReadTimeSet", 0, 8),    ClearOne("CurrentWordChinese"),
    ClearOne("CurrentWordFrist"),      ClearOne("CurrentWordEnglish"),
    ClearOne("CurrentWordRead"),       ClearOne("CurrentWordPron"),
    Clear("AllSpeedSet", 1, 1),        Clear("PlaySpeedSet", 1, 1),
    TickNormalSpeed("RecordSpeedSet"), TickNormalSpeed("BackSpeedSet"),
    TickNormalSpeed("OrderSpeedSet"),  TickNormalSpeed("MiniSpeedSet"),
    TickNormalSpeed("ClickSpeedSet"),  TickNormalSpeed("PenSpeedSet"),
    TickNormalSpeed("WriteSpeedSet"),  TickNormalSpeed("CurrentWordSpeedSet"),
    TickNormalSpeed("YlSpeedSet"),     TickNormalSpeed("SenSpeedSet"),
    TickNormalSpeed("VideoSpeedSet"),
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const TickStep> TickResetSteps() { return kSteps; }

}  // namespace menus
