// What the main window's make-up relies on, held fast so that moving code cannot change it
// unseen: the controls in creation order (the z-order, the walks over the controls and the
// settings rows keyed on names depend on it), and every row of the window's design finding
// the control it places (the design passes a row with an unknown name over).
//
// After a deliberate change of the window's controls, write the kept order anew with
//   TAVRILO_WRITE_CONTROL_ORDER=1 build/tests_app --gtest_filter='WindowDesignPins.*'
// and look at the difference in git before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "layout/designed.h"
#include "support/build_paths.h"
#include "support/program_fixture.h"

namespace window_design_pins_test {

std::filesystem::path KeptOrderFile() { return testing_support::TestDataDir() / "app" / "main_window_controls.txt"; }

std::string ControlLine(const ui::Control& c) {
    std::string line = c.Path() + " " + ui::KindName(c.kind());
    line += " in " + (c.Container() ? c.Container()->Path() : std::string("MainForm"));
    return line;
}

// The window as built, before start-up loads a lesson (which loads more array elements).
std::vector<std::string> CreationOrder(const app::MainForm& m) {
    std::vector<std::string> lines;
    for (const auto& c : m.Controls()) lines.push_back(ControlLine(*c));
    return lines;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(WindowDesignPins, TheControlsAreMadeInTheKeptOrder) {
    testing_support::ProgramFixture fx;
    const std::vector<std::string> now = CreationOrder(fx.Form());
    if (const char* write = std::getenv("TAVRILO_WRITE_CONTROL_ORDER"); write && std::string(write) == "1") {
        std::ofstream out(KeptOrderFile(), std::ios::trunc);
        for (const std::string& line : now) out << line << "\n";
        GTEST_SKIP() << "wrote " << now.size() << " controls to " << KeptOrderFile();
    }
    const std::vector<std::string> kept = ReadLines(KeptOrderFile());
    ASSERT_FALSE(kept.empty()) << "no kept order in " << KeptOrderFile();
    // The first place where the two part is what a reader needs; the counts say the rest.
    std::size_t i = 0;
    while (i < now.size() && i < kept.size() && now[i] == kept[i]) ++i;
    if (i < now.size() || i < kept.size()) {
        ADD_FAILURE() << "the window's controls differ from the kept order at control " << i + 1
                      << ":\n  kept: " << (i < kept.size() ? kept[i] : "(none)")
                      << "\n  made: " << (i < now.size() ? now[i] : "(none)") << "\n(" << kept.size() << " kept, "
                      << now.size() << " made; " << KeptOrderFile() << ")";
    }
}

TEST(WindowDesignPins, EveryDesignRowFindsItsControlAndContainer) {
    testing_support::ProgramFixture fx;
    const std::vector<std::string> missing = layout::DesignRowsWithoutControl(fx.Form());
    std::ostringstream list;
    for (const std::string& row : missing) list << "\n  " << row;
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " rows of the design place no control of the window:" << list.str();
}

// A table of design rows kept beside its group is applied only when the design's list of
// tables names it: one left out would place nothing, and no row of it could be missed.
TEST(WindowDesignPins, EveryGroupsDesignTableIsApplied) {
    const std::filesystem::path src = testing_support::TestDataDir().parent_path().parent_path() / "src";
    std::ifstream designIn(src / "layout" / "designed_layout.cpp");
    std::stringstream design;
    design << designIn.rdbuf();
    ASSERT_FALSE(design.str().empty()) << "cannot read " << src / "layout" / "designed_layout.cpp";
    const std::regex groupClass(R"(\bclass (\w+Controls)\b)");
    const std::regex table(R"(static constexpr layout::Designed (k\w+)\[\])");
    int tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (auto t = std::sregex_iterator(s.begin(), s.end(), table); t != std::sregex_iterator(); ++t) {
            // The table's group is the last group class declared before it.
            std::string owner;
            const std::string before = s.substr(0, static_cast<std::size_t>(t->position()));
            for (auto c = std::sregex_iterator(before.begin(), before.end(), groupClass); c != std::sregex_iterator();
                 ++c)
                owner = (*c)[1];
            ++tables;
            const std::string name = owner + "::" + (*t)[1].str();
            EXPECT_NE(design.str().find(name + ","), std::string::npos)
                << name << " (" << std::filesystem::relative(entry.path(), src).string()
                << ") is not in the design's list of tables";
        }
    }
    EXPECT_GT(tables, 40) << "the groups' design tables were not found under " << src;
    // And the design's own tables, between the groups'.
    const std::string d = design.str();
    const std::regex ownTable(R"(constexpr Designed (k\w+)\[\] = )");
    int own = 0;
    for (auto t = std::sregex_iterator(d.begin(), d.end(), ownTable); t != std::sregex_iterator(); ++t, ++own)
        EXPECT_NE(d.find("    " + (*t)[1].str() + ",\n"), std::string::npos)
            << (*t)[1] << " is not in the design's list of tables";
    EXPECT_GT(own, 10) << "the design's own tables were not found";
}

}  // namespace window_design_pins_test
