#include "platform/command_strings.h"

#include <charconv>
#include <filesystem>
#include <limits>

#include "platform/capture_device.h"
#include "platform/command_parser.h"
#include "platform/range_player.h"
#include "platform/text_case.h"

namespace platform {

class CommandDevice {
public:
    std::unique_ptr<RangePlayer> player;    // a media file
    std::unique_ptr<CaptureDevice> capture;  // wave audio
    bool bytesFormat = false;                // positions and lengths in bytes instead of ms
};

namespace {

using Words = std::vector<CommandWord>;

CommandReply Error(int code, std::string why) { return {code, std::move(why)}; }
CommandReply Done(std::string text = {}) { return {0, std::move(text)}; }

bool Is(const CommandWord& w, std::string_view lowerWord) { return !w.quoted && AsciiLower(w.text) == lowerWord; }

std::optional<std::int64_t> Number(const CommandWord& w) {
    if (w.quoted || w.text.empty()) return std::nullopt;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(w.text.data(), w.text.data() + w.text.size(), v);
    if (ec != std::errc() || end != w.text.data() + w.text.size() || v < 0) return std::nullopt;
    return v;
}

bool SafeFileName(std::string_view name) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '"') return false;
    return true;
}

// A byte position as milliseconds; a position too far for that to count is the farthest one.
std::int64_t BytesToMs(std::int64_t bytes, int bytesPerSecond) {
    if (bytesPerSecond <= 0) return 0;
    const std::int64_t seconds = bytes / bytesPerSecond, rest = bytes % bytesPerSecond;
    if (seconds > (std::numeric_limits<std::int64_t>::max() - 999) / 1000) return std::numeric_limits<std::int64_t>::max();
    return seconds * 1000 + rest * 1000 / bytesPerSecond;
}

std::string ModeText(const CommandDevice& d) {
    if (d.capture) {
        if (d.capture->Recording()) return "recording";
        return d.capture->Playing() ? "playing" : "stopped";
    }
    return d.player->Playing() ? "playing" : "stopped";
}

}  // namespace

std::string QuoteCommandFileName(std::string_view fileName) {
    if (!SafeFileName(fileName)) return {};
    return "\"" + std::string(fileName) + "\"";
}

CommandStrings::CommandStrings(MediaParts parts) : parts_(std::move(parts)) {}
CommandStrings::~CommandStrings() = default;

