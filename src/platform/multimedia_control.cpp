/*
 * Turns command words into calls on the one open device: either a RangePlayer in player_ or a
 * CaptureDevice in capture_, never both, since Open closes the old one first. Command resets the
 * error, runs the matching method and then drops the From and To points, whether or not it worked.
 * Methods that can fail report through Fail, which leaves the code and message for the caller to
 * read.
 */
#include "platform/multimedia_control.h"

#include <cmath>

#include "platform/capture_device.h"
#include "platform/command_strings.h"
#include "platform/range_player.h"
#include "platform/text_case.h"

namespace platform {

MultimediaControl::MultimediaControl(MediaParts parts) : parts_(std::move(parts)) {}

// Defined here because deleting through the unique_ptr members needs the complete device types,
// which the header only declares.
MultimediaControl::~MultimediaControl() { Close(); }

// The result is false in every case, so callers can return it directly or chain it after || to
// record an error only when the device call failed.
bool MultimediaControl::Fail(int code, std::string message) {
    error_ = code;
    errorMessage_ = std::move(message);
    return false;
}

bool MultimediaControl::Command(std::string_view command) {
    error_ = 0;
    errorMessage_.clear();
    const std::string word = AsciiLower(command);
    bool ok;
    if (word == "open") ok = Open();
    else if (word == "close") {
        Close();
        ok = true;
    } else if (word == "play") ok = Play();
    else if (word == "stop" || word == "pause") ok = Halt();
    else if (word == "seek") ok = Seek();
    else if (word == "record") ok = Record();
    else if (word == "save") ok = Save();
    else ok = Fail(kCommandUnsupported, "unknown command: " + std::string(command));
    // From and To belong to the one command that followed them.
    from_.reset();
    to_.reset();
    return ok;
}

bool MultimediaControl::Open() {
    // The old device goes before the new one is tried, so a failed "open" leaves nothing open and
    // Mode reports NotOpen.
    Close();
    if (AsciiLower(DeviceType) == "waveaudio") {
        capture_ = std::make_unique<CaptureDevice>(parts_);
        std::string why;
        // An empty FileName skips the load, and the capture device opens without a file.
        if (!FileName.empty() && !capture_->Load(FileName, &why)) {
            capture_.reset();
            return Fail(kCommandCannotOpen, why);
        }
        return true;
    }
    // A missing factory and one that returns nullptr end in the same error.
    auto player = parts_.makePlayer ? parts_.makePlayer() : nullptr;
    if (!player) return Fail(kCommandDeviceFailed, "playback is not available");
    player_ = std::make_unique<RangePlayer>(std::move(player), parts_);
    // Hands over a window that may have been set while nothing was open; SetDisplayWindow reaches
    // only a player that already exists.
    player_->Player().SetVideoWindow(displayWindow_);
    if (!player_->Player().SetUrl(FileName)) {
        player_.reset();
        return Fail(kCommandCannotOpen, "cannot open " + FileName);
    }
    // Notify and Done are read when the play ends, not here, so changes made after "open" still
    // count. Done is tested because calling an empty std::function throws.
    player_->Ended = [this] {
        if (Notify && Done) Done(NotifyResult::Successful);
    };
    return true;
}

void MultimediaControl::Close() {
    player_.reset();
    capture_.reset();
}

bool MultimediaControl::Play() {
    if (capture_) {
        std::string why;
        // A capture starts at the From point, or at 0 without one; a To point has no effect on it.
        return capture_->PlayFrom(from_.value_or(0), &why) || Fail(kCommandDeviceFailed, why);
    }
    if (!player_) return Fail(kCommandUnknownDevice, "nothing is open");
    player_->Play(from_, to_);
    return true;
}

bool MultimediaControl::Halt() {
    if (capture_) capture_->Stop();
    else if (player_) player_->Halt();
    else return Fail(kCommandUnknownDevice, "nothing is open");
    return true;
}

bool MultimediaControl::Seek() {
    if (!player_) return Fail(kCommandUnknownDevice, "nothing is open");
    // To wins over From, and with neither the target is the start: From 2000 and To 5000 seek to
    // 5000.
    player_->Seek(to_.value_or(from_.value_or(0)));
    return true;
}

bool MultimediaControl::Record() {
    if (!capture_) return Fail(kCommandUnsupported, "the open device does not record");
    std::string why;
    return capture_->Record(&why) || Fail(kCommandDeviceFailed, why);
}

bool MultimediaControl::Save() {
    if (!capture_) return Fail(kCommandUnsupported, "the open device has no recording");
    std::string why;
    // Uses FileName as it stands now, which may differ from the file that was opened.
    return capture_->Save(FileName, &why) || Fail(kCommandDeviceFailed, why);
}

std::int64_t MultimediaControl::Position() const {
    if (player_) return player_->PositionMs();
    if (capture_) return capture_->PositionMs();
    return 0;
}

std::int64_t MultimediaControl::Length() const {
    if (player_) return player_->LengthMs();
    if (capture_) return capture_->LengthMs();
    return 0;
}

MultimediaMode MultimediaControl::Mode() const {
    if (capture_) {
        if (capture_->Recording()) return MultimediaMode::Recording;
        return capture_->Playing() ? MultimediaMode::Playing : MultimediaMode::Stopped;
    }
    if (!player_) return MultimediaMode::NotOpen;
    // There is no paused mode: whenever the player does not report playing, the answer is Stopped.
    return player_->Playing() ? MultimediaMode::Playing : MultimediaMode::Stopped;
}

void MultimediaControl::SetEndMark(std::optional<std::int64_t> ms) {
    if (!player_) return;
    // The player counts in seconds, so 1500 becomes 1.5; nullopt is passed on and clears the mark.
    player_->Player().SetEndMark(ms ? std::optional<double>(static_cast<double>(*ms) / 1000.0) : std::nullopt);
}

std::optional<std::int64_t> MultimediaControl::EndMark() const {
    if (!player_) return std::nullopt;
    const std::optional<double> mark = player_->Player().EndMark();
    if (!mark) return std::nullopt;
    // Rounding makes the mark come back as it was set: 1005 ms is stored as 1.005, and 1.005 *
    // 1000.0 falls just below 1005, which a plain cast would cut to 1004.
    return static_cast<std::int64_t>(std::llround(*mark * 1000.0));
}

bool MultimediaControl::EndMarkReached() const { return player_ && player_->Player().EndMarkReached(); }

void MultimediaControl::SetDisplayWindow(std::int64_t windowId) {
    displayWindow_ = windowId;
    if (player_) player_->Player().SetVideoWindow(windowId);
}

}  // namespace platform
