#pragma once
// The backup engine's control: one device at a time, times in milliseconds, driven by
// commands ("open", "play", "stop", "close", "seek", "record", "save", "pause", each in
// any letter case) and properties, with an end notice (Done) when Notify is on.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/media_parts.h"

namespace platform {

enum class MultimediaMode { NotOpen, Stopped, Playing, Recording };
enum class NotifyResult : int { Successful = 1, Aborted = 4, Failure = 8 };

class CaptureDevice;
class RangePlayer;

class MultimediaControl {
public:
    explicit MultimediaControl(MediaParts parts);
    ~MultimediaControl();
    MultimediaControl(const MultimediaControl&) = delete;
    MultimediaControl& operator=(const MultimediaControl&) = delete;

    // Properties the commands read.
    std::string FileName;
    std::string DeviceType;  // "WaveAudio" opens the file for recording; anything else plays
    bool Notify = false;     // stays on until switched off; Done is raised when a play ends by itself
    bool Wait = false;       // accepted; "play" and "record" run on, every other command has finished on return
    bool Shareable = false;  // accepted, no effect
    int TimeFormat = 0;      // 0 = milliseconds, the only format offered

    // Start and end of the next "play" (or target of the next "seek"), in milliseconds;
    // each applies to the next command only.
    void SetFrom(std::int64_t ms) { from_ = ms; }
    void SetTo(std::int64_t ms) { to_ = ms; }

    // The end mark of the open player, in milliseconds (MediaPlayer::SetEndMark): the play
    // halts there by itself, its position standing at the mark. Unlike at a To point, the
    // mode stays "playing" until the next command and no end notice comes. A "play" from a
    // From point, a "seek", "open" and "close" clear it.
    void SetEndMark(std::optional<std::int64_t> ms);
    std::optional<std::int64_t> EndMark() const;
    bool EndMarkReached() const;

    // Runs a command; false, with Error() and ErrorMessage() set, when it failed.
    bool Command(std::string_view command);

    std::int64_t Position() const;  // milliseconds
    std::int64_t Length() const;    // milliseconds; 0 while nothing is open
    MultimediaMode Mode() const;
    int Error() const { return error_; }  // 0 after a command that worked
    const std::string& ErrorMessage() const { return errorMessage_; }

    void SetDisplayWindow(std::int64_t windowId);
    std::int64_t DisplayWindow() const { return displayWindow_; }

    std::function<void(NotifyResult)> Done;

private:
    bool Fail(int code, std::string message);
    bool Open();
    void Close();
    bool Play();
    bool Halt();
    bool Seek();
    bool Record();
    bool Save();

    MediaParts parts_;
    std::unique_ptr<RangePlayer> player_;
    std::unique_ptr<CaptureDevice> capture_;
    std::optional<std::int64_t> from_;
    std::optional<std::int64_t> to_;
    int error_ = 0;
    std::string errorMessage_;
    std::int64_t displayWindow_ = 0;
};

}  // namespace platform
