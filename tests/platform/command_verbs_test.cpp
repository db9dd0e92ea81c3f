// Each verb of the command strings reads its words as the program and its recorder send
// them, and answers every other command with its error and reason. Each table is a
// session on the headless players and recorder, sent in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media_fixture.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/task_queue.h"
#include "platform/wave_file.h"

namespace platform::headless {
namespace command_verbs_test {

// Sends tables of command strings to a CommandStrings object and compares each reply's error
// number and text exactly. Rows share the devices opened before them, within a table and across
// several Expect calls of one test, so their order matters: a status row after a refused command
// shows that the refusal changed nothing. GoogleTest builds the fixture anew for each test, so no
// alias or setting carries over to the next one. Virtual time stands still except in the recording
// test, which moves the clock itself to give its take a length.
struct Exchange {
    std::string command;
    int error;         // 0: done
    std::string text;  // the answer, or the reason of the error
};

// Members are built in the order they are declared and destroyed in reverse. The set is made from
// the clock, the queue's scheduler and the folder, and mci refers into the set, so moving a member
// up would use one that is not built yet.
class CommandVerbsTest : public ::testing::Test {
protected:
    platform::testing::ScratchFolder folder{"tavrilo-command-verbs-test"};
    base::ManualClock clock;
    TaskQueue queue{clock};
    HeadlessSet set = MakeHeadlessServices(clock, queue.AsScheduler(), folder.Path() / "scratch");
    CommandStrings& mci = *set.services.commandStrings;

    // The length is given in seconds while the commands answer in milliseconds, hence the 10000 in
    // the tables. A name without a registered length, such as missing.mp3, cannot be opened.
    void SetUp() override { set.handles.media->SetLength("song.mp3", 10); }

    // Gives a full path for rows that need a real file on disk. Callers put it in quotes inside
    // the command, while the expected error text carries it without them.
    std::string InFolder(const std::string& name) const { return (folder.Path() / name).string(); }

