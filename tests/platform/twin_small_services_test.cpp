// Interface sounds, the shell and the settings store, written once and run on the headless
// stand-ins and on the real services.
#include <gtest/gtest.h>

#include <string>

#include "twins.h"

namespace platform::twins {
namespace twin_small_services_test {

// Checks which requests the sound player, the shell and the settings store accept and which they
// refuse, mainly through the bool they return. Each test builds a fresh twin and takes its service
// from it, so settings stored by one test are not expected in another. The settings tests also
// read values back, to show that a refused write left nothing and an accepted one is found again.
template <class Twin>
class SmallServicesTwin : public ::testing::Test {
protected:
    Twin twin;
    // Bound from the twin, so it must stay declared after it: members are initialized in order of
    // declaration.
    Services& s = twin.Get();
};
TYPED_TEST_SUITE(SmallServicesTwin, Both, TwinName);

TYPED_TEST(SmallServicesTwin, ASoundIsPlayedOnlyFromAWavFileThatIsThere) {
    ASSERT_TRUE(SharedRecordings().made) << "espeak-ng failed";
    SoundPlayer& sounds = *this->s.sounds;
    EXPECT_TRUE(sounds.PlaySound(SharedRecordings().wordWav));
    EXPECT_FALSE(sounds.PlaySound(SharedRecordings().folder / "missing.wav"));
    EXPECT_FALSE(sounds.PlaySound(SharedRecordings().folder)) << "a folder is no sound";
    EXPECT_FALSE(sounds.PlaySound(""));
}

TYPED_TEST(SmallServicesTwin, TheShellRefusesNoAddressAndOneThatLooksLikeAnOption) {
    Shell& shell = *this->s.shell;
    // Apart from the empty one, these start with a dash; the last shows that a real address
    // further on does not help.
    for (const char* refused : {"", "-", "--version", "-x http://example.invalid/"})
        EXPECT_FALSE(shell.Open(refused)) << "'" << refused << "'";
    // A dash later in the address, or after a space as in the next line, is no reason to refuse.
    EXPECT_TRUE(shell.Open("http://example.invalid/a-b"));
    EXPECT_TRUE(shell.Open("/tmp/a folder -x"));
}

TYPED_TEST(SmallServicesTwin, TheSettingsStoreRefusesNamesThatWouldLeaveItsFolderOrBreakTheFile) {
    SettingsStore& store = *this->s.settings;
    struct Case {
        const char *application, *section, *key, *value;
    };
    // Each row has exactly one bad part and is otherwise valid, so a failure points to a single
    // rule.
    const Case refused[] = {
        {"../escape", "S", "K", "v"},    {"a/b", "S", "K", "v"},  {"", "S", "K", "v"},
        {"..", "S", "K", "v"},           {"App", "S]", "K", "v"}, {"App", "", "K", "v"},
        {"App", "S", "K=1", "v"},        {"App", "S", "[K", "v"}, {"App", "S", "", "v"},
        {"App", "S", "K", "two\nlines"},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(store.Set(c.application, c.section, c.key, c.value))
            << c.application << " [" << c.section << "] " << c.key << "=" << c.value;
        // Reading under the same names falls back to the default, both for a bad name and for a
        // refused value.
        EXPECT_EQ(store.Get(c.application, c.section, c.key, "default"), "default");
    }
    EXPECT_EQ(store.Get("App", "S", "K", "default"), "default") << "a refused value leaves nothing behind";
}

TYPED_TEST(SmallServicesTwin, TheSettingsStoreKeepsValuesAndIgnoresTheLetterCaseOfNames) {
    SettingsStore& store = *this->s.settings;
    EXPECT_EQ(store.Get("AudioRecorder", "StartUp", "Rate", "11025"), "11025");
    EXPECT_TRUE(store.Set("AudioRecorder", "StartUp", "Rate", "22050"));
    // The equals sign, refused in a key, is allowed in a value and must come back whole.
    EXPECT_TRUE(store.Set("AudioRecorder", "StartUp", "WaveFileName", "C:\\a=b;c.wav"));
    // Other letter case, same entry: this replaces 22050 and does not add a second rate.
    EXPECT_TRUE(store.Set("AudioRecorder", "startup", "RATE", "44100"));
    EXPECT_EQ(store.Get("AudioRecorder", "STARTUP", "rate", ""), "44100");
    EXPECT_EQ(store.Get("AudioRecorder", "StartUp", "WaveFileName", ""), "C:\\a=b;c.wav");
    // Section and application both count in a lookup, so the same key elsewhere is not found.
    EXPECT_EQ(store.Get("AudioRecorder", "Other", "Rate", "none"), "none");
    EXPECT_EQ(store.Get("Other", "StartUp", "Rate", "none"), "none");
}

}  // namespace twin_small_services_test
}  // namespace platform::twins
