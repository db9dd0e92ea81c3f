#pragma once
// The wave recorder's module: the system's wave-audio device driven by command strings
// under the alias "capture", its format, its statistics and the recorder's stored settings,
// with the pure rules (the format command, date-time texts, save names) beside it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class CommandStrings;
class SettingsStore;
}  // namespace platform

namespace audio {

// Date-times of the recorder: seconds since 1970-01-01 00:00 local time.
using RecorderTime = double;
inline constexpr double kQuarterHour = 15 * 60, kFiveMinutes = 5 * 60;

// "2026/12/15 9:05:07" (the short date and the time of day, local).
std::string DateTimeText(RecorderTime t);
// A date-time written as DateTimeText writes it ("-" also between the date's parts; the
// seconds may be left out); nothing for any other text.
std::optional<RecorderTime> ParseDateTime(std::string_view text);

// "set capture alignment A bitspersample B samplespersec R channels C bytespersec A*R".
std::string CaptureFormatCommand(int bits, int channels, int rate);

// The save dialog's proposed name: "Radio_from_<start>_to_<stop>" with ":" and "/" turned
// into "-" and " " into "_".
std::string ProposedSaveName(RecorderTime start, RecorderTime stop);
// The automatic save's file name: "Radio_from_<start>_to_<stop>.wav" with ":" turned into
// ".", " " into "_", and every character a file name cannot hold ("/" among them) left out.
std::string AutomaticSaveName(RecorderTime start, RecorderTime stop);

// The five stored settings of "AudioRecorder", "StartUp", as the recorder holds them.
struct RecorderSettings {
    std::int32_t CaptureRate = 110025;
    std::int16_t CaptureChannels = 1;
    std::int16_t CaptureBits = 16;
    std::string AutoSaveFileName = "C:\\Radio.wav";
    bool AutoSave = true;
};
// Read with their defaults; a stored text that is no number of the variable's type reads
// as the default, so "abc" or "99999999" for a 16-bit value never breaks the recorder.
RecorderSettings ReadRecorderSettings(const platform::SettingsStore* store);
void WriteRecorderSettings(platform::SettingsStore* store, const RecorderSettings& s);

class WaveModule {
public:
    explicit WaveModule(platform::CommandStrings* devices) : devices_(devices) {}

    RecorderSettings settings;
    bool RecordImmediate = true;
    RecorderTime RecStartTime = 0, RecStopTime = 0;
    bool ProgRunning = false, ProgDone = false, CapturePlaying = false;
    std::string CaptureStatus;
    std::string StatisticsText;

    void OpenCapture();
    void SetCaptureFormat();
    // Records; a rate the device refuses is recorded at 11025 Hz (the settings keep theirs).
    // False when nothing records.
    bool StartCapture();
    void StopCapture();
    bool SaveCapture(const std::string& path);
    void CloseCapture();
    // Milliseconds recorded; a reply that is no number counts as 0.
    std::int64_t GetCapturePosition();
    void PlayCaptureFrom(std::int64_t ms);
    void ReadCaptureMode();
    void ReadCaptureStatistics();
    bool Recording();

private:
    bool Send(const std::string& command, std::string* reply = nullptr);

    platform::CommandStrings* devices_;
};

}  // namespace audio
