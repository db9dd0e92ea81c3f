#pragma once
// Devices driven by command strings, each under an alias: "open new type waveaudio alias
// capture", "open \"file.mp3\" alias song", "play song from 1000 to 2000", "status capture
// position", "set capture time format ms", "record capture", "save capture \"x.wav\"",
// "stop", "seek", "close capture", "close all". File names are one token, or quoted with
// double quotes when they hold blanks; a file name can never carry a second command.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/media_parts.h"

namespace platform {

struct CommandReply {
    int error = 0;     // 0 when the command worked
    std::string text;  // the answer of a "status" command, else empty; the reason on error
    bool Ok() const { return error == 0; }
};

enum CommandError : int {
    kCommandSyntax = 1,
    kCommandUnknownDevice = 2,
    kCommandCannotOpen = 3,
    kCommandUnsupported = 4,
    kCommandDeviceFailed = 5,
    kCommandBadFileName = 6,
};

// A file name in the form a command string takes it: quoted; empty when the name holds a
// double quote or a control character, which no command could carry safely.
std::string QuoteCommandFileName(std::string_view fileName);

class CommandDevice;

class CommandStrings {
public:
    explicit CommandStrings(MediaParts parts);
    ~CommandStrings();
    CommandStrings(const CommandStrings&) = delete;
    CommandStrings& operator=(const CommandStrings&) = delete;

    CommandReply Send(std::string_view command);

private:
    MediaParts parts_;
    std::map<std::string, std::unique_ptr<CommandDevice>> devices_;  // by lower-case alias
};

}  // namespace platform
