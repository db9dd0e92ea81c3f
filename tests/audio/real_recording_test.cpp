// The learner's recording on the real services: PortAudio captures from a stand-in device,
// an ALSA file PCM over "null" whose input is a 440 Hz tone written here, taken as the
// default input through ALSA_CONFIG_PATH set before the sound system starts. Both engines
// record; the capture holds the tone; "您的读音" plays it through mpv with null output. The
// device is unpaced: the content is checked, not the length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "app/settings_slots.h"
#include "audio/audio.h"
#include "audio/audio_recorder.h"
#include "menus/face.h"
#include "platform/wave_file.h"
#include "reading/sentence_record_controls.h"
#include "real_engine_fixture.h"

namespace audio::real_engine {
namespace real_recording_test {

namespace fs = std::filesystem;

constexpr int kRate = 11025;
constexpr double kTone = 440;

// Two seconds of the tone, 16-bit little-endian mono at kRate, as raw samples.
void WriteTone(const fs::path& file) {
    std::string raw;
    for (int i = 0; i < 2 * kRate; ++i) {
        const auto v = static_cast<std::int16_t>(std::lround(12000 * std::sin(2 * M_PI * kTone * i / kRate)));
        raw += char(v & 0xFF);
        raw += char((v >> 8) & 0xFF);
    }
    std::ofstream(file, std::ios::binary) << raw;
}

// The stand-in device, named by ALSA_CONFIG_PATH as the whole configuration: the system's
// would load its plugins' hooks, and a desktop's sound server (PulseAudio, PipeWire) running
// beside the test would then take the default input over from it.
void UseToneAsDefaultInput(const fs::path& folder) {
    const fs::path tone = folder / "tone.raw", conf = folder / "asound.conf";
    WriteTone(tone);
    std::ofstream(conf) << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"/dev/null\"\n  infile \""
                        << tone.string() << "\"\n  format \"raw\"\n}\n";
    setenv("ALSA_CONFIG_PATH", conf.string().c_str(), 1);
}

struct Heard {
    double frequency = 0;
    double rms = 0;
};

// The frequency by zero crossings and the loudness of a 16-bit mono capture.
Heard Analyse(const platform::WavContent& wav) {
    Heard h;
    const size_t n = wav.samples.size() / 2;
    if (n < 2) return h;
    int crossings = 0;
    double sum = 0;
    std::int16_t previous = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto v = static_cast<std::int16_t>(wav.samples[2 * i] | (wav.samples[2 * i + 1] << 8));
        sum += double(v) * v;
        if (i > 0 && (previous < 0) != (v < 0)) ++crossings;
        previous = v;
    }
    h.frequency = crossings / 2.0 / (double(n) / wav.format.samplesPerSecond);
    h.rms = std::sqrt(sum / n);
    return h;
}

TEST(RealRecording, BothEnginesCaptureTheToneAndPlayItBack) {
    platform::testing::ScratchFolder folder("tavrilo-real-recording");
    UseToneAsDefaultInput(folder.Path());
    platform::WaveFormat format;  // engine 1 records in the format of "\Recorder.wav"
    format.samplesPerSecond = kRate;
    ASSERT_TRUE(
        platform::WriteWavFile(folder.Path() / "Recorder.wav", format, std::vector<std::uint8_t>(2 * kRate, 0)));
    RealWindow w(folder.Path());
    app::MainForm& m = *w.m;
    w.services.settings->Set("AudioRecorder", "StartUp", "Rate", std::to_string(kRate));
    m.ModeIndex = modes::ModeSen;

    for (int engine : {1, 2}) {
        SCOPED_TRACE(engine);
        m.menus.RecordMode = engine;
        const size_t boxes = w.desktop.boxes.size();
        audio::InsideOf(m.audio).RecordCommand_Click();
        if (w.desktop.boxes.size() != boxes) {
            // No capture device after all: the notice and idle buttons, nothing more to hear.
            EXPECT_TRUE(m.sentenceRecord.RecordCommand.Visible());
            EXPECT_FALSE(m.sentenceRecord.RecordStopCommand.Visible());
            GTEST_SKIP() << "no capture device: " << w.desktop.boxes.back().prompt;
        }
        ASSERT_TRUE(m.sentenceRecord.RecordStopCommand.Visible());
        w.RunUntil([] { return false; }, 700);
        audio::InsideOf(m.audio).RecordStopCommand_Click();
        const fs::path saved = folder.Path() / ("capture" + std::to_string(engine) + ".wav");
        if (engine == 1) {
            m.audio.MMControl1->FileName = saved.string();
            ASSERT_TRUE(m.audio.MMControl1->Command("save")) << m.audio.MMControl1->ErrorMessage();
        } else {
            ASSERT_TRUE(m.audio.audioRecorder.modWave.SaveCapture(saved.string()));
        }
        const auto wav = platform::ReadWavFile(saved);
        ASSERT_TRUE(wav);
        EXPECT_EQ(wav->format.samplesPerSecond, kRate);
        const Heard heard = Analyse(*wav);
        EXPECT_GT(heard.rms, 1000) << "silence";
        EXPECT_NEAR(heard.frequency, kTone, kTone * 0.15);

        audio::InsideOf(m.audio).UserVoiceCommand_Click();
        const bool playing = w.RunUntil(
            [&] {
                if (engine == 1) return m.audio.MMControl1->Mode() == platform::MultimediaMode::Playing;
                auto reply = m.services.commandStrings->Send("status capture mode");
                return reply.text == "playing";
            },
            5000);
        EXPECT_TRUE(playing);
    }
}

}  // namespace real_recording_test
}  // namespace audio::real_engine
