// The headless voice, downloader, recorder and command strings, as the program relies on them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "media_fixture.h"
#include "platform/command_parser.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/task_queue.h"
#include "platform/wave_file.h"

namespace platform::headless {
namespace headless_services_test {

// Each test gets a fresh set of headless services that share one manual clock, so time passes only
// when a test advances it. The member order matters: the queue is built on the clock, and the set
// on the clock, the queue and the folder, while mci is a reference into the set. Tests script and
// inspect the doubles through set.handles and drive them through set.services.
class HeadlessServicesTest : public ::testing::Test {
protected:
    platform::testing::ScratchFolder folder{"tavrilo-headless-test"};
    base::ManualClock clock;
    TaskQueue queue{clock};
    HeadlessSet set = MakeHeadlessServices(clock, queue.AsScheduler(), folder.Path() / "scratch");
    CommandStrings& mci = *set.services.commandStrings;

    // Uses EXPECT, as ASSERT cannot be used in a function that returns a value. After a refused
    // command the reply's text is still returned, so the caller's comparison shows it too.
    std::string Status(const std::string& what) {
        CommandReply r = mci.Send("status capture " + what);
        EXPECT_TRUE(r.Ok()) << what << ": " << r.text;
        return r.text;
    }
};

TEST_F(HeadlessServicesTest, AVoiceSpeaksForTheScriptedTimeAndQueuesTexts) {
    set.handles.voices->msPerText = 800;
    auto voice = set.services.createEnglishVoice();
    EXPECT_EQ(voice->VoiceDescriptions().size(), 2u);
    EXPECT_EQ(voice->SelectedVoice(), 0);
    EXPECT_EQ(set.services.createChineseVoice()->SelectedVoice(), 1);
    EXPECT_EQ(voice->RunningState(), VoiceRunningState::Done);
    voice->SetRate(-3);
    voice->Speak("first");
    voice->Speak("second");
    // Two texts at 800 ms each take 1600 ms, so at 1599 the second is still being spoken.
    clock.Advance(1599);
    EXPECT_EQ(voice->RunningState(), VoiceRunningState::Speaking);
    // A paused voice still reports Speaking, and the 10000 ms that pass do not count. The 1 ms
    // left before the pause is still left after Resume.
    voice->Pause();
    clock.Advance(10000);
    EXPECT_EQ(voice->RunningState(), VoiceRunningState::Speaking);
    voice->Resume();
    clock.Advance(1);
    EXPECT_EQ(voice->RunningState(), VoiceRunningState::Done);
    ASSERT_EQ(set.handles.voices->spoken.size(), 2u);
    EXPECT_EQ(set.handles.voices->spoken[1].text, "second");
    EXPECT_EQ(set.handles.voices->spoken[1].rate, -3);
    // A rate or voice out of range is refused by the return value. With two voices the indexes are
    // 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(voice->SetRate(-11));
    EXPECT_FALSE(voice->SelectVoice(2));
    // Without a voice the factory gives a null pointer, so callers must check it before use.
    set.handles.voices->unavailable = true;
    EXPECT_EQ(set.services.createEnglishVoice(), nullptr);
}

TEST_F(HeadlessServicesTest, AScriptedDownloadReportsEachChunkAndCanBeAborted) {
    const std::string url = "http://mirror.invalid/Book/7.mp3";
    // Three chunks of 4, 4 and 2 bytes make up the total of 10 that the progress reports below
    // must show.
    set.handles.downloads->byUrl[url] = {{"aaaa", "bbbb", "cc"}, true, 200, ""};
    auto d = set.services.createDownloader();
    const auto dest = folder.Path() / "7.mp3";
    std::vector<std::pair<std::int64_t, std::int64_t>> seen;
    auto r = d->Download(url, dest, [&](const DownloadProgress& p) {
        seen.emplace_back(p.bytesSoFar, p.totalBytes);
        return true;
    });
    ASSERT_TRUE(r.ok) << r.error;
    // The first report comes before the total is known, one follows each chunk, and the full count
    // is reported once more at the end.
    EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 0}, {4, 10}, {8, 10}, {10, 10}, {10, 10}}));
    std::ifstream in(dest);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "aaaabbbbcc");

    // The finished file is removed first, so that the check after the abort can only find a file
    // left by the aborted transfer.
    std::filesystem::remove(dest);
    r = d->Download(url, dest, [&](const DownloadProgress& p) {
        // The callback still returns true, so it is Abort that ends the transfer and not the
        // callback's answer.
        if (p.bytesSoFar >= 4) d->Abort();  // as a stop button handled during the report would
        return true;
    });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(std::filesystem::exists(dest));

    set.handles.downloads->byUrl[url].httpStatus = 404;
    EXPECT_FALSE(d->Download(url, dest, nullptr).ok);
    // An address with no script fails like a refused one; it does not succeed with an empty body.
    EXPECT_FALSE(d->Download("http://other.invalid/x", dest, nullptr).ok);
    EXPECT_FALSE(std::filesystem::exists(dest));
    // No failed transfer may leave anything behind, not even a partial file under another name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 0);
    // Failed attempts are counted as well: the finished one, the aborted one, the 404 and the
    // unscripted address.
    EXPECT_EQ(set.handles.downloads->requested.size(), 4u);

    // A transfer cut off after its chunks leaves an older file as it was.
    std::ofstream(dest) << "old";
    set.handles.downloads->byUrl[url] = {{"aaaa", "bb"}, true, 200, "connection reset"};
    r = d->Download(url, dest, nullptr);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "connection reset");
    std::ifstream old(dest);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
    // Only the old file is in the folder, so the 6 bytes that did arrive were not kept beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(HeadlessServicesTest, TheWaveRecorderCommandsRecordPlayAndSave) {
    ASSERT_TRUE(mci.Send("close all").Ok());
    ASSERT_TRUE(mci.Send("open new type waveaudio alias capture").Ok());
    ASSERT_TRUE(mci.Send("seek capture to start").Ok());
    // The numbers must agree: one channel of 16 bits gives an alignment of 2 bytes, and 110025
    // samples of 2 bytes give 220050 bytes per second.
    ASSERT_TRUE(
        mci.Send("set capture alignment 2 bitspersample 16 samplespersec 110025 channels 1 bytespersec 220050").Ok());
    ASSERT_TRUE(mci.Send("record capture").Ok());
    EXPECT_EQ(Status("mode"), "recording");
    clock.Advance(2000);
    ASSERT_TRUE(mci.Send("stop capture").Ok());
    EXPECT_EQ(Status("mode"), "stopped");
    ASSERT_TRUE(mci.Send("set capture time format ms").Ok());
    EXPECT_EQ(Status("position"), "2000");
    EXPECT_EQ(Status("length"), "2000");
    EXPECT_EQ(Status("channels"), "1");
    EXPECT_EQ(Status("bitspersample"), "16");
    EXPECT_EQ(Status("samplespersec"), "110025");
    // The time format changes the unit of the answers, not the recording: 2 seconds at 220050
    // bytes per second are 440100 bytes.
    ASSERT_TRUE(mci.Send("set capture time format bytes").Ok());
    EXPECT_EQ(Status("length"), "440100");
    // Back to milliseconds, as the play command and the positions below are given in them.
    ASSERT_TRUE(mci.Send("set capture time format ms").Ok());

    ASSERT_TRUE(mci.Send("play capture from 500").Ok());
    EXPECT_EQ(Status("mode"), "playing");
    // Playing from 500 for 1000 ms reaches 1500. Of the 2000 ms recorded 500 are left, so the next
    // 600 run past the end and the device stops by itself.
    queue.Advance(1000);
    EXPECT_EQ(Status("position"), "1500");
    queue.Advance(600);
    EXPECT_EQ(Status("mode"), "stopped");

    // Blanks in both the folder and the file name: the path stays one word only because it is
    // quoted.
    const auto saved = folder.Path() / "with blank" / "my voice.wav";
    std::filesystem::create_directories(saved.parent_path());
    ASSERT_TRUE(mci.Send("save capture " + QuoteCommandFileName(saved.string())).Ok());
    auto wav = ReadWavFile(saved);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->format.samplesPerSecond, 110025);
    // The samples are counted in bytes, so this is the same number as the length in the bytes
    // format.
    EXPECT_EQ(wav->samples.size(), 440100u);
    ASSERT_TRUE(mci.Send("close capture").Ok());
    EXPECT_EQ(mci.Send("status capture mode").error, kCommandUnknownDevice);
}

