#pragma once
// The audio subsystem's procedures, run against the main window's state.
namespace app {
class MainForm;
}

namespace audio {

class Audio {
public:
    explicit Audio(app::MainForm& form) : m(form) {}
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    void WordSoundStop() {}  // PENDING: stops the word player

private:
    app::MainForm& m;
};

}  // namespace audio
