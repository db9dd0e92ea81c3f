#pragma once
// The general settings slots TM1 to TM8 and TM10 to TM42: one text each, kept in settings
// fields 110 to 117 and 119 to 151 (field 109 + n; TM9 has no field). The slots whose value
// a subsystem reads live with it (TM10 the end of full-text reading in the menus, TM13 to
// TM17 the Chinese voice and the volumes in audio, TM18 the download notice in content);
// the voice choices, the import order and the spare slots are kept here for the next save.
#include <array>
#include <string>

namespace app {
class MainForm;
}

namespace app::settings {

inline constexpr int kFirstSlot = 1, kLastSlot = 42, kSlotWithoutField = 9;
constexpr bool IsSlot(int n) { return n >= kFirstSlot && n <= kLastSlot && n != kSlotWithoutField; }
constexpr int SlotField(int n) { return 109 + n; }

// The texts of the slots that no subsystem reads, by slot number.
using SlotTexts = std::array<std::string, kLastSlot + 1>;

// Slot n wherever it lives; n must be a slot (IsSlot).
std::string& Slot(MainForm& m, int n);
const std::string& Slot(const MainForm& m, int n);

// Start-up: "0" stands for a value not set yet and becomes the default of its slot (TM1
// lesson "1", TM4 and TM6 to TM8 the custom-book titles, TM13 one Chinese reading); any
// other text, the empty text too, stays.
void PutSlotDefaults(MainForm& m);

}  // namespace app::settings
