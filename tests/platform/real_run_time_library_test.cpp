// The engines' libraries opened at run time: a library is opened once and usable only with
// every entry point it is asked for; an engine whose library is missing fails as it does when
// the engine itself cannot start, where the system's library gets past that start.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "media_fixture.h"
#include "platform/real/curl_downloader.h"
#include "platform/real/espeak_voice.h"
#include "platform/real/portaudio_recorder.h"
#include "platform/real/run_time_library.h"

namespace platform::real {
namespace real_run_time_library_test {

namespace fs = std::filesystem;

// The tests that use this name hold only while no library so named can be found on the machine.
constexpr const char* kMissingLibrary = "libtavrilo-no-such-engine.so.7";

struct Maths {
    double (*cosine)(double) = nullptr;
    static bool Bind(const LibraryEntries& library, Maths& api) { return library.Find("cos", api.cosine); }
};

struct MathsAndMore {
    double (*cosine)(double) = nullptr;
    void (*missing)() = nullptr;
    // The first entry is found and the second is not, so Bind returns false with cosine already
    // filled in; a table filled in part like this must not be handed out.
    static bool Bind(const LibraryEntries& library, MathsAndMore& api) {
        return library.Find("cos", api.cosine) && library.Find("tavrilo_no_such_entry", api.missing);
    }
};

// The opening lasts beyond one call, so the order matters: the first check holds only while
// nothing earlier in the process has opened this library with Maths.
TEST(RunTimeLibraryTest, ALibraryIsOpenedOnceAndFoundWhole) {
    const std::string maths = "libm.so.6";
    EXPECT_FALSE(RunTimeLibrary<Maths>::Opened(maths)) << "nothing has asked for it yet";
    // Nothing is waited for between OpenAhead and Open, so Open must give the whole table however
    // far the opening ahead has got.
    RunTimeLibrary<Maths>::OpenAhead(maths);
    const Maths* api = RunTimeLibrary<Maths>::Open(maths);
    ASSERT_NE(api, nullptr);
    EXPECT_TRUE(RunTimeLibrary<Maths>::Opened(maths));
    EXPECT_EQ(RunTimeLibrary<Maths>::Open(maths), api) << "one table per library";
    EXPECT_DOUBLE_EQ(api->cosine(0.0), 1.0);
    EXPECT_DOUBLE_EQ(api->cosine(M_PI), -1.0);

    EXPECT_FALSE(RunTimeLibrary<MathsAndMore>::Opened(maths)) << "each kind of table is its own opening";
    EXPECT_EQ(RunTimeLibrary<MathsAndMore>::Open(maths), nullptr) << "an entry point is missing";
    // Opened tells that the attempt has been made, not that it succeeded: it is true here although
    // Open has just given null.
    EXPECT_TRUE(RunTimeLibrary<MathsAndMore>::Opened(maths));
    EXPECT_EQ(RunTimeLibrary<Maths>::Open(maths), api) << "the library stays open for the table that has it";
    EXPECT_DOUBLE_EQ(api->cosine(0.0), 1.0);
    EXPECT_EQ(RunTimeLibrary<Maths>::Open(kMissingLibrary), nullptr);
}

// An engine's service asked to work on `library`: what it reports ("" when it worked).
using Attempt = std::string (*)(const std::string& library, const fs::path& folder);

// Gives the plain failure text only when the engine is not Ok and has no voices; if Create fails
// on a usable engine the text differs, so the missing-library test cannot pass for the wrong
// reason.
std::string MakeVoice(const std::string& library, const fs::path& folder) {
    MpvOptions silent;
    silent.nullOutput = true;
    if (EspeakVoice::Create(0, silent, folder, library)) return "";
    const EspeakEngine& engine = EspeakEngine::Instance(library);
    return engine.Ok() || !engine.Voices().empty() ? "no voice, on a usable engine" : "no voice";
}

std::string Download(const std::string& library, const fs::path& folder) {
    CurlDownloader downloader({}, library);
    const fs::path destination = folder / "lesson.mp3";
    // The address is on this machine, at a port where normally nothing listens, so the system's
    // library meets a connection error instead of the start failure and no outside network is
    // needed.
    const DownloadResult result = downloader.Download("http://127.0.0.1:1/lesson.mp3", destination, nullptr);
    if (downloader.Busy()) return "still busy";
    if (fs::exists(destination)) return "a file was left";
    return result.ok ? "" : result.error;
}

std::string Record(const std::string& library, const fs::path&) {
    PortAudioRecorder recorder(library);
    std::string error;
    // A failed Start that still leaves the recorder recording gives a text of its own, which
    // matches no expected failure.
    if (!recorder.Start(WaveFormat{11025, 1, 16}, &error)) return recorder.Recording() ? "recording" : error;
    recorder.Stop();
    return "";
}

struct EngineCase {
    const char* name;
    Attempt attempt;
    const char* systemLibrary;
    const char* engineFailure;  // what the service reports when its engine cannot start
};

class MissingEngineLibrary : public ::testing::TestWithParam<EngineCase> {
protected:
    platform::testing::ScratchFolder folder{std::string("tavrilo-missing-library-") + GetParam().name};
};

TEST_P(MissingEngineLibrary, FailsAsWhenTheEngineCannotStart) {
    const EngineCase& c = GetParam();
    EXPECT_EQ(c.attempt(kMissingLibrary, folder.Path()), c.engineFailure);
    EXPECT_EQ(c.attempt(kMissingLibrary, folder.Path()), c.engineFailure) << "asked again";
}

// Passing needs a different report, not success: without a capture device or a server the attempt
// may still fail, only not with the start failure's text.
TEST_P(MissingEngineLibrary, TheSystemsLibraryGetsPastTheEnginesStart) {
    const EngineCase& c = GetParam();
    EXPECT_NE(c.attempt(c.systemLibrary, folder.Path()), c.engineFailure);
}

INSTANTIATE_TEST_SUITE_P(
    EachEngine, MissingEngineLibrary,
    ::testing::Values(EngineCase{"voice", MakeVoice, kEspeakLibraryFile, "no voice"},
                      EngineCase{"download", Download, kCurlLibraryFile, "the download engine could not be started"},
                      EngineCase{"recorder", Record, kPortAudioLibraryFile, "the sound system could not be started"}),
    [](const ::testing::TestParamInfo<EngineCase>& info) { return std::string(info.param.name); });

}  // namespace real_run_time_library_test
}  // namespace platform::real
