#include "platform/real/mpv_core.h"

#include "platform/real/quiet_sound_system.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform::real {

namespace {

bool EnvironmentFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, "1") == 0;
}

}  // namespace

bool MpvOptions::NullOutputFromEnvironment() { return EnvironmentFlag("TAVRILO_NULL_MEDIA"); }

bool MpvOptions::NullAudioFromEnvironment() { return EnvironmentFlag("TAVRILO_NULL_AUDIO"); }

MpvCore::MpvCore(const MpvOptions& options) {
    QuietSoundSystemMessages();
    mpv_handle* h = mpv_create();
    if (!h) {
        error_ = "the media engine could not be created";
        return;
    }
    struct Option {
        const char* name;
        const char* value;
    };
    const Option settings[] = {
        {"config", "no"},          {"terminal", "no"},        {"msg-level", "all=no"},
        {"load-scripts", "no"},    {"ytdl", "no"},            {"osc", "no"},
        {"input-default-bindings", "no"}, {"input-vo-keyboard", "no"}, {"idle", "yes"},
        {"force-window", "no"},    {"keep-open", "always"},   {"keep-open-pause", "no"},
        {"hr-seek", "yes"},        {"audio-pitch-correction", "yes"}, {"audio-display", "no"},
        {"pause", "yes"},          {"audio-fallback-to-null", "yes"},
        // No video until the program gives a window to draw into; the picture is stretched
        // over the whole window, and the pointer over it is the program's.
        {"vid", "no"},             {"vo", "x11"},             {"keepaspect", "no"},
        {"input-cursor", "no"},    {"cursor-autohide", "no"},
        // Half the engine's default: the engine decodes this far ahead, and an end mark set
        // once a play has begun cuts only what is not decoded yet.
        {"audio-buffer", "0.1"},
    };
    for (const Option& o : settings) mpv_set_option_string(h, o.name, o.value);
    if (options.nullOutput) mpv_set_option_string(h, "vo", "null");
    if (options.nullOutput || options.nullAudio) {
        mpv_set_option_string(h, "ao", "null");
        // The silent output's default 0.2 s buffer makes the reported position move in
        // 50 ms steps; a short buffer behaves like an ordinary desktop sound device. That
        // buffer holds whole chunks of 256 samples only: at 8 or 11.025 kHz 0.02 s holds
        // none and the recording never moves. So the silent output runs at one rate for
        // every recording (each is resampled to it), where 0.02 s holds one chunk and the
        // stop at a sentence's end is as close as before; smaller chunks or a longer
        // buffer stop later.
        mpv_set_option_string(h, "ao-null-buffer", "0.02");
        mpv_set_option_string(h, "audio-samplerate", "22050");
    }
    if (mpv_initialize(h) < 0) {
        mpv_terminate_destroy(h);
        error_ = "the media engine could not be started";
        return;
    }
    handle_ = h;
}

MpvCore::~MpvCore() {
    if (handle_) mpv_terminate_destroy(handle_);
}

bool MpvCore::Command(std::initializer_list<const char*> args) {
    if (!handle_) return false;
    std::vector<const char*> argv(args);
    argv.push_back(nullptr);
    return mpv_command(handle_, argv.data()) >= 0;
}

bool MpvCore::SetFlag(const char* name, bool on) {
    int flag = on ? 1 : 0;
    return handle_ && mpv_set_property(handle_, name, MPV_FORMAT_FLAG, &flag) >= 0;
}

bool MpvCore::SetDouble(const char* name, double value) {
    return handle_ && mpv_set_property(handle_, name, MPV_FORMAT_DOUBLE, &value) >= 0;
}

bool MpvCore::SetString(const char* name, const std::string& value) {
    return handle_ && mpv_set_property_string(handle_, name, value.c_str()) >= 0;
}

double MpvCore::GetDouble(const char* name, double fallback) const {
    double v = 0;
    if (!handle_ || mpv_get_property(handle_, name, MPV_FORMAT_DOUBLE, &v) < 0) return fallback;
    return v;
}

bool MpvCore::GetFlag(const char* name) const {
    int flag = 0;
    return handle_ && mpv_get_property(handle_, name, MPV_FORMAT_FLAG, &flag) >= 0 && flag != 0;
}

}  // namespace platform::real

namespace platform::real {

std::string MpvCore::GetString(const char* name) const {
    if (!handle_) return {};
    char* value = mpv_get_property_string(handle_, name);
    if (!value) return {};
    std::string text(value);
    mpv_free(value);
    return text;
}

}  // namespace platform::real
