#pragma once
// A voice that speaks nothing: it logs each text and stays "speaking" for a time the test
// sets, measured on the clock (queued texts follow each other; a pause stops the time; an
// empty text takes none).
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "platform/voice_base.h"

namespace platform::headless {

// Shared by the headless voices of one set.
struct VoiceScript {
    std::vector<std::string> descriptions{"English voice (headless)", "Chinese voice (headless)"};
    std::int64_t msPerText = 1000;  // speaking time of each non-empty text: msPerText + msPerCharacter x bytes
    std::int64_t msPerCharacter = 0;
    bool unavailable = false;  // no speech engine: voices cannot be made
    struct Spoken {
        int voice;  // selected voice index
        int rate;
        std::string text;
    };
    std::vector<Spoken> spoken;  // every text handed to Speak, by every voice
};

class HeadlessVoice final : public VoiceBase {
public:
    HeadlessVoice(std::shared_ptr<VoiceScript> script, const base::Clock& clock, int defaultVoice);

    std::vector<std::string> VoiceDescriptions() const override { return script_->descriptions; }
    bool Speak(std::string_view text) override;
    void Pause() override;
    void Resume() override;
    VoiceRunningState RunningState() const override;
    bool Paused() const { return paused_; }

private:
    std::int64_t RemainingMs() const;

    std::shared_ptr<VoiceScript> script_;
    const base::Clock& clock_;
    std::int64_t endMs_ = 0;  // when the queued speech ends (while not paused)
    std::int64_t pausedRemaining_ = 0;
    bool paused_ = false;
};

}  // namespace platform::headless
