// The program's first window waits for no engine: the loader brings none of the engines'
// libraries before `main` (each is opened at its first use).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/real/curl_downloader.h"
#include "platform/real/espeak_engine.h"
#include "platform/real/mpv_library.h"
#include "platform/real/portaudio_recorder.h"
#include "support/build_paths.h"

namespace program_libraries_test {

// What the dynamic loader would load for `program`, as `ldd` lists it.
std::string LoadedBefore(const std::string& program) {
    std::string listed;
    if (FILE* ldd = ::popen(("ldd '" + program + "' 2>&1").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, ldd)) > 0;) listed.append(buffer, n);
        ::pclose(ldd);
    }
    return listed;
}

TEST(ProgramLibraries, NoEnginesLibraryIsLoadedBeforeMain) {
    const std::string listed = LoadedBefore((testing_support::BinaryDir() / "tavrilo").string());
    ASSERT_NE(listed.find("libQt6Widgets.so"), std::string::npos) << "the list of libraries could not be had:\n"
                                                                  << listed;
    for (const char* engine : {platform::real::kMpvLibraryFile, platform::real::kEspeakLibraryFile,
                               platform::real::kCurlLibraryFile, platform::real::kPortAudioLibraryFile})
        EXPECT_EQ(listed.find(engine), std::string::npos) << engine << " is loaded before main:\n" << listed;
}

}  // namespace program_libraries_test
