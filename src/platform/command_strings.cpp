/*
 * Runs text commands against a set of open media devices, kept by lower-case alias. Send splits
 * the command, wraps the words and the devices in a Call and looks the verb up in kVerbs. Open and
 * Close change the set itself; the other verbs go through OnDevice, which finds the device by the
 * second word and hands it on. Each step answers with a CommandReply, whose code is 0 on success
 * and whose text carries a value or a reason. A device must be opened before another verb can
 * reach it.
 */
#include "platform/command_strings.h"

#include <charconv>
#include <filesystem>
#include <limits>

#include "platform/capture_device.h"
#include "platform/command_parser.h"
#include "platform/range_player.h"
#include "platform/text_case.h"

namespace platform {

// One open device. Once Open has stored it, exactly one of player and capture is set, and the
// verbs rely on this: they test one pointer and use the other unchecked. The byte format is only
// ever switched on for a capture device.
class CommandDevice {
public:
    std::unique_ptr<RangePlayer> player;     // a media file
    std::unique_ptr<CaptureDevice> capture;  // wave audio
    bool bytesFormat = false;                // positions and lengths in bytes instead of ms
};

namespace {

using Words = std::vector<CommandWord>;
using Devices = std::map<std::string, std::unique_ptr<CommandDevice>>;

CommandReply Error(int code, std::string why) { return {code, std::move(why)}; }
CommandReply Done(std::string text = {}) { return {0, std::move(text)}; }
CommandReply Done(std::int64_t number) { return Done(std::to_string(number)); }

// A quoted word never counts as a keyword, so a file named new can still be opened by putting its
// name in quotes.
bool Is(const CommandWord& w, std::string_view lowerWord) { return !w.quoted && AsciiLower(w.text) == lowerWord; }

std::optional<std::int64_t> Number(const CommandWord& w) {
    if (w.quoted || w.text.empty()) return std::nullopt;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(w.text.data(), w.text.data() + w.text.size(), v);
    // The whole word must be digits: 12ms stops short of the end and is refused, as are negative
    // numbers and those too large for 64 bits.
    if (ec != std::errc() || end != w.text.data() + w.text.size() || v < 0) return std::nullopt;
    return v;
}

// The number after word i, if there is one.
std::optional<std::int64_t> NumberAfter(const Words& w, std::size_t i) {
    return i + 1 < w.size() ? Number(w[i + 1]) : std::nullopt;
}

// Refuses what SplitCommand could not carry inside a quoted word: control characters and the
// double quote. Blanks are allowed.
bool SafeFileName(std::string_view name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '"') return false;
    return true;
}

// A byte position as milliseconds; a position too far for that to count is the farthest one.
std::int64_t BytesToMs(std::int64_t bytes, int bytesPerSecond) {
    if (bytesPerSecond <= 0) return 0;
    // Whole seconds and the rest are converted apart, so a large byte count is not multiplied by
    // 1000 as a whole. At 44100 bytes per second, 100000 bytes are 2 seconds and 11800 bytes,
    // giving 2000 + 267 = 2267 ms.
    const std::int64_t seconds = bytes / bytesPerSecond, rest = bytes % bytesPerSecond;
    // The rest adds at most 999 ms, so room for that is kept below the maximum before multiplying.
    if (seconds > (std::numeric_limits<std::int64_t>::max() - 999) / 1000)
        return std::numeric_limits<std::int64_t>::max();
    return seconds * 1000 + rest * 1000 / bytesPerSecond;
}

// A position a command gives, in the device's time format, as milliseconds.
std::int64_t AsMs(const CommandDevice& d, std::int64_t position) {
    // Numbers for a player are milliseconds already; only a recording has a byte rate to convert
    // with.
    if (!d.bytesFormat || !d.capture) return position;
    return BytesToMs(position, d.capture->ContentFormat().BytesPerSecond());
}

// What a verb acts on: the words of the command and every open device.
struct Call {
    // These refer to Send's own words and to the members of CommandStrings, so a Call must not be
    // kept beyond the command it serves.
    const Words& words;
    Devices& devices;
    const MediaParts& parts;
    // Word 1 exists because Send refuses commands of fewer than two words.
    std::string Alias() const { return AsciiLower(words[1].text); }
};

// --- open and close: the verbs on the set of devices ---

struct OpenWords {
    std::string type, alias;  // lower case; empty when not given
};

// The words after the file name: "type T", "alias A", and "shareable" and "wait", which
// change nothing here.
CommandReply ReadOpenWords(const Words& w, OpenWords& open) {
    for (std::size_t i = 2; i < w.size(); ++i) {
        // The value must be there and unquoted. Otherwise the keyword itself falls through to the
        // error below, as in a command that ends with alias.
        const bool valued = i + 1 < w.size() && !w[i + 1].quoted;
        if (Is(w[i], "type") && valued) open.type = AsciiLower(w[++i].text);
        else if (Is(w[i], "alias") && valued) open.alias = AsciiLower(w[++i].text);
        else if (!Is(w[i], "shareable") && !Is(w[i], "wait"))
            return Error(kCommandSyntax, "unexpected word: " + w[i].text);
    }
    return Done();
}

CommandReply OpenRecorder(const Call& c, const CommandWord& name, bool isNew, CommandDevice& d) {
    d.capture = std::make_unique<CaptureDevice>(c.parts);
    std::string why;
    if (!isNew && !d.capture->Load(name.text, &why)) return Error(kCommandCannotOpen, why);
    return Done();
}

CommandReply OpenPlayer(const Call& c, const CommandWord& name, bool isNew, CommandDevice& d) {
    // An empty new device makes sense only for recording, so a player needs a file to open.
    if (isNew) return Error(kCommandSyntax, "only wave audio opens new");
    auto player = c.parts.makePlayer ? c.parts.makePlayer() : nullptr;
    if (!player) return Error(kCommandDeviceFailed, "playback is not available");
    d.player = std::make_unique<RangePlayer>(std::move(player), c.parts);
    if (!d.player->Player().SetUrl(name.text)) return Error(kCommandCannotOpen, "cannot open " + name.text);
    return Done();
}

CommandReply Open(const Call& c) {
    OpenWords open;
    if (CommandReply read = ReadOpenWords(c.words, open); !read.Ok()) return read;
    const CommandWord& name = c.words[1];
    const bool isNew = Is(name, "new");
    if (!isNew && !SafeFileName(name.text)) return Error(kCommandBadFileName, "bad file name");
    // Without an alias the device goes by its lower-cased file name, or by new for a new
    // recording; later commands must then use that as the device name.
    if (open.alias.empty()) open.alias = AsciiLower(name.text);
    // The word all is kept back because Close takes it to mean every device.
    if (open.alias == "all" || c.devices.count(open.alias)) return Error(kCommandSyntax, "alias in use: " + open.alias);
    if (open.type == "sequencer") return Error(kCommandUnsupported, "no sequencer device");
    auto device = std::make_unique<CommandDevice>();
    // Only waveaudio gets a recorder; any other type, or none, is opened for play-back.
    const auto make = open.type == "waveaudio" ? OpenRecorder : OpenPlayer;
    CommandReply made = make(c, name, isNew, *device);
    // The device joins the set only when it opened. After a failure it is destroyed on return and
    // the alias stays free.
    if (made.Ok()) c.devices[open.alias] = std::move(device);
    return made;
}

CommandReply Close(const Call& c) {
    if (c.words.size() != 2) return Error(kCommandSyntax, "close takes a device only");
    const std::string alias = c.Alias();
    if (alias == "all") {
        c.devices.clear();
        return Done();
    }
    // The erase count is 0 when no device has this alias, which becomes the error.
    return c.devices.erase(alias) ? Done() : Error(kCommandUnknownDevice, "no device " + alias);
}

// --- the verbs on one open device ---

using DeviceVerb = CommandReply (*)(CommandDevice& d, const Words& w);

// An end left empty was not given in the command, which differs from a given 0.
struct Stretch {
    std::optional<std::int64_t> from, to;  // ms
};

// "from N", "to N" and "notify", in any order.
CommandReply ReadStretch(const CommandDevice& d, const Words& w, Stretch& stretch) {
    for (std::size_t i = 2; i < w.size(); ++i) {
        if (Is(w[i], "notify")) continue;
        const bool isFrom = Is(w[i], "from");
        if (!isFrom && !Is(w[i], "to")) return Error(kCommandSyntax, "unexpected word: " + w[i].text);
        const auto value = NumberAfter(w, i);
        if (!value) return Error(kCommandSyntax, "a number must follow " + w[i].text);
        (isFrom ? stretch.from : stretch.to) = AsMs(d, *value);
        // Steps over the number just read, and the loop then steps over the keyword. In "play a
        // from 1000 to 2000" the index goes from 2 to 4.
        ++i;
    }
    return Done();
}

CommandReply Play(CommandDevice& d, const Words& w) {
    Stretch stretch;
    if (CommandReply read = ReadStretch(d, w, stretch); !read.Ok()) return read;
    if (d.player) {
        d.player->Play(stretch.from, stretch.to);
        return Done();
    }
    // PlayFrom takes a start but no end, so a recording cannot be played up to a point.
    if (stretch.to) return Error(kCommandUnsupported, "play of a recording takes from only");
    std::string why;
    return d.capture->PlayFrom(stretch.from.value_or(0), &why) ? Done() : Error(kCommandDeviceFailed, why);
}

// "pause" stops as "stop" does.
CommandReply Stop(CommandDevice& d, const Words& w) {
    // The verb is taken from the command because pause and stop share this function.
    if (w.size() != 2) return Error(kCommandSyntax, AsciiLower(w[0].text) + " takes a device only");
    if (d.capture) d.capture->Stop();
    else d.player->Halt();
    return Done();
}

CommandReply Seek(CommandDevice& d, const Words& w) {
    if (w.size() != 4 || !Is(w[2], "to")) return Error(kCommandSyntax, "seek <device> to start|end|N");
    if (d.capture) {
        d.capture->Stop();  // a recording always starts anew here
        return Done();
    }
    // The number needs no AsMs here: a player never has the byte format, so it is in milliseconds.
    if (Is(w[3], "start")) d.player->Seek(0);
    else if (Is(w[3], "end")) d.player->Seek(d.player->LengthMs());
    else if (auto v = Number(w[3])) d.player->Seek(*v);
    else return Error(kCommandSyntax, "bad seek target");
    return Done();
}

// Words after the device name are not looked at. Any earlier content is discarded, since
// CaptureDevice::Record starts afresh.
CommandReply Record(CommandDevice& d, const Words&) {
    if (!d.capture) return Error(kCommandUnsupported, "not a recording device");
    std::string why;
    return d.capture->Record(&why) ? Done() : Error(kCommandDeviceFailed, why);
}

CommandReply Save(CommandDevice& d, const Words& w) {
    if (!d.capture) return Error(kCommandUnsupported, "not a recording device");
    if (w.size() != 3) return Error(kCommandSyntax, "save <device> <file>");
    if (!SafeFileName(w[2].text)) return Error(kCommandBadFileName, "bad file name");
    std::string why;
    return d.capture->Save(w[2].text, &why) ? Done() : Error(kCommandDeviceFailed, why);
}

// Writes to the caller's flag and not to the device, so that Set can still drop the change. Bytes
// are refused for a player, which has no byte rate here.
CommandReply SetTimeFormat(const CommandDevice& d, const std::string& format, bool& bytes) {
    if (format == "ms" || format == "milliseconds") bytes = false;
    else if (format == "bytes" && d.capture) bytes = true;
    else return Error(kCommandUnsupported, "time format " + format);
    return Done();
}

// One value of the next recording's format; "alignment" and "bytespersec" follow from the
// others and are let be.
CommandReply SetFormatValue(const std::string& key, const std::string& written, std::int64_t value,
                            WaveFormat& format) {
    // A known key with a value outside its range falls through to the last branch and is refused
    // there: bitspersample 24 ends as unsupported.
    if (key == "bitspersample" && (value == 8 || value == 16)) format.bitsPerSample = static_cast<int>(value);
    else if (key == "channels" && (value == 1 || value == 2)) format.channels = static_cast<int>(value);
    else if (key == "samplespersec" && value > 0 && value <= 1'000'000)
        format.samplesPerSecond = static_cast<int>(value);
    else if (key != "alignment" && key != "bytespersec")
        return Error(kCommandUnsupported, "set " + key + " " + written);
    return Done();
}

// Nothing changes unless every item of the command is taken.
CommandReply Set(CommandDevice& d, const Words& w) {
    if (w.size() < 3) return Error(kCommandSyntax, "set what?");
    // The items are applied to local copies, which are written back only after the loop; an early
    // return therefore leaves the device as it was.
    WaveFormat format = d.capture ? d.capture->format : WaveFormat{};
    bool bytes = d.bytesFormat;
    for (std::size_t i = 2; i < w.size(); ++i) {
        CommandReply item;
        if (Is(w[i], "time") && i + 2 < w.size() && Is(w[i + 1], "format")) {
            item = SetTimeFormat(d, AsciiLower(w[i + 2].text), bytes);
            // A time format item takes three words and any other item two. In "set a time format
            // bytes channels 2" the first item covers words 2 to 4 and the next starts at 5.
            i += 2;
        } else {
            const auto value = NumberAfter(w, i);
            // A player has no recording format, so time format is the only item it takes.
            if (!value || !d.capture) return Error(kCommandSyntax, "unexpected word: " + w[i].text);
            item = SetFormatValue(AsciiLower(w[i].text), w[i + 1].text, *value, format);
            ++i;
        }
        if (!item.Ok()) return item;
    }
    d.bytesFormat = bytes;
    if (d.capture) d.capture->format = format;
    return Done();
}

std::string ModeText(const CommandDevice& d) {
    if (d.capture) {
        if (d.capture->Recording()) return "recording";
        return d.capture->Playing() ? "playing" : "stopped";
    }
    return d.player->Playing() ? "playing" : "stopped";
}

// Position and length in the device's time format.
std::int64_t PositionNow(const CommandDevice& d) {
    if (d.player) return d.player->PositionMs();
    if (!d.bytesFormat) return d.capture->PositionMs();
    // Turns milliseconds into bytes: 500 ms at 88200 bytes per second are 44100.
    return d.capture->PositionMs() * d.capture->ContentFormat().BytesPerSecond() / 1000;
}
std::int64_t LengthNow(const CommandDevice& d) {
    if (d.player) return d.player->LengthMs();
    return d.bytesFormat ? d.capture->LengthBytes() : d.capture->LengthMs();
}

// The format of what a recording device holds, or of its next recording while it holds
// nothing.
std::optional<std::int64_t> FormatItem(const CaptureDevice& capture, const std::string& item) {
    // Recording is asked as well as the length, so a recording that has no samples yet still
    // reports its own format and not the one set for the next.
    const WaveFormat& f = capture.Recording() || capture.LengthBytes() > 0 ? capture.ContentFormat() : capture.format;
    if (item == "channels") return f.channels;
    if (item == "bitspersample") return f.bitsPerSample;
    if (item == "samplespersec") return f.samplesPerSecond;
    if (item == "bytespersec") return f.BytesPerSecond();
    if (item == "alignment") return f.BlockAlign();
    return std::nullopt;
}

CommandReply Status(CommandDevice& d, const Words& w) {
    if (w.size() != 3) return Error(kCommandSyntax, "status <device> <item>");
    const std::string item = AsciiLower(w[2].text);
    if (item == "mode") return Done(ModeText(d));
    // OnDevice has already found the device in the set, so it is open by the time this is asked.
    if (item == "ready") return Done("true");
    if (item == "position") return Done(PositionNow(d));
    if (item == "length") return Done(LengthNow(d));
    // A player has no format items; asking it for channels, say, ends in the error below.
    if (const auto value = d.capture ? FormatItem(*d.capture, item) : std::nullopt) return Done(*value);
    return Error(kCommandUnsupported, "status " + item);
}

CommandReply UnknownVerb(CommandDevice&, const Words& w) {
    return Error(kCommandUnsupported, "unknown command: " + w[0].text);
}

// A verb on one device first finds it by its alias.
template <DeviceVerb verb>
CommandReply OnDevice(const Call& c) {
    const std::string alias = c.Alias();
    const auto found = c.devices.find(alias);
    if (found == c.devices.end()) return Error(kCommandUnknownDevice, "no device " + alias);
    // The verb is a template argument, so each OnDevice instance is a plain function with the
    // signature that VerbRow::run needs.
    return verb(*found->second, c.words);
}

struct VerbRow {
    std::string_view verb;  // lower case
    CommandReply (*run)(const Call& c);
};

// A new verb needs a row here, written in lower case because Send compares it with the lower-cased
// first word. A verb that works on one device is wrapped in OnDevice; one that changes the set
// takes the Call directly.
constexpr VerbRow kVerbs[] = {
    {"open", Open},
    {"close", Close},
    {"play", OnDevice<Play>},
    {"stop", OnDevice<Stop>},
    {"pause", OnDevice<Stop>},
    {"seek", OnDevice<Seek>},
    {"record", OnDevice<Record>},
    {"save", OnDevice<Save>},
    {"set", OnDevice<Set>},
    {"status", OnDevice<Status>},
};

}  // namespace

