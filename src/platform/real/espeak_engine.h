#pragma once
// espeak-ng keeps one global state per process; this guards it and turns text into samples.
// Its library is opened when the first voice is made (run_time_library.h).
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::real {

// The speech engine's library as the system names it.
inline constexpr const char* kEspeakLibraryFile = "libespeak-ng.so.1";

struct EspeakApi;

struct SpeechVoiceInfo {
    std::string description;  // shown to the learner
    std::string name;         // what espeak-ng selects it by
};

class EspeakEngine {
public:
    // The process's engine on `library`; Ok() is false when espeak-ng or its data is missing.
    static EspeakEngine& Instance(const std::string& library = kEspeakLibraryFile);

    bool Ok() const { return sampleRate_ > 0; }
    int SampleRate() const { return sampleRate_; }
    // English first, then Mandarin Chinese; only those installed.
    const std::vector<SpeechVoiceInfo>& Voices() const { return voices_; }

    // Mono 16-bit samples of `text`, spoken as plain text (no markup, no phoneme codes).
    // `rate` -10..10, `volume` 0..100. Empty when synthesis failed.
    std::vector<std::int16_t> Synthesize(std::string_view text, const std::string& voiceName, int rate, int volume);

private:
    explicit EspeakEngine(const std::string& library);

    const EspeakApi* api_ = nullptr;
    std::mutex mutex_;
    int sampleRate_ = 0;
    std::vector<SpeechVoiceInfo> voices_;
};

}  // namespace platform::real
