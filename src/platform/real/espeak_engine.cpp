/*
 * Turns text into 16-bit samples through espeak-ng, bound at run time. Instance makes one engine
 * per library name and keeps it; the constructor starts the library and tries out the voices.
 * Synthesize holds the lock from choosing the voice to the last sample, because voice, rate and
 * volume are settings of the library and not of a call.
 */
#include "platform/real/espeak_engine.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/real/run_time_library.h"

namespace platform::real {

struct EspeakApi {
    decltype(&::espeak_Initialize) initialize;
    decltype(&::espeak_SetSynthCallback) set_synth_callback;
    decltype(&::espeak_SetVoiceByName) set_voice_by_name;
    decltype(&::espeak_SetParameter) set_parameter;
    decltype(&::espeak_Synth) synth;
    decltype(&::espeak_Synchronize) synchronize;

    static bool Bind(const LibraryEntries& library, EspeakApi& api) {
        return library.Find("espeak_Initialize", api.initialize) &&
               library.Find("espeak_SetSynthCallback", api.set_synth_callback) &&
               library.Find("espeak_SetVoiceByName", api.set_voice_by_name) &&
               library.Find("espeak_SetParameter", api.set_parameter) && library.Find("espeak_Synth", api.synth) &&
               library.Find("espeak_Synchronize", api.synchronize);
    }
};

namespace {

// Called by espeak-ng with each piece of sound. The events carry back the pointer given to synth,
// here the caller's vector; a call without sound adds nothing.
int Collect(short* wav, int count, espeak_EVENT* events) {
    if (wav && count > 0 && events) {
        auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
        if (out) out->insert(out->end(), wav, wav + count);
    }
    return 0;  // go on
}

// The voice's rate scale: each step of ten triples or thirds the speed, around espeak's normal.
int WordsPerMinute(int rate) {
    // With a normal rate of 175, step 5 gives about 303 words a minute; step 10 gives 525, which
    // the next line cuts to espeak's maximum of 450.
    const double wpm = espeakRATE_NORMAL * std::pow(3.0, std::clamp(rate, -10, 10) / 10.0);
    return std::clamp(static_cast<int>(std::lround(wpm)), espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
}

}  // namespace

EspeakEngine& EspeakEngine::Instance(const std::string& library) {
    static std::mutex madeMutex;
    static std::map<std::string, std::unique_ptr<EspeakEngine>> made;
    std::lock_guard<std::mutex> lock(madeMutex);
    std::unique_ptr<EspeakEngine>& engine = made[library];
    if (!engine) engine.reset(new EspeakEngine(library));
    return *engine;
}

EspeakEngine::EspeakEngine(const std::string& library) : api_(RunTimeLibrary<EspeakApi>::Open(library)) {
    if (!api_) return;
    const int rate = api_->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    // Leaves sampleRate_ at 0, which is how Ok() reports the failure.
    if (rate <= 0) return;
    api_->set_synth_callback(Collect);
    const SpeechVoiceInfo wanted[] = {{"English (eSpeak NG)", "en"}, {"Chinese Mandarin (eSpeak NG)", "cmn"}};
    // A voice is listed only if it can be selected now.
    for (const auto& v : wanted)
        if (api_->set_voice_by_name(v.name.c_str()) == EE_OK) voices_.push_back(v);
    sampleRate_ = rate;
}

std::vector<std::int16_t> EspeakEngine::Synthesize(std::string_view text, const std::string& voiceName, int rate,
                                                   int volume) {
    std::vector<std::int16_t> samples;
    if (!Ok() || text.empty()) return samples;
    std::lock_guard<std::mutex> lock(mutex_);
    if (api_->set_voice_by_name(voiceName.c_str()) != EE_OK) return samples;
    api_->set_parameter(espeakRATE, WordsPerMinute(rate), 0);
    api_->set_parameter(espeakVOLUME, std::clamp(volume, 0, 100), 0);
    const std::string copy(text);  // espeak-ng wants a terminated string
    // Only espeakCHARS_UTF8: no SSML and no [[phoneme]] input, so the text is read as text.
    const espeak_ERROR result =
        api_->synth(copy.c_str(), copy.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    if (result != EE_OK) samples.clear();
    api_->synchronize();
    return samples;
}

}  // namespace platform::real