    // A wrong reply does not end the session: the remaining rows are still sent, so one early
    // failure can bring on later ones. Look at the first command named in the output.
    void Expect(const std::vector<Exchange>& session) {
        for (const Exchange& e : session) {
            SCOPED_TRACE(e.command);
            const CommandReply reply = mci.Send(e.command);
            EXPECT_EQ(reply.error, e.error);
            EXPECT_EQ(reply.text, e.text);
        }
    }
};

// The device is looked up before the verb is judged: "jump nothing" fails for its device, and only
// "jump s", with s open, reaches the unknown verb. Verbs and aliases match in either case, but a
// verb in quotes is no verb. A quoted empty word still counts as a word, so it gets a different
// reason from the empty command.
TEST_F(CommandVerbsTest, EveryCommandNamesADeviceAfterAVerbItKnows) {
    Expect({
        {"", kCommandSyntax, "empty command"},
        {"open", kCommandSyntax, "no device named"},
        {"\"\"", kCommandSyntax, "no device named"},
        {"play nothing", kCommandUnknownDevice, "no device nothing"},
        {"jump nothing", kCommandUnknownDevice, "no device nothing"},
        {"open song.mp3 alias s", 0, ""},
        {"jump s", kCommandUnsupported, "unknown command: jump"},
        {"\"play\" s", kCommandUnsupported, "unknown command: play"},
        {"PLAY S", 0, ""},
    });
}

// Without an alias the opened word itself names the device, as "status song.mp3 length" and
// "status new mode" show. Aliases ignore case, so s collides with S, and all is refused as an
// alias because "close all" gives it a meaning of its own. A refused open leaves no device behind:
// midi stays unknown.
TEST_F(CommandVerbsTest, OpenTakesATypeAnAliasAndTwoWordsThatChangeNothing) {
    Expect({
        {"open song.mp3 alias a b", kCommandSyntax, "unexpected word: b"},
        {"open song.mp3 type", kCommandSyntax, "unexpected word: type"},
        {"open song.mp3 alias \"q\"", kCommandSyntax, "unexpected word: alias"},
        {"open song.mp3 SHAREABLE wait alias S", 0, ""},
        {"open song.mp3 alias s", kCommandSyntax, "alias in use: s"},
        {"open song.mp3 type MPEGVideo", 0, ""},
        {"status song.mp3 length", 0, "10000"},
        {"open \"\" alias e", kCommandBadFileName, "bad file name"},
        {"open missing.mp3 alias m", kCommandCannotOpen, "cannot open missing.mp3"},
        {"open new alias n", kCommandSyntax, "only wave audio opens new"},
        {"open new type waveaudio alias ALL", kCommandSyntax, "alias in use: all"},
        {"open new type waveaudio", 0, ""},
        {"status new mode", 0, "stopped"},
        {"open song.mp3 type sequencer alias midi", kCommandUnsupported, "no sequencer device"},
        {"status midi mode", kCommandUnknownDevice, "no device midi"},
    });
    // Wave audio is read from disk, not from the registered media lengths, so this needs a path
    // where no file lies. The second row checks that the failed open did not keep the alias m.
    const std::string missing = InFolder("missing.wav");
    Expect(
        {{"open \"" + missing + "\" type waveaudio alias m", kCommandCannotOpen, "not a readable WAV file: " + missing},
         {"status m mode", kCommandUnknownDevice, "no device m"}});
}

// The refused "close cap extra" must leave cap open, or the later "close CAP" would fail. The last
// row repeats "close all" with nothing open, which still succeeds.
TEST_F(CommandVerbsTest, CloseTakesOneDeviceOrAll) {
    Expect({
        {"open new type waveaudio alias cap", 0, ""},
        {"open song.mp3 alias s", 0, ""},
        {"close cap extra", kCommandSyntax, "close takes a device only"},
        {"close nothing", kCommandUnknownDevice, "no device nothing"},
        {"close CAP", 0, ""},
        {"status cap mode", kCommandUnknownDevice, "no device cap"},
        {"close all", 0, ""},
        {"status s mode", kCommandUnknownDevice, "no device s"},
        {"close all", 0, ""},
    });
}

// The four malformed plays must not start anything, which the first mode row checks. From and to
// are taken in either order, with notify between them. A paused file reports stopped, not paused.
// Seek tells two errors apart: a wrong shape gets the usage text, while the right shape with an
// unreadable target, a quoted number included, gets "bad seek target".
TEST_F(CommandVerbsTest, PlayStopAndSeekAMediaFile) {
    Expect({
        {"open song.mp3 alias s", 0, ""},
        {"play s at 5", kCommandSyntax, "unexpected word: at"},
        {"play s from", kCommandSyntax, "a number must follow from"},
        {"play s from x", kCommandSyntax, "a number must follow from"},
        {"play s to \"5\"", kCommandSyntax, "a number must follow to"},
        {"status s mode", 0, "stopped"},
        {"play s to 2000 notify from 1000", 0, ""},
        {"status s mode", 0, "playing"},
        {"stop s x", kCommandSyntax, "stop takes a device only"},
        {"pause s x", kCommandSyntax, "pause takes a device only"},
        {"pause s", 0, ""},
        {"status s mode", 0, "stopped"},
        {"seek s", kCommandSyntax, "seek <device> to start|end|N"},
        {"seek s at 5", kCommandSyntax, "seek <device> to start|end|N"},
        {"seek s to 3000 now", kCommandSyntax, "seek <device> to start|end|N"},
        {"seek s to middle", kCommandSyntax, "bad seek target"},
        {"seek s to \"5\"", kCommandSyntax, "bad seek target"},
        {"seek s to 3000", 0, ""},
        {"status s position", 0, "3000"},
        {"seek s to End", 0, ""},
        {"status s position", 0, "10000"},
        {"seek s to START", 0, ""},
        {"status s position", 0, "0"},
        {"record s", kCommandUnsupported, "not a recording device"},
        {"save s x.wav", kCommandUnsupported, "not a recording device"},
    });
}

// A new setting takes effect only when every item of its command is taken.
TEST_F(CommandVerbsTest, SetTakesAFormatForTheNextRecordingAndATimeFormat) {
    // Two refused commands begin with a valid "channels 2"; the status rows after them still read
    // 1, so nothing was applied item by item. The alignment 9 and bytespersec 1 are accepted but
    // have no effect, as both values follow from the format: 8000 samples x 2 channels x 1 byte =
    // 16000 bytes per second, and 2 x 1 = 2 for the alignment. The highest sample rate taken is
    // 1000000. Unlike a quoted verb, a quoted item name is accepted.
    Expect({
        {"open song.mp3 alias s", 0, ""},
        {"open new type waveaudio alias cap", 0, ""},
        {"set cap", kCommandSyntax, "set what?"},
        {"set s time format bytes", kCommandUnsupported, "time format bytes"},
        {"set s time format milliseconds", 0, ""},
        {"set s channels 1", kCommandSyntax, "unexpected word: channels"},
        {"set cap time format frames", kCommandUnsupported, "time format frames"},
        {"set cap time format", kCommandSyntax, "unexpected word: time"},
        {"set cap channels", kCommandSyntax, "unexpected word: channels"},
        {"set cap channels 3", kCommandUnsupported, "set channels 3"},
        {"set cap volume 5", kCommandUnsupported, "set volume 5"},
        {"set cap samplespersec 0", kCommandUnsupported, "set samplespersec 0"},
        {"set cap samplespersec 1000001", kCommandUnsupported, "set samplespersec 1000001"},
        {"set cap channels 2 bitspersample 12", kCommandUnsupported, "set bitspersample 12"},
        {"set cap channels 2 time format frames", kCommandUnsupported, "time format frames"},
        {"status cap channels", 0, "1"},
        {"status cap bitspersample", 0, "16"},
        {"set cap channels 2 bitspersample 8 samplespersec 8000 alignment 9 bytespersec 1", 0, ""},
        {"status cap channels", 0, "2"},
        {"status cap bitspersample", 0, "8"},
        {"status cap samplespersec", 0, "8000"},
        {"status cap bytespersec", 0, "16000"},
        {"status cap alignment", 0, "2"},
        {"set cap SamplesPerSec 1000000 \"channels\" 1", 0, ""},
        {"status cap samplespersec", 0, "1000000"},
        {"status cap channels", 0, "1"},
    });
}

// Exactly one item word is taken, in either case. Which items exist depends on the device:
// channels is refused for a media file though a recording device answers it. Before any recording,
// length and position are 0 rather than an error.
TEST_F(CommandVerbsTest, StatusAnswersTheItemsOfEachDevice) {
    Expect({
        {"open song.mp3 alias s", 0, ""},
        {"open new type waveaudio alias cap", 0, ""},
        {"status cap", kCommandSyntax, "status <device> <item>"},
        {"status cap mode extra", kCommandSyntax, "status <device> <item>"},
        {"status cap READY", 0, "true"},
        {"status s ready", 0, "true"},
        {"status cap volume", kCommandUnsupported, "status volume"},
        {"status s channels", kCommandUnsupported, "status channels"},
        {"status s length", 0, "10000"},
        {"status cap length", 0, "0"},
        {"status cap position", 0, "0"},
    });
}

// Seek on a recording device stops it: the next recording starts anew.
TEST_F(CommandVerbsTest, ARecordingDeviceRecordsPlaysFromAndSaves) {
    // On a recording device a seek needs a word after "to" but does not judge it: "middle",
    // refused for a media file, is accepted here and ends the recording.
    const std::string saved = InFolder("take.wav");
    Expect({
        {"open new type waveaudio alias cap", 0, ""},
        {"set cap bitspersample 8 samplespersec 8000 channels 1", 0, ""},
        {"play cap to 5", kCommandUnsupported, "play of a recording takes from only"},
        {"record cap now", 0, ""},
        {"status cap mode", 0, "recording"},
        {"seek cap to", kCommandSyntax, "seek <device> to start|end|N"},
        {"seek cap to middle", 0, ""},
        {"status cap mode", 0, "stopped"},
        {"record cap", 0, ""},
    });
    // Only the clock moves, so the take lasts exactly 500 ms. One channel of 8-bit samples at 8000
    // per second makes 8000 bytes per second, hence the 4000 bytes below.
    clock.Advance(500);
    // No time passes between these rows, so the position stays where play began and only its unit
    // changes: 2000 bytes at 8 bytes per millisecond read as 250 ms. Opening the saved file under
    // a second alias shows that the length and the sample rate went through the file.
    Expect({
        {"pause cap", 0, ""},
        {"set cap time format bytes", 0, ""},
        {"status cap length", 0, "4000"},
        {"play cap from 2000", 0, ""},
        {"status cap mode", 0, "playing"},
        {"status cap position", 0, "2000"},
        {"set cap time format ms", 0, ""},
        {"status cap position", 0, "250"},
        {"stop cap", 0, ""},
        {"save cap", kCommandSyntax, "save <device> <file>"},
        {"save cap a.wav b.wav", kCommandSyntax, "save <device> <file>"},
        {"save cap \"\"", kCommandBadFileName, "bad file name"},
        {"save cap \"" + saved + "\"", 0, ""},
        {"open \"" + saved + "\" type waveaudio alias again", 0, ""},
        {"status again length", 0, "500"},
        {"status again samplespersec", 0, "8000"},
    });
}

}  // namespace command_verbs_test
}  // namespace platform::headless
