#pragma once
// The default playback engine: one media file, times in seconds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Numbers as the program compares them: 1 stopped, 2 paused, 3 playing.
enum class PlayState : int { Undefined = 0, Stopped = 1, Paused = 2, Playing = 3 };

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    // Opens the file (an empty text closes it). With auto start on it starts playing.
    // Returns false when the file cannot be opened; the player is then closed.
    virtual bool SetUrl(const std::string& url) = 0;
    virtual const std::string& Url() const = 0;

    virtual void Play() = 0;   // from the current position
    virtual void Pause() = 0;  // keeps the position
    virtual void Stop() = 0;   // back to the start

    // Seconds from the start of the media; setting it seeks without starting.
    virtual double CurrentPosition() const = 0;
    virtual void SetCurrentPosition(double seconds) = 0;
    virtual double Duration() const = 0;  // 0 while nothing is open

    virtual void SetRate(double rate) = 0;  // 1.0 normal, 0.5 slow (pitch kept)
    virtual double Rate() const = 0;
    virtual void SetVolume(int volume) = 0;  // 0 to 100, clamped
    virtual int Volume() const = 0;
    virtual void SetAutoStart(bool on) = 0;  // on when made
    virtual bool AutoStart() const = 0;

    virtual PlayState GetPlayState() const = 0;

    // The end mark of the current play: the player pauses by itself once its position
    // reaches it, the engine stopping there on its own instead of at a watcher's next look.
    // CurrentPosition then reports the mark, and state and event are those of a pause. A play
    // at or past its mark stops at once where it stands; a mark at or past the end of the
    // media is never reached. nullopt clears it, and so do a seek, Stop and a new URL.
    virtual void SetEndMark(std::optional<double> seconds) = 0;
    virtual std::optional<double> EndMark() const = 0;
    // True from the pause at the mark until the next play, seek, Stop, URL or mark.
    virtual bool EndMarkReached() const = 0;

    // The player's own full-screen mode; the program only reads it and switches it off.
    virtual void SetFullScreen(bool on) = 0;
    virtual bool FullScreen() const = 0;

    // Native window the video is drawn into (0: no video output). The mouse over the video
    // belongs to that window's owner: the player raises no mouse events.
    virtual void SetVideoWindow(std::int64_t windowId) = 0;

    // Events, raised on the program's thread. PlayStateChange carries the new state;
    // at the end of the media the player stops (one change to Stopped), its position
    // staying at the end.
    std::function<void(PlayState newState)> PlayStateChange;
    // Raised when a file that SetUrl took on before it could be opened (the program holds
    // file opens back while it starts) could not be opened after all; the player is then closed.
    std::function<void(const std::string& url)> LateOpenFailed;
};

}  // namespace platform
