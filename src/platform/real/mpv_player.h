#pragma once
// The media player on libmpv. All calls come from the program's thread; the engine's events
// are read there too, at each call and at a short tick while playing.
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/media_player_base.h"
#include "platform/real/mpv_core.h"

namespace platform::real {

class MpvPlayer final : public MediaPlayerBase {
public:
    // nullptr, with `error` set, when the engine cannot be set up.
    static std::unique_ptr<MpvPlayer> Create(const base::Clock& clock, Scheduler schedule, const MpvOptions& options,
                                             std::string* error = nullptr);
    ~MpvPlayer() override;

    bool SetUrl(const std::string& url) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    double CurrentPosition() const override;
    void SetCurrentPosition(double seconds) override;
    // While its open is held back the length is not known yet: no end is reached.
    double Duration() const override { return heldOpen_ ? kUnknownLength : duration_; }
    void SetRate(double rate) override;
    void SetVolume(int volume) override;
    void SetAutoStart(bool on) override { autoStart_ = on; }
    PlayState GetPlayState() const override;
    void SetFullScreen(bool on) override;
    void SetVideoWindow(std::int64_t windowId) override;
    void SetEndMark(std::optional<double> seconds) override;

    // The engine's own report of where it stands, without what CurrentPosition makes of it:
    // for measuring where playback really stopped.
    double EnginePosition() const { return core_->GetDouble("time-pos", 0); }
    // Whether a file taken on while opens are held back waits to be opened.
    bool OpenPending() const { return heldOpen_.has_value(); }

private:
    static constexpr double kUnknownLength = 1e12;
    MpvPlayer(const base::Clock& clock, Scheduler schedule, std::unique_ptr<MpvCore> core, std::string library);
    bool HoldOpenBack(const std::string& url);
    void OpenHeldBackWhenReady();
    void OpenHeldBack();
    bool LoadInEngine(const std::string& url);  // waits until the engine has opened it
    void Pump() const;                          // reads the engine's pending events
    void Handle(const mpv_event& event) const;
    void ArmTick();
    bool AwaitingSeek() const { return seek_ && !seek_->arrived; }
    bool SeekEngine(double seconds);  // keeps the end mark
    void ReadSeekIndexAhead();
    void ClearEndMark();
    void EngineEnded() const;  // the engine has played all it was to play
    void ReachEnd() const;
    void FinishAtMark() const;
    void StopAtMark(double at) const;
    double HeardPosition() const;  // while holding: where the sound is
    void NoteHeard(double enginePosition) const;
    void ForgetHeard() const;

    std::unique_ptr<MpvCore> core_;
    std::string library_;
    double duration_ = 0;
    // A file taken on while engine opens are held back: the place and the play asked for
    // meanwhile, given to the engine once it has opened the file.
    struct HeldOpen {
        double position = 0;
    };
    std::optional<HeldOpen> heldOpen_;
    // The place last sought is reported until playback moves from it: the engine settles a
    // few samples short of it, and the program compares the position with what it asked.
    struct Seek {
        double requested = 0;
        bool arrived = false;  // the engine has answered from near the place
        std::chrono::steady_clock::time_point since;
    };
    mutable std::optional<Seek> seek_;
    mutable bool atEnd_ = false;
    // Where the player stands while the engine rests at the end of a mark it reached (at the
    // mark, or short of it when paused just before); a seek must move it before it plays on.
    mutable std::optional<double> standsAt_;
    // What has been heard so far in this play: the engine's position moves in steps as its
    // sound output takes blocks, so each step seen shows the sound had got there by then.
    // Kept as the largest position minus rate times the time it was seen (seconds).
    mutable std::optional<double> heardLead_;
    mutable double lastReport_ = std::nan("");
    // The engine has handed its sound device the last sample before the mark, which the
    // device is still playing: the play goes on until `until` (steady seconds).
    struct Hold {
        double mark = 0, until = 0, lead = 0, rate = 1;
    };
    mutable std::optional<Hold> hold_;
    bool tickArmed_ = false;
    std::int64_t videoWindow_ = 0;
};

}  // namespace platform::real
