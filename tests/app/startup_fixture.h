#pragma once
// Settings lines for the start-up tests: the default settings with some fields changed,
// and the fields of a settings file as written.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "app/settings_fields.h"
#include "app/settings_file.h"
#include "support/program_fixture.h"

namespace app_test {

using Fields = std::array<std::string, app::settings::kFieldCount>;

inline Fields DefaultFields() { return app::settings::FieldsOrFallback(app::settings::DefaultSettingsText(), ""); }

// The default settings line with the given fields in place of the defaults.
inline std::string SettingsLineWith(const std::map<int, std::string>& changed) {
    Fields fields = DefaultFields();
    for (const auto& [k, value] : changed) fields[std::size_t(k)] = value;
    return app::settings::SettingsLine(fields);
}

// The fields of "\SETTING\SetFile.dat" as saved: a line of exactly 152 marks that ends
// with its last one (a test failure otherwise).
inline Fields WrittenFields(const testing_support::ProgramFixture& fx) {
    const auto text = fx.ReadDocument("\\SETTING\\SetFile.dat");
    EXPECT_TRUE(text) << "no settings file written";
    if (!text) return {};
    EXPECT_EQ(std::count(text->begin(), text->end(), '/'), app::settings::kFieldCount) << *text;
    EXPECT_EQ(text->empty() ? '\0' : text->back(), '/');
    return app::settings::FieldsOrFallback(*text, "");
}

// A window started on the first-start settings with these fields in place of theirs.
struct Started {
    explicit Started(const std::map<int, std::string>& fields, int dpi = 96) {
        fx.env.services.dpi = dpi;
        fx.WriteSettings(fields);
        fx.Form().Load();
    }
    app::MainForm& m() { return fx.Form(); }
    testing_support::ProgramFixture fx;
};

}  // namespace app_test
