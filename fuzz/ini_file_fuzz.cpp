// Fuzz target for the INI settings store. The input is an INI text, then
// NUL-separated section, key and value pieces, three for each Set. Reading the
// written text gives the same values as the text read; a Set that is refused
// changes nothing; after a Set the written text reads back the value set (less
// its outer blanks) and every other value as it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_input.h"
#include "platform/ini_file.h"
#include "platform/text_case.h"

namespace {

using platform::IniText;

constexpr std::size_t kMaxPieces = 1 + 3 * 8;
constexpr std::size_t kMaxNames = 64;

struct Name {
    std::string section, key;
};

std::string_view Blankless(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool SameName(const Name& a, std::string_view section, std::string_view key) {
    using platform::AsciiLower;
    return AsciiLower(Blankless(a.section)) == AsciiLower(Blankless(section)) &&
           AsciiLower(Blankless(a.key)) == AsciiLower(Blankless(key));
}

// Every section and key the text seems to hold, found without the store.
std::vector<Name> NamesIn(std::string_view text) {
    std::vector<Name> names;
    std::string section;
    for (const auto line : fuzz::Pieces(text, kMaxNames * 4, '\n')) {
        const std::string_view t = Blankless(line);
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
            section = std::string(t.substr(1, t.size() - 2));
        } else if (const std::size_t eq = t.find('='); eq != std::string_view::npos && names.size() < kMaxNames) {
            names.push_back({section, std::string(t.substr(0, eq))});
        }
    }
    return names;
}

using Values = std::vector<std::optional<std::string>>;

Values Read(const IniText& ini, const std::vector<Name>& names) {
    Values values;
    for (const auto& n : names) values.push_back(ini.Get(n.section, n.key));
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pieces = fuzz::Pieces(fuzz::AsText(data, size), kMaxPieces);
    IniText ini(pieces[0]);
    std::vector<Name> names = NamesIn(pieces[0]);
    for (std::size_t i = 1; i + 1 < pieces.size(); i += 3)
        names.push_back({std::string(pieces[i]), std::string(pieces[i + 1])});

    FUZZ_REQUIRE(Read(IniText(ini.Text()), names) == Read(ini, names));
    for (std::size_t i = 1; i + 2 < pieces.size(); i += 3) {
        const std::string_view section = pieces[i], key = pieces[i + 1], value = pieces[i + 2];
        const std::string before = ini.Text();
        const Values valuesBefore = Read(ini, names);
        if (!ini.Set(section, key, value)) {
            FUZZ_REQUIRE(ini.Text() == before);
            continue;
        }
        const IniText written(ini.Text());
        FUZZ_REQUIRE(written.Get(section, key) == std::string(Blankless(value)));
        const Values valuesAfter = Read(written, names);
        for (std::size_t n = 0; n < names.size(); ++n)
            if (!SameName(names[n], section, key)) FUZZ_REQUIRE(valuesAfter[n] == valuesBefore[n]);
        FUZZ_REQUIRE(Read(ini, names) == valuesAfter);
    }
    return 0;
}
