#pragma once
// A started window on the test's program folder, its three files written once as they stood
// after start-up, and its background save from then on.
#include <cstdint>
#include <optional>

#include "app/background_save.h"
#include "app/main_form.h"
#include "support/program_fixture.h"
#include "support/recordings.h"

namespace app_test {

struct BackgroundSaving {
    BackgroundSaving() {
        testing_support::InstallRecording(fx, "\\Sound\\英语口语8000句\\1.mp3");  // start-up opens it
        m.Load();
        m.SetDat();
        save.emplace(m);
    }
    // Moves the virtual clock on by `ms`, then lets the writer finish what it was handed.
    void After(std::int64_t ms) {
        fx.env.Advance(ms);
        save->Wait();
    }
    // A minute's check, and the look at its outcome.
    void BackgroundCheck() {
        After(app::BackgroundSave::kCheckMs);
        After(app::BackgroundSave::kOutcomeCheckMs);
    }
    testing_support::ProgramFixture fx;
    app::MainForm& m = fx.Form();
    std::optional<app::BackgroundSave> save;
};

}  // namespace app_test