TEST_F(HeadlessServicesTest, AFileNameCannotCarryAnotherCommand) {
    ASSERT_TRUE(mci.Send("open new type waveaudio alias capture").Ok());
    const auto target = folder.Path() / "r.wav";
    struct Case {
        std::string command;
        int error;
    };
    // Extra words after the file name, a line break inside quotes, a missing or misplaced quote,
    // no blank after a closing quote, and missing or negative positions are all syntax errors. The
    // last two are well formed but name an unsupported device type and an alias that is not open.
    const Case cases[] = {
        {"save capture " + target.string() + " close all", kCommandSyntax},
        {"save capture \"" + target.string() + "\" close capture", kCommandSyntax},
        {"save capture \"" + target.string() + "\nclose all\"", kCommandSyntax},
        {"save capture \"" + target.string(), kCommandSyntax},
        {"save capture x\"y", kCommandSyntax},
        {"open \"a.mp3\"alias b", kCommandSyntax},
        {"play capture from 10 to", kCommandSyntax},
        {"play capture from -5", kCommandSyntax},
        {"open \"x.mid\" type sequencer alias midi", kCommandUnsupported},
        {"record nothing", kCommandUnknownDevice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(mci.Send(c.command).error, c.error);
    }
    // A refused command must have no effect at all: nothing was saved, and neither "close" in the
    // list was carried out.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(mci.Send("status capture mode").text, "stopped") << "the device is still open";
    // An empty result means that the name cannot be quoted, so callers must check for it.
    // Backslashes are kept as they are, not doubled.
    EXPECT_EQ(QuoteCommandFileName("a\"b.wav"), "");
    EXPECT_EQ(QuoteCommandFileName("a\tb.wav"), "");
    EXPECT_EQ(QuoteCommandFileName("C:\\x y\\a.wav"), "\"C:\\x y\\a.wav\"");
}

TEST_F(HeadlessServicesTest, MediaFilesPlayByAliasFromAndTo) {
    // The length is given in seconds here, while the status command below answers 10000 in
    // milliseconds.
    set.handles.media->SetLength("/m/a b.mp3", 10);
    EXPECT_EQ(mci.Send("open \"/m/missing.mp3\" alias song").error, kCommandCannotOpen);
    // Opened as "Song" and addressed as "song" from here on: aliases ignore case.
    ASSERT_TRUE(mci.Send("open \"/m/a b.mp3\" type mpegvideo alias Song").Ok());
    EXPECT_EQ(mci.Send("open \"/m/a b.mp3\" alias song").error, kCommandSyntax) << "alias taken";
    ASSERT_TRUE(mci.Send("play song from 1000 to 1500").Ok());
    // The stretch from 1000 to 1500 lasts 500 ms: after 400 it still plays, after 100 more it
    // stops at 1500, well before the end of the file.
    queue.Advance(400);
    EXPECT_EQ(mci.Send("status song mode").text, "playing");
    queue.Advance(100);
    EXPECT_EQ(mci.Send("status song mode").text, "stopped");
    EXPECT_EQ(mci.Send("status song position").text, "1500");
    EXPECT_EQ(mci.Send("status song length").text, "10000");
    ASSERT_TRUE(mci.Send("seek song to end").Ok());
    EXPECT_EQ(mci.Send("status song position").text, "10000");
    EXPECT_EQ(mci.Send("record song").error, kCommandUnsupported);
}

TEST_F(HeadlessServicesTest, RecordingThroughTheMultimediaControl) {
    const auto recorderFile = folder.Path() / "Recorder.wav";
    // The control opens an existing file, so an empty recording is written first.
    ASSERT_TRUE(WriteWavFile(recorderFile, WaveFormat{11025, 1, 16}, {}));
    auto mm = set.services.createMultimediaControl();
    mm->Notify = false;
    mm->Wait = true;
    mm->DeviceType = "WaveAudio";
    // Nothing is open yet, so the result of this close is not checked.
    mm->Command("close");
    mm->FileName = recorderFile.string();
    ASSERT_TRUE(mm->Command("open"));
    ASSERT_TRUE(mm->Command("record"));
    EXPECT_EQ(mm->Mode(), MultimediaMode::Recording);
    clock.Advance(1500);
    ASSERT_TRUE(mm->Command("stop"));
    EXPECT_EQ(mm->Length(), 1500);
    // Playing has to start at 0 to run through the whole 1500 ms; the 1600 ms below then go past
    // its end.
    mm->SetFrom(0);
    ASSERT_TRUE(mm->Command("play"));
    EXPECT_EQ(mm->Mode(), MultimediaMode::Playing);
    queue.Advance(1600);
    EXPECT_EQ(mm->Mode(), MultimediaMode::Stopped);
    auto onDisk = ReadWavFile(recorderFile);
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->samples.empty()) << "the recording is never written back by itself";

    // The device is still open from before, so it is the record command itself that must fail and
    // give the reason.
    set.handles.recorder->noCaptureDevice = true;
    EXPECT_FALSE(mm->Command("record"));
    EXPECT_NE(mm->ErrorMessage().find("no capture device"), std::string::npos);
    mm->FileName = (folder.Path() / "missing.wav").string();
    EXPECT_FALSE(mm->Command("open"));
    EXPECT_NE(mm->Error(), 0);
}

