#pragma once
// One session of the program on a fixture's folder: its main window and a driver for the
// learner's clicks and keys.
#include "support/program_fixture.h"
#include "ui/headless/driver.h"

namespace testing_support {

struct WindowSession {
    ProgramFixture& fx;
    app::MainForm& m;
    ui::Driver d;
    explicit WindowSession(ProgramFixture& f) : fx(f), m(f.Form()), d(f.env) {}
};

}  // namespace testing_support
