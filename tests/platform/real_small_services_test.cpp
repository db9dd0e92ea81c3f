// The shell opener, the INI settings store, interface sounds and the recorder, for real.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "media_fixture.h"
#include "platform/real/ini_settings_store.h"
#include "platform/real/mpv_sound_player.h"
#include "platform/real/portaudio_recorder.h"
#include "platform/real/real_services.h"
#include "platform/real/xdg_shell.h"
#include "real_loop.h"

namespace platform::real {
namespace real_small_services_test {

// Binary mode keeps every byte, the NULs of the argument log included; a file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts a stand-in "xdg-open" first on PATH that writes each argument, NUL-terminated, to a log.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto script = folder.Path() / "xdg-open";
        // The log appears whole, by a rename, so the test never reads it half written.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" << log.string()
                              << ".part\"\nmv \"" << log.string() << ".part\" \"" << log.string() << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // Kept as a copy, since the setenv below may make the pointer from getenv invalid;
        // TearDown puts it back, as the change holds for the whole process.
        oldPath = std::getenv("PATH");
        ::setenv("PATH", (folder.Path().string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }
    // On a timeout the log is missing and the result is empty, so the caller's comparison fails
    // instead of the test hanging.
    std::string WaitForLog() {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(platform::testing::kRealDeadlineMs);
        while (!std::filesystem::exists(log) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ReadFile(log);
    }

    platform::testing::ScratchFolder folder{"tavrilo-shell-test"};
    // Built from folder, so it must stay declared after it.
    std::filesystem::path log = folder.Path() / "args.log";
    std::string oldPath;
};

TEST_F(ShellTest, TheAddressArrivesAsOneUnchangedArgument) {
    // Spaces, quotes, a semicolon, backquotes, a pipe and a redirection would each split or change
    // the address in a shell; the touch command would leave a file that shows it had run.
    const std::string address = "http://example.invalid/a b?q=\"it's\";rm -rf ~ $(touch " +
                                (folder.Path() / "pwned").string() + ") `id` & | > x";
    XdgShell shell;
    ASSERT_TRUE(shell.Open(address));
    // The script ends each argument with a NUL, so exactly one, at the end, shows a single
    // argument; an address split at its spaces would bring more.
    EXPECT_EQ(WaitForLog(), address + std::string(1, '\0'));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned")) << "nothing in the address may run";
}

TEST_F(ShellTest, OptionLikeOrEmptyAddressesAndAMissingOpenerFail) {
    XdgShell shell;
    EXPECT_FALSE(shell.Open(""));
    EXPECT_FALSE(shell.Open("--version"));
    EXPECT_FALSE(XdgShell("tavrilo-no-such-opener").Open("http://example.invalid/"));
    EXPECT_FALSE(std::filesystem::exists(log));
}

// An opener that finds no program for the address gives up at once, unsuccessfully: the
// open fails. One that succeeds, or is still busy with it, counts as opened.
TEST_F(ShellTest, AnOpenerThatGivesUpUnsuccessfullyFails) {
    const struct {
        const char* what;
        const char* body;
        bool opened;
    } cases[] = {
        {"no browser", "exit 3", false},
        {"a browser started", "exit 0", true},
        {"a browser in front", "sleep 5", true},
    };
    // The case whose script is still running when Open returns comes last, since each round writes
    // the same opener file anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto opener = folder.Path() / "opener";
        // The temporary stream closes at the end of this statement, so the script is whole when it
        // is run; Linux refuses to execute a file that is still open for writing.
        std::ofstream(opener) << "#!/bin/sh\n" << c.body << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        EXPECT_EQ(XdgShell(opener.string()).Open("http://example.invalid/"), c.opened);
    }
}

TEST(IniSettingsStoreTest, ValuesSurviveANewStoreAndKeepTheirNeighbours) {
    platform::testing::ScratchFolder folder("tavrilo-ini-test");
    const auto dir = folder.Path() / "tavrilo";
    {
        // This store is gone before the next one is made, so the values read back below must come
        // from the file.
        IniSettingsStore store(dir);
        EXPECT_EQ(store.Get("AudioRecorder", "StartUp", "Rate", "110025"), "110025");
        EXPECT_TRUE(store.Set("AudioRecorder", "StartUp", "Rate", "22050"));
        EXPECT_TRUE(store.Set("AudioRecorder", "StartUp", "WaveFileName", "C:\\Radio one.wav"));
        EXPECT_TRUE(store.Set("AudioRecorder", "Other", "Rate", "1"));
        EXPECT_TRUE(store.Set("AudioRecorder", "StartUp", "Channels", "2"));
        // Replaces the 22050 set above instead of adding a second key: the file keeps the first
        // spelling and place, as Rate=44100.
        EXPECT_TRUE(store.Set("AudioRecorder", "StartUp", "rate", "44100"));  // names ignore letter case
    }
    IniSettingsStore again(dir);
    EXPECT_EQ(again.Get("AudioRecorder", "startup", "RATE", ""), "44100");
    EXPECT_EQ(again.Get("AudioRecorder", "StartUp", "WaveFileName", ""), "C:\\Radio one.wav");
    EXPECT_EQ(again.Get("AudioRecorder", "Other", "Rate", ""), "1");
    EXPECT_EQ(again.Get("AudioRecorder", "StartUp", "Channels", ""), "2");
    // Keys stand under their section in the order first set, so Channels, set after the Other
    // section was begun, still joins StartUp.
    EXPECT_EQ(ReadFile(dir / "AudioRecorder.ini"),
              "[StartUp]\nRate=44100\nWaveFileName=C:\\Radio one.wav\nChannels=2\n\n[Other]\nRate=1\n");
}

TEST(IniSettingsStoreTest, NamesAndValuesThatWouldBreakTheFileAreRefused) {
    platform::testing::ScratchFolder folder("tavrilo-ini-test2");
    IniSettingsStore store(folder.Path());
    // The application name becomes the file name, so a slash or a step up to the parent folder
    // would put the file elsewhere.
    EXPECT_FALSE(store.Set("../escape", "S", "K", "v"));
    EXPECT_FALSE(store.Set("a/b", "S", "K", "v"));
    // A line break, a closing bracket in a section, an equals sign in a key or an opening bracket
    // at its start would make the line read back as something else.
    EXPECT_FALSE(store.Set("App", "S", "K", "two\nlines"));
    EXPECT_FALSE(store.Set("App", "S]", "K", "v"));
    EXPECT_FALSE(store.Set("App", "S", "K=1", "v"));
    EXPECT_FALSE(store.Set("App", "S", "[K", "v"));
    EXPECT_EQ(store.Get("../escape", "S", "K", "default"), "default");
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.ini"));
    // In a value these characters are allowed: the line K=a=b;c is split at its first equals sign,
    // and the semicolon starts no comment.
    EXPECT_TRUE(store.Set("App", "S", "K", "a=b;c"));
    EXPECT_EQ(store.Get("App", "S", "K", ""), "a=b;c");
}

TEST(IniSettingsStoreTest, TheFolderFollowsTheEnvironment) {
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // A copy is taken because setenv may invalidate the pointer; oldConfig itself is used later
    // only to tell whether the variable was set.
    const std::string saved = oldConfig ? oldConfig : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(IniSettingsStore::DefaultFolder(), std::filesystem::path("/tmp/cfg/tavrilo"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(IniSettingsStore::DefaultFolder(), std::filesystem::path(std::getenv("HOME")) / ".config/tavrilo");
    if (oldConfig) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

TEST(RealRecorderTest, WithoutACaptureDeviceRecordingFailsClearlyAndQuickly) {
    const auto start = std::chrono::steady_clock::now();
    PortAudioRecorder recorder;
    std::string error;
    const bool started = recorder.Start(WaveFormat{11025, 1, 16}, &error);
    // The failure can be checked only without a device; where recording does start, it is stopped
    // before the test is skipped.
    if (started) {
        recorder.Stop();
        GTEST_SKIP() << "this machine has a capture device";
    }
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(recorder.Recording());
    EXPECT_TRUE(recorder.Samples().empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(RealRecorderTest, AFormatNoDeviceTakesIsRefused) {
    PortAudioRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.Start(WaveFormat{11025, 3, 16}, &error));
    EXPECT_FALSE(error.empty());
}

TEST(RealServicesTest, EveryServiceComesUpWithSilentOutput) {
    platform::testing::ScratchFolder folder("tavrilo-services-test");
    platform::testing::RealLoop loop;
    Services s = MakeRealServices(loop.Clock(), loop.AsScheduler(),
                                  RealOptions{true, folder.Path() / "config", folder.Path() / "scratch"});
    EXPECT_TRUE(s.createMediaPlayer());
    EXPECT_TRUE(s.createMultimediaControl());
    EXPECT_TRUE(s.createEnglishVoice());
    auto chinese = s.createChineseVoice();
    ASSERT_TRUE(chinese);
    EXPECT_EQ(chinese->SelectedVoice(), 1);
    EXPECT_TRUE(s.createDownloader());
    EXPECT_TRUE(s.createRecorder());
    ASSERT_TRUE(s.commandStrings && s.sounds && s.shell && s.settings);
    ASSERT_TRUE(platform::testing::MakeSpokenRecording("ding", folder.Path() / "ding.wav", ""));
    EXPECT_TRUE(s.sounds->PlaySound(folder.Path() / "ding.wav"));
    EXPECT_FALSE(s.sounds->PlaySound(folder.Path() / "missing.wav"));
    EXPECT_TRUE(s.settings->Set("AudioRecorder", "StartUp", "Rate", "11025"));
    // The file is there right after Set, with the store still alive, so a value is written at once
    // and not when the store goes.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "config" / "AudioRecorder.ini"));

    // Command strings on the real engine: the recorder's capture fails clearly without a device.
    EXPECT_TRUE(s.commandStrings->Send("open new type waveaudio alias capture").Ok());
    // Either outcome is accepted, as it depends on a capture device; only a failure must bring a
    // text.
    const CommandReply record = s.commandStrings->Send("record capture");
    if (!record.Ok()) {
        EXPECT_FALSE(record.text.empty());
    }
    EXPECT_TRUE(s.commandStrings->Send("close all").Ok());
}

}  // namespace real_small_services_test
}  // namespace platform::real
