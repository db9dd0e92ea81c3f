#pragma once
// A headless main window on the test program folder, for the tutorial windows' tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/headless/headless_services.h"
#include "support/program_fixture.h"
#include "tutorials/tutorials.h"
#include "ui/headless/driver.h"

namespace tutorials::testing {

struct TutorialsFixture : ::testing::Test {
    testing_support::ProgramFixture fx;
    app::MainForm& m = fx.Form();
    ui::Driver d{fx.env};

    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const auto& b : fx.env.services.boxes) out.push_back(b.prompt);
        return out;
    }
    std::vector<std::string>& Opened() { return fx.platform.handles.shell->opened; }
    // A grammar text, saved as the program saves documents.
    void WriteGrammar(const std::string& name, const std::string& text) {
        fx.WriteDocument("\\SETTING\\Grammar\\" + name + ".txt", text);
    }
};

}  // namespace tutorials::testing
