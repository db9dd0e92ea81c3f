#pragma once
// A text-to-speech voice. Speech runs by itself; the program polls RunningState.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class VoiceRunningState : int { Done = 1, Speaking = 2 };

class Voice {
public:
    virtual ~Voice() = default;

    // Descriptions of the installed voices, in a fixed order.
    virtual std::vector<std::string> VoiceDescriptions() const = 0;
    // Chooses the voice at that position of the list; false (and no change) outside it.
    virtual bool SelectVoice(int index) = 0;
    virtual int SelectedVoice() const = 0;

    // Queues the text and returns at once. The text is spoken as plain text, never as markup.
    virtual bool Speak(std::string_view text) = 0;
    virtual void Pause() = 0;  // a paused voice still counts as speaking
    virtual void Resume() = 0;

    virtual bool SetRate(int rate) = 0;  // -10 to 10; false (and no change) outside
    virtual int Rate() const = 0;
    virtual bool SetVolume(int volume) = 0;  // 0 to 100; false (and no change) outside
    virtual int Volume() const = 0;

    virtual VoiceRunningState RunningState() const = 0;
};

}  // namespace platform
