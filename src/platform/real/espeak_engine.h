#pragma once
// espeak-ng keeps one global state per process; this guards it and turns text into samples.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::real {

struct SpeechVoiceInfo {
    std::string description;  // shown to the learner
    std::string name;         // what espeak-ng selects it by
};

class EspeakEngine {
public:
    // The process's engine; Ok() is false when espeak-ng or its data is missing.
    static EspeakEngine& Instance();

    bool Ok() const { return sampleRate_ > 0; }
    int SampleRate() const { return sampleRate_; }
    // English first, then Mandarin Chinese; only those installed.
    const std::vector<SpeechVoiceInfo>& Voices() const { return voices_; }

    // Mono 16-bit samples of `text`, spoken as plain text (no markup, no phoneme codes).
    // `rate` -10..10, `volume` 0..100. Empty when synthesis failed.
    std::vector<std::int16_t> Synthesize(std::string_view text, const std::string& voiceName, int rate, int volume);

private:
    EspeakEngine();

    std::mutex mutex_;
    int sampleRate_ = 0;
    std::vector<SpeechVoiceInfo> voices_;
};

}  // namespace platform::real
