#pragma once
// A media player over fake files: a test gives each address a length, and the position
// moves with the clock at the player's rate. Every request is logged for the test to read.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/clock.h"
#include "platform/media_player_base.h"

namespace platform::headless {

class HeadlessMediaPlayer;

// The fake media files, shared by all headless players of one set.
class FakeMediaFiles {
public:
    void SetLength(const std::string& url, double seconds) { lengths_[url] = seconds; }
    void Remove(const std::string& url) { lengths_.erase(url); }
    // Length of the file, or nothing when there is no such file. An address without a
    // length of its own that names a WAV file on disk plays for that file's true length.
    std::optional<double> Find(const std::string& url) const;
    // When set, players cannot be made at all (an engine that is not installed).
    bool playersUnavailable = false;
    // The players alive now, oldest first.
    const std::vector<HeadlessMediaPlayer*>& Players() const { return players_; }

private:
    friend class HeadlessMediaPlayer;
    std::map<std::string, double> lengths_;
    std::vector<HeadlessMediaPlayer*> players_;
};

class HeadlessMediaPlayer final : public MediaPlayerBase {
public:
    HeadlessMediaPlayer(std::shared_ptr<FakeMediaFiles> files, const base::Clock& clock, Scheduler schedule);
    ~HeadlessMediaPlayer() override;

    bool SetUrl(const std::string& url) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    double CurrentPosition() const override;
    void SetCurrentPosition(double seconds) override;
    double Duration() const override { return length_; }
    void SetRate(double rate) override;
    void SetVolume(int volume) override;
    void SetAutoStart(bool on) override;
    PlayState GetPlayState() const override { return state_; }
    void SetEndMark(std::optional<double> seconds) override;
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    void SetVideoWindow(std::int64_t windowId) override { videoWindow_ = windowId; }
    std::int64_t VideoWindow() const { return videoWindow_; }

    // What was asked, in order: "url=...", "play", "pause", "stop", "position=1.5",
    // "rate=0.5", "volume=70", "autostart=0", "endmark=2.5", "endmark=none".
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    void Anchor();  // folds the time played so far into the position
    void ArmEnd();  // schedules the pause at the mark or the stop at the end of the media
    void ClearEndMark();
    void Log(std::string call);

    std::shared_ptr<FakeMediaFiles> files_;
    double length_ = 0;
    double anchorPosition_ = 0;
    std::int64_t anchorMs_ = 0;
    std::int64_t videoWindow_ = 0;
    std::uint64_t generation_ = 0;
    bool finished_ = false;  // played to the end; the next play starts over
    std::vector<std::string> calls_;
};

}  // namespace platform::headless
