#pragma once
// Lesson recordings for form tests on a fixture folder.
#include <string>
#include <string_view>

#include "support/program_fixture.h"

namespace testing_support {

// A recording the headless players open at a program path such as
// "\Sound\英语900句\1.mp3": a file there, `seconds` long.
inline void InstallRecording(ProgramFixture& fx, std::string_view windowsPath, double seconds = 60) {
    fx.WriteBytes(windowsPath, "ID3");
    fx.platform.handles.media->SetLength(fx.Path(windowsPath).string(), seconds);
}

}  // namespace testing_support
