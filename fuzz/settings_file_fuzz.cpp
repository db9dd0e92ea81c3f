// Fuzz target for the settings line: its marks rise and stop at the first one missing,
// no field holds a "/", the fields of a complete line joined by "/" are the line up to its
// 152nd mark, and the fields taken with the defaults written back as a line read back as
// the same fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings_file.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace app::settings;
    const std::string_view text = fuzz::AsText(data, size);
    const SlashPositions marks = SetSlashPos(text);

    int found = 0;
    for (int k = 1; k <= kFieldCount; ++k) {
        if (marks[k] == 0) {
            for (int later = k; later <= kFieldCount; ++later) FUZZ_REQUIRE(marks[later] == 0);
            break;
        }
        FUZZ_REQUIRE(text[std::size_t(marks[k] - 1)] == '/');
        FUZZ_REQUIRE(k == 1 || marks[k] > marks[k - 1]);
        ++found;
    }
    std::string joined;
    for (int k = 0; k < kFieldCount; ++k) {
        const auto field = Field(text, marks, k);
        FUZZ_REQUIRE(field.has_value() == (k < found));
        if (!field) continue;
        FUZZ_REQUIRE(field->find('/') == std::string_view::npos);
        (void)AsNumber(*field);
        (void)AsTruth(*field);
        joined += std::string(*field) + "/";
    }
    FUZZ_REQUIRE(joined == text.substr(0, found == 0 ? 0 : std::size_t(marks[found])));

    const std::string fallback(kFieldCount, '/');
    const auto fields = FieldsOrFallback(text, fallback);
    const std::string line = SettingsLine(fields);
    FUZZ_REQUIRE(SetSlashPos(line)[kFieldCount] == int(line.size()));
    FUZZ_REQUIRE(FieldsOrFallback(line, "") == fields);
    return 0;
}
