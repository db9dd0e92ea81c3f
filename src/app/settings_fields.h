#pragma once
// The 152 fields of the settings file, one row each: what it holds, its first-start
// default, how start-up puts it back (restore) and where the writer takes it from
// (source). A row has both or neither: a row without them is passed through, written back
// exactly as it was read, so no saved value is ever replaced by a default that was never
// put into force.
#include <span>
#include <string>
#include <string_view>

#include "app/settings_file.h"

namespace app {
class MainForm;
}

namespace app::settings {

struct FieldRow {
    std::string_view holds;  // the value the field carries
    // The text start-up reads the field from when the file lacks it or the field cannot
    // hold what the file has.
    std::string_view firstStart;
    void (*restore)(MainForm& m, std::string_view text);  // nullptr: passed through
    std::string (*source)(const MainForm& m);             // the written form of the value
    // Whether the field can hold a stored text; one it cannot is read as the field's
    // first-start default instead. nullptr: every text.
    bool (*takes)(std::string_view text) = nullptr;
    bool PassedThrough() const { return restore == nullptr; }
    bool Takes(std::string_view text) const { return takes == nullptr || takes(text); }
};

// Row k is field k.
std::span<const FieldRow, kFieldCount> FieldTable();

// The settings of a first start, the rows' first-start defaults as one settings line:
// what start-up reads the fields from when there is no file, or an empty, short or
// damaged one. Mode 1 on tree node 2, every read count 1 with no interval, the default
// engine, a white page, the design fonts, the preset cover colours and "0" in the spare
// slots.
const std::string& DefaultSettingsText();

}  // namespace app::settings