// Quotes keep a name with blanks together as one word, and SplitCommand takes them off again. A
// name that cannot be quoted gives an empty string, so the caller must check for that before
// building a command.
std::string QuoteCommandFileName(std::string_view fileName) {
    if (!SafeFileName(fileName)) return {};
    return "\"" + std::string(fileName) + "\"";
}

CommandStrings::CommandStrings(MediaParts parts) : parts_(std::move(parts)) {}
// Defined here because destroying the devices needs the full CommandDevice type, which this file
// defines.
CommandStrings::~CommandStrings() = default;

// Every command names a device after its verb; a verb no row knows is answered only for
// a device that is open.
CommandReply CommandStrings::Send(std::string_view command) {
    std::string why;
    const auto words = SplitCommand(command, &why);
    if (!words) return Error(kCommandSyntax, why);
    // The verbs read word 1 without checking, so this test must come before any of them runs.
    if (words->size() < 2) return Error(kCommandSyntax, "no device named");
    const Call call{*words, devices_, parts_};
    // A quoted verb becomes the empty string, which matches no row, and so is handled as an
    // unknown verb.
    const std::string verb = (*words)[0].quoted ? std::string() : AsciiLower((*words)[0].text);
    for (const VerbRow& row : kVerbs)
        if (row.verb == verb) return row.run(call);
    return OnDevice<UnknownVerb>(call);
}

}  // namespace platform