TEST(WaveFileTest, RoundTripAndDamagedFiles) {
    const std::vector<std::uint8_t> samples{1, 2, 3, 4, 5, 6};
    // Two channels of 8 bits take 2 bytes for each sample time, so the 6 bytes are three whole
    // ones.
    const std::string bytes = EncodeWav(WaveFormat{8000, 2, 8}, samples);
    auto back = DecodeWav(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->format.channels, 2);
    EXPECT_EQ(back->format.samplesPerSecond, 8000);
    EXPECT_EQ(back->samples, samples);
    EXPECT_FALSE(DecodeWav(""));
    EXPECT_FALSE(DecodeWav("RIFF\x10\0\0\0WAVEfmt "));
    // Tries every shorter length from 0 to one byte less than the whole. A cut file may be refused
    // or read in part, but may not yield more samples than went in.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        auto partial = DecodeWav(bytes.substr(0, cut));  // never reads past the end
        if (partial) {
            EXPECT_LE(partial->samples.size(), samples.size());
        }
    }
}

TEST(CommandSplitTest, QuotedWordsKeepBlanksAndCase) {
    // Runs of blanks outside quotes separate words without making empty ones, so three words come
    // out, and the blank inside the quotes stays.
    auto words = SplitCommand("  save  capture \"C:\\My Files\\A.wav\"  ", nullptr);
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 3u);
    EXPECT_EQ((*words)[2].text, "C:\\My Files\\A.wav");
    EXPECT_TRUE((*words)[2].quoted);
    EXPECT_FALSE(SplitCommand("   ", nullptr));
}

}  // namespace headless_services_test
}  // namespace platform::headless