CommandReply CommandStrings::Send(std::string_view command) {
    std::string why;
    auto parsed = SplitCommand(command, &why);
    if (!parsed) return Error(kCommandSyntax, why);
    const Words& w = *parsed;
    const std::string verb = w[0].quoted ? std::string() : AsciiLower(w[0].text);
    if (w.size() < 2) return Error(kCommandSyntax, "no device named");

    if (verb == "open") {
        const CommandWord& name = w[1];
        std::string type, alias;
        for (std::size_t i = 2; i < w.size(); ++i) {
            if (Is(w[i], "type") && i + 1 < w.size() && !w[i + 1].quoted) type = AsciiLower(w[++i].text);
            else if (Is(w[i], "alias") && i + 1 < w.size() && !w[i + 1].quoted) alias = AsciiLower(w[++i].text);
            else if (Is(w[i], "shareable") || Is(w[i], "wait")) continue;
            else return Error(kCommandSyntax, "unexpected word: " + w[i].text);
        }
        const bool isNew = Is(name, "new");
        if (!isNew && !SafeFileName(name.text)) return Error(kCommandBadFileName, "bad file name");
        if (alias.empty()) alias = AsciiLower(name.text);
        if (alias == "all" || devices_.count(alias)) return Error(kCommandSyntax, "alias in use: " + alias);
        auto device = std::make_unique<CommandDevice>();
        if (type == "waveaudio") {
            device->capture = std::make_unique<CaptureDevice>(parts_);
            if (!isNew && !device->capture->Load(name.text, &why)) return Error(kCommandCannotOpen, why);
        } else if (type == "sequencer") {
            return Error(kCommandUnsupported, "no sequencer device");
        } else {
            if (isNew) return Error(kCommandSyntax, "only wave audio opens new");
            auto player = parts_.makePlayer ? parts_.makePlayer() : nullptr;
            if (!player) return Error(kCommandDeviceFailed, "playback is not available");
            device->player = std::make_unique<RangePlayer>(std::move(player), parts_);
            if (!device->player->Player().SetUrl(name.text))
                return Error(kCommandCannotOpen, "cannot open " + name.text);
        }
        devices_[alias] = std::move(device);
        return Done();
    }

    const std::string alias = AsciiLower(w[1].text);
    if (verb == "close") {
        if (w.size() != 2) return Error(kCommandSyntax, "close takes a device only");
        if (alias == "all") {
            devices_.clear();
            return Done();
        }
        return devices_.erase(alias) ? Done() : Error(kCommandUnknownDevice, "no device " + alias);
    }
    auto found = devices_.find(alias);
    if (found == devices_.end()) return Error(kCommandUnknownDevice, "no device " + alias);
    CommandDevice& d = *found->second;
    auto toMs = [&](std::int64_t v) {
        if (!d.bytesFormat || !d.capture) return v;
        return BytesToMs(v, d.capture->ContentFormat().BytesPerSecond());
    };

    if (verb == "play") {
        std::optional<std::int64_t> from, to;
        for (std::size_t i = 2; i < w.size(); ++i) {
            if (Is(w[i], "notify")) continue;
            const bool isFrom = Is(w[i], "from");
            if (!isFrom && !Is(w[i], "to")) return Error(kCommandSyntax, "unexpected word: " + w[i].text);
            const auto value = i + 1 < w.size() ? Number(w[i + 1]) : std::nullopt;
            if (!value) return Error(kCommandSyntax, "a number must follow " + w[i].text);
            (isFrom ? from : to) = toMs(*value);
            ++i;
        }
        if (d.capture) {
            if (to) return Error(kCommandUnsupported, "play of a recording takes from only");
            return d.capture->PlayFrom(from.value_or(0), &why) ? Done() : Error(kCommandDeviceFailed, why);
        }
        d.player->Play(from, to);
        return Done();
    }
    if (verb == "stop" || verb == "pause") {
        if (w.size() != 2) return Error(kCommandSyntax, verb + " takes a device only");
        if (d.capture) d.capture->Stop();
        else d.player->Halt();
        return Done();
    }
    if (verb == "seek") {
        if (w.size() != 4 || !Is(w[2], "to")) return Error(kCommandSyntax, "seek <device> to start|end|N");
        if (d.capture) {
            d.capture->Stop();  // a recording always starts anew here
            return Done();
        }
        if (Is(w[3], "start")) d.player->Seek(0);
        else if (Is(w[3], "end")) d.player->Seek(d.player->LengthMs());
        else if (auto v = Number(w[3])) d.player->Seek(*v);
        else return Error(kCommandSyntax, "bad seek target");
        return Done();
    }
    if (verb == "record") {
        if (!d.capture) return Error(kCommandUnsupported, "not a recording device");
        return d.capture->Record(&why) ? Done() : Error(kCommandDeviceFailed, why);
    }
    if (verb == "save") {
        if (!d.capture) return Error(kCommandUnsupported, "not a recording device");
        if (w.size() != 3) return Error(kCommandSyntax, "save <device> <file>");
        if (!SafeFileName(w[2].text)) return Error(kCommandBadFileName, "bad file name");
        return d.capture->Save(w[2].text, &why) ? Done() : Error(kCommandDeviceFailed, why);
    }
    if (verb == "set") {
        if (w.size() < 3) return Error(kCommandSyntax, "set what?");
        WaveFormat format = d.capture ? d.capture->format : WaveFormat{};
        bool bytes = d.bytesFormat;
        for (std::size_t i = 2; i < w.size(); ++i) {
            if (Is(w[i], "time") && i + 2 < w.size() && Is(w[i + 1], "format")) {
                const std::string f = AsciiLower(w[i + 2].text);
                if (f == "ms" || f == "milliseconds") bytes = false;
                else if (f == "bytes" && d.capture) bytes = true;
                else return Error(kCommandUnsupported, "time format " + f);
                i += 2;
                continue;
            }
            std::optional<std::int64_t> value = i + 1 < w.size() ? Number(w[i + 1]) : std::nullopt;
            if (!value || !d.capture) return Error(kCommandSyntax, "unexpected word: " + w[i].text);
            const std::string key = AsciiLower(w[i].text);
            if (key == "bitspersample" && (*value == 8 || *value == 16)) format.bitsPerSample = static_cast<int>(*value);
            else if (key == "channels" && (*value == 1 || *value == 2)) format.channels = static_cast<int>(*value);
            else if (key == "samplespersec" && *value > 0 && *value <= 1'000'000)
                format.samplesPerSecond = static_cast<int>(*value);
            else if (key != "alignment" && key != "bytespersec")  // both follow from the others
                return Error(kCommandUnsupported, "set " + key + " " + w[i + 1].text);
            ++i;
        }
        d.bytesFormat = bytes;
        if (d.capture) d.capture->format = format;
        return Done();
    }
    if (verb == "status") {
        if (w.size() != 3) return Error(kCommandSyntax, "status <device> <item>");
        const std::string item = AsciiLower(w[2].text);
        if (item == "mode") return Done(ModeText(d));
        if (item == "ready") return Done("true");
        if (item == "position" || item == "length") {
            if (d.player)
                return Done(std::to_string(item == "length" ? d.player->LengthMs() : d.player->PositionMs()));
            if (!d.bytesFormat)
                return Done(std::to_string(item == "length" ? d.capture->LengthMs() : d.capture->PositionMs()));
            if (item == "length") return Done(std::to_string(d.capture->LengthBytes()));
            return Done(std::to_string(d.capture->PositionMs() * d.capture->ContentFormat().BytesPerSecond() / 1000));
        }
        if (d.capture) {
            const WaveFormat& f = d.capture->Recording() || d.capture->LengthBytes() > 0 ? d.capture->ContentFormat()
                                                                                          : d.capture->format;
            if (item == "channels") return Done(std::to_string(f.channels));
            if (item == "bitspersample") return Done(std::to_string(f.bitsPerSample));
            if (item == "samplespersec") return Done(std::to_string(f.samplesPerSecond));
            if (item == "bytespersec") return Done(std::to_string(f.BytesPerSecond()));
            if (item == "alignment") return Done(std::to_string(f.BlockAlign()));
        }
        return Error(kCommandUnsupported, "status " + item);
    }
    return Error(kCommandUnsupported, "unknown command: " + w[0].text);
}

}  // namespace platform
