// Fuzz target for the multimedia control's command strings. The input is a list
// of commands, one a line; between two commands the clock moves on a little.
// Each line is split into words: the words, written back with quotes where they
// had them, split again into the same words; a quoted file name never splits
// into more than one word. Each line is then sent to the command devices on the
// headless players and recorder, and every reply is a known error code with a
// reason, or a well-formed answer.
//
// Only file names from a short list are opened or saved, as files in a folder of
// the target's own, so that the fuzzer reads and writes no other file.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "fuzz_input.h"
#include "platform/command_parser.h"
#include "platform/command_strings.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/task_queue.h"
#include "platform/text_case.h"

namespace {

using platform::CommandWord;
using platform::SplitCommand;

constexpr std::size_t kMaxCommands = 64;
constexpr std::int64_t kMaxStepMs = 50;
constexpr std::string_view kFileNames[] = {"song.mp3", "a.wav", "b.wav", "missing.wav"};

// Made on first use and removed at exit (kept alive until then on purpose).
const std::filesystem::path& Folder() {
    static const auto* folder = [] {
        auto* f = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("tavrilo-command-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*f);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return f;
    }();
    return *folder;
}

std::string WriteBack(const std::vector<CommandWord>& words) {
    std::string command;
    for (const auto& w : words) {
        if (!command.empty()) command += ' ';
        command += w.quoted ? "\"" + w.text + "\"" : w.text;
    }
    return command;
}

// The command as sent: a file name from the list becomes that file in the folder,
// any other file name keeps the command from being sent at all.
std::optional<std::string> CommandToSend(std::string_view line, std::vector<CommandWord> words) {
    const std::string verb = platform::AsciiLower(words[0].text);
    std::size_t file = 0;
    const bool isNew = words.size() > 1 && !words[1].quoted && platform::AsciiLower(words[1].text) == "new";
    if (verb == "open" && words.size() > 1 && !isNew) file = 1;
    if (verb == "save" && words.size() > 2) file = 2;
    if (file == 0) return std::string(line);
    if (std::find(std::begin(kFileNames), std::end(kFileNames), words[file].text) == std::end(kFileNames))
        return std::nullopt;
    words[file] = {(Folder() / words[file].text).string(), true};
    return WriteBack(words);
}

bool SameWords(const std::vector<CommandWord>& a, const std::vector<CommandWord>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || a[i].quoted != b[i].quoted) return false;
    return true;
}

void CheckSplit(std::string_view line, const std::optional<std::vector<CommandWord>>& words, const std::string& why) {
    if (!words) {
        FUZZ_REQUIRE(!why.empty());
        return;
    }
    FUZZ_REQUIRE(!words->empty());
    for (const auto& w : *words) {
        FUZZ_REQUIRE(w.text.find('"') == std::string::npos);
        FUZZ_REQUIRE(w.quoted || (!w.text.empty() && w.text.find(' ') == std::string::npos));
    }
    const auto again = SplitCommand(WriteBack(*words), nullptr);
    FUZZ_REQUIRE(again && SameWords(*again, *words));

    const std::string quoted = platform::QuoteCommandFileName(line);
    if (quoted.empty()) return;
    const auto open = SplitCommand("open " + quoted + " alias x", nullptr);
    FUZZ_REQUIRE(open && open->size() == 4 && (*open)[1].quoted && (*open)[1].text == line);
}

bool IsNumber(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckReply(const platform::CommandReply& reply, const std::vector<CommandWord>& words) {
    FUZZ_REQUIRE(reply.error >= 0 && reply.error <= platform::kCommandBadFileName);
    if (!reply.Ok()) {
        FUZZ_REQUIRE(!reply.text.empty());
        return;
    }
    if (platform::AsciiLower(words[0].text) != "status") {
        FUZZ_REQUIRE(reply.text.empty());
        return;
    }
    const std::string item = platform::AsciiLower(words[2].text);
    if (item == "mode") FUZZ_REQUIRE(reply.text == "playing" || reply.text == "stopped" || reply.text == "recording");
    else if (item == "ready") FUZZ_REQUIRE(reply.text == "true");
    else FUZZ_REQUIRE(IsNumber(reply.text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Folder();
    base::ManualClock clock;
    platform::headless::TaskQueue queue{clock};
    auto set = platform::headless::MakeHeadlessServices(clock, queue.AsScheduler(), Folder() / "scratch");
    set.handles.media->SetLength((Folder() / "song.mp3").string(), 10.0);
    platform::CommandStrings& devices = *set.services.commandStrings;

    for (const auto line : fuzz::Pieces(fuzz::AsText(data, size), kMaxCommands, '\n')) {
        std::string why;
        const auto words = SplitCommand(line, &why);
        CheckSplit(line, words, why);
        const auto command = words ? CommandToSend(line, *words) : std::string(line);
        if (!command) continue;
        const platform::CommandReply reply = devices.Send(*command);
        if (!words) FUZZ_REQUIRE(reply.error == platform::kCommandSyntax);
        else CheckReply(reply, *words);
        queue.Advance(static_cast<std::int64_t>(line.size()) % kMaxStepMs);
    }
    devices.Send("close all");
    return 0;
}
