// The settings of a first start, byte for byte as stored in tests/data/settings: the line
// start-up falls back on for every field a settings file lacks, and the settings file a
// first start writes. Adding or moving a settings row must leave both as they are.
#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "app/settings_fields.h"
#include "base/atomic_file.h"
#include "support/build_paths.h"
#include "support/program_fixture.h"

namespace app_test {
namespace first_start_settings_test {

std::string Stored(std::string_view name) {
    const auto bytes = base::ReadWholeFile(testing_support::TestDataDir() / "settings" / name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

TEST(FirstStartSettings, TheDefaultLineIsTheStoredOne) {
    EXPECT_EQ(app::settings::DefaultSettingsText(), Stored("first_start_defaults.txt"));
}

// On the fixture's day, in a program folder without a settings file.
TEST(FirstStartSettings, AFirstStartWritesTheStoredFile) {
    testing_support::ProgramFixture fx;
    app::MainForm& m = fx.Form();
    m.Load();
    m.SetDat();
    EXPECT_EQ(fx.ReadBytes("\\SETTING\\SetFile.dat"), Stored("first_start_written.dat"));
}

}  // namespace first_start_settings_test
}  // namespace app_test
