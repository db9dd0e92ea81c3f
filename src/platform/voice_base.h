#pragma once
// The choices every voice keeps alike: which voice, how fast, how loud, each checked
// against its range before it is taken.
#include "platform/voice.h"

namespace platform {

class VoiceBase : public Voice {
public:
    bool SelectVoice(int index) override {
        if (index < 0 || index >= static_cast<int>(VoiceDescriptions().size())) return false;
        selected_ = index;
        return true;
    }
    int SelectedVoice() const override { return selected_; }
    bool SetRate(int rate) override {
        if (rate < -10 || rate > 10) return false;
        rate_ = rate;
        return true;
    }
    int Rate() const override { return rate_; }
    bool SetVolume(int volume) override {
        if (volume < 0 || volume > 100) return false;
        volume_ = volume;
        return true;
    }
    int Volume() const override { return volume_; }

protected:
    explicit VoiceBase(int selected) : selected_(selected) {}

    int selected_;
    int rate_ = 0;
    int volume_ = 100;
};

}  // namespace platform
