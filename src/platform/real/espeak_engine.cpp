#include "platform/real/espeak_engine.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>

namespace platform::real {

namespace {

int Collect(short* wav, int count, espeak_EVENT* events) {
    if (wav && count > 0 && events) {
        auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
        if (out) out->insert(out->end(), wav, wav + count);
    }
    return 0;  // go on
}

// The voice's rate scale: each step of ten triples or thirds the speed, around espeak's normal.
int WordsPerMinute(int rate) {
    const double wpm = espeakRATE_NORMAL * std::pow(3.0, std::clamp(rate, -10, 10) / 10.0);
    return std::clamp(static_cast<int>(std::lround(wpm)), espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
}

}  // namespace

EspeakEngine& EspeakEngine::Instance() {
    static EspeakEngine engine;
    return engine;
}

EspeakEngine::EspeakEngine() {
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) return;
    espeak_SetSynthCallback(Collect);
    const SpeechVoiceInfo wanted[] = {{"English (eSpeak NG)", "en"},
                                      {"Chinese Mandarin (eSpeak NG)", "cmn"}};
    for (const auto& v : wanted)
        if (espeak_SetVoiceByName(v.name.c_str()) == EE_OK) voices_.push_back(v);
    sampleRate_ = rate;
}

std::vector<std::int16_t> EspeakEngine::Synthesize(std::string_view text, const std::string& voiceName, int rate,
                                                   int volume) {
    std::vector<std::int16_t> samples;
    if (!Ok() || text.empty()) return samples;
    std::lock_guard<std::mutex> lock(mutex_);
    if (espeak_SetVoiceByName(voiceName.c_str()) != EE_OK) return samples;
    espeak_SetParameter(espeakRATE, WordsPerMinute(rate), 0);
    espeak_SetParameter(espeakVOLUME, std::clamp(volume, 0, 100), 0);
    const std::string copy(text);  // espeak-ng wants a terminated string
    // Only espeakCHARS_UTF8: no SSML and no [[phoneme]] input, so the text is read as text.
    const espeak_ERROR result = espeak_Synth(copy.c_str(), copy.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                             nullptr, &samples);
    if (result != EE_OK) samples.clear();
    espeak_Synchronize();
    return samples;
}

}  // namespace platform::real
