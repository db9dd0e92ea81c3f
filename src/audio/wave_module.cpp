/*
 * Records sound by sending text commands to a device opened under the alias "capture". A recording
 * runs through OpenCapture, SetCaptureFormat, StartCapture, StopCapture, SaveCapture and
 * CloseCapture, in that order, since the later commands name the alias the first one creates. The
 * commands all pass through Send, which reduces a reply to success or failure plus an optional
 * text. The free functions hold no state: they build names and commands, parse times, and read or
 * write the stored settings.
 */
#include "audio/wave_module.h"

#include <cmath>
#include <ctime>
#include <limits>

#include "base/number.h"
#include "platform/command_strings.h"
#include "platform/settings_store.h"

namespace audio {
namespace {

constexpr const char* kApp = "AudioRecorder";
constexpr const char* kSection = "StartUp";
constexpr int kFallbackRate = 11025;

// Works in one pass over the source, so inserted text is not searched again.
std::string Replaced(std::string s, char from, std::string_view to) {
    std::string out;
    for (char c : s) {
        if (c == from) out += to;
        else out += c;
    }
    return out;
}

// The range test comes before the cast, because converting a double that does not fit Int is
// undefined. For a 16-bit value "99999999" exceeds 32767 and gives the fallback.
template <class Int>
Int StoredWhole(const platform::SettingsStore* store, const char* key, Int fallback) {
    if (!store) return fallback;
    const std::string text = store->Get(kApp, kSection, key, std::to_string(fallback));
    const double v = base::Val(text);
    // Letters are refused outright, so "16bit" and "1e3" both give the fallback instead of a
    // partly read number.
    if (text.find_first_not_of(" 0123456789+-.") != std::string::npos || !std::isfinite(v) ||
        v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max())
        return fallback;
    return static_cast<Int>(base::RoundHalfEven(v));
}

}  // namespace

std::string DateTimeText(RecorderTime t) {
    // Rounding down also holds before 1970: -0.5 becomes -1, the second that contains it.
    const std::time_t secs = static_cast<std::time_t>(std::floor(t));
    std::tm tm{};
    localtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<RecorderTime> ParseDateTime(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '-') c = '/';
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    char tail = 0;
    // The count of fields read tells the forms apart: 5 is a time without seconds, 6 one with
    // seconds, and 7 means text follows, which is refused. For "2026-12-15 9:05" it is 5 and se
    // stays 0.
    const int n = std::sscanf(s.c_str(), " %d/%d/%d %d:%d:%d %c", &y, &mo, &d, &h, &mi, &se, &tail);
    if (n != 5 && n != 6) return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 || se > 59)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = se;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime rolls an impossible day into the next month and writes the result back into tm, so a
    // changed tm_mday reveals it.
    if (t == static_cast<std::time_t>(-1) || tm.tm_mday != d) return std::nullopt;  // 2月30日 and the like
    return static_cast<RecorderTime>(t);
}

// Alignment is the bytes of one sample over all channels. 16 bits, 1 channel and 11025 Hz give
// alignment 2 and 22050 bytes per second.
std::string CaptureFormatCommand(int bits, int channels, int rate) {
    const long long align = base::RoundHalfEven(bits * channels / 8.0);
    return "set capture alignment " + std::to_string(align) + " bitspersample " + std::to_string(bits) +
           " samplespersec " + std::to_string(rate) + " channels " + std::to_string(channels) + " bytespersec " +
           std::to_string(align * rate);
}

std::string ProposedSaveName(RecorderTime start, RecorderTime stop) {
    std::string name = "Radio_from_" + DateTimeText(start) + "_to_" + DateTimeText(stop);
    name = Replaced(name, ':', "-");
    name = Replaced(name, ' ', "_");
    return Replaced(name, '/', "-");
}

// The date loses its slashes here, so "2026/12/15 9:05:07" becomes "20261215_9.05.07" within the
// name.
std::string AutomaticSaveName(RecorderTime start, RecorderTime stop) {
    std::string name = "Radio_from_" + DateTimeText(start) + "_to_" + DateTimeText(stop);
    name = Replaced(name, ':', ".");
    name = Replaced(name, ' ', "_");
    std::string out;
    // The bytes are taken as unsigned; as signed char, those of non-ASCII text would be negative
    // and dropped as control characters.
    for (unsigned char c : name)
        if (c >= 0x20 && c != 0x7f && std::string_view("/\\:*?\"<>|").find(char(c)) == std::string_view::npos)
            out += char(c);
    return out + ".wav";
}

// Each field still holds its default when passed as the fallback, and without a store those
// defaults are returned.
RecorderSettings ReadRecorderSettings(const platform::SettingsStore* store) {
    RecorderSettings s;
    s.CaptureRate = StoredWhole<std::int32_t>(store, "Rate", s.CaptureRate);
    s.CaptureChannels = StoredWhole<std::int16_t>(store, "Channels", s.CaptureChannels);
    s.CaptureBits = StoredWhole<std::int16_t>(store, "Resolution", s.CaptureBits);
    if (store) {
        s.AutoSaveFileName = store->Get(kApp, kSection, "WaveFileName", s.AutoSaveFileName);
        const std::string autoSave = store->Get(kApp, kSection, "WaveAutomaticSave", "True");
        // Anything but these three spellings counts as on, an empty text included.
        s.AutoSave = autoSave != "False" && autoSave != "false" && autoSave != "0";
    }
    return s;
}

void WriteRecorderSettings(platform::SettingsStore* store, const RecorderSettings& s) {
    if (!store) return;
    store->Set(kApp, kSection, "Rate", std::to_string(s.CaptureRate));
    store->Set(kApp, kSection, "Channels", std::to_string(s.CaptureChannels));
    store->Set(kApp, kSection, "Resolution", std::to_string(s.CaptureBits));
    store->Set(kApp, kSection, "WaveFileName", s.AutoSaveFileName);
    store->Set(kApp, kSection, "WaveAutomaticSave", s.AutoSave ? "True" : "False");
}

// A refused command empties the reply. With no device the reply is left untouched, so callers
// start with an empty string.
bool WaveModule::Send(const std::string& command, std::string* reply) {
    if (!devices_) return false;
    const platform::CommandReply r = devices_->Send(command);
    if (reply) *reply = r.Ok() ? r.text : std::string();
    return r.Ok();
}

void WaveModule::OpenCapture() {
    // Closing first frees the alias if an earlier capture is still open.
    Send("close all");
    Send("open new type waveaudio alias capture");
}

void WaveModule::SetCaptureFormat() {
    Send("seek capture to start");
    Send(CaptureFormatCommand(settings.CaptureBits, settings.CaptureChannels, settings.CaptureRate));
}

bool WaveModule::StartCapture() {
    if (Send("record capture")) return true;
    // A rate the device refuses (the default 110025 is no rate of any device) is tried at
    // 11025 Hz, which every capture device takes; the stored rate stays as it is.
    if (settings.CaptureRate == kFallbackRate) return false;
    Send(CaptureFormatCommand(settings.CaptureBits, settings.CaptureChannels, kFallbackRate));
    return Send("record capture");
}

void WaveModule::StopCapture() { Send("stop capture"); }

bool WaveModule::SaveCapture(const std::string& path) {
    const std::string quoted = platform::QuoteCommandFileName(path);
    // An empty quoted name means the path cannot be put into a command, so nothing is sent.
    return !quoted.empty() && Send("save capture " + quoted);
}

void WaveModule::CloseCapture() { Send("close capture"); }

std::int64_t WaveModule::GetCapturePosition() {
    std::string reply;
    // Positions come in the current time format, and ReadCaptureStatistics leaves it on bytes, so
    // milliseconds are set before each query.
    Send("set capture time format ms");
    if (!Send("status capture position", &reply)) return 0;
    const double v = base::Val(reply);
    return std::isfinite(v) && v > 0 ? static_cast<std::int64_t>(v) : 0;
}

void WaveModule::PlayCaptureFrom(std::int64_t ms) {
    Send("set capture time format ms");
    Send("play capture from " + std::to_string(ms));
}

// When the query fails, the status is just the prefix with nothing after it.
void WaveModule::ReadCaptureMode() {
    std::string reply;
    Send("status capture mode", &reply);
    CaptureStatus = "AudioRecorder: " + reply;
}

bool WaveModule::Recording() {
    std::string reply;
    return Send("status capture mode", &reply) && reply == "recording";
}

// The length is asked twice, in milliseconds and then in bytes, and each query runs only if its
// format was accepted, so a number never appears under the wrong unit. A length of 2500 ms shows
// as 2.5 s. Parts the device does not answer are left out.
void WaveModule::ReadCaptureStatistics() {
    std::string text, reply;
    if (Send("set capture time format ms") && Send("status capture length", &reply))
        text = "Length recording " + base::NumText(base::Val(reply) / 1000) + " s";
    if (Send("set capture time format bytes") && Send("status capture length", &reply))
        text += " (" + reply + " bytes)\r\n";
    if (Send("status capture channels", &reply)) {
        if (reply == "1") text += "Mono - ";
        else if (reply == "2") text += "Stereo - ";
    }
    if (Send("status capture bitspersample", &reply)) text += reply + " bits - ";
    if (Send("status capture samplespersec", &reply)) text += reply + " samples per second \r\n\r\n";
    StatisticsText = text;
}

}  // namespace audio
