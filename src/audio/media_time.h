#pragma once
// A time in the lesson recording together with the unit it was set in. The default engine
// counts seconds, the backup engine milliseconds; a time keeps the unit of the engine it
// was set for, so that whoever reads it later (under the other engine, after a switch)
// converts it instead of guessing its unit from the engine in force.

namespace audio {

// The engines by their settings value: 1 the backup multimedia control (milliseconds),
// 2 the default media player (seconds).
enum class PlayEngine { Backup = 1, Default = 2 };

struct MediaTime {
    double value = 0;
    PlayEngine unit = PlayEngine::Default;

    // A time given in seconds (a record's field, a typed time) in the unit of `engine`.
    static MediaTime FromSeconds(double seconds, PlayEngine engine) {
        return {engine == PlayEngine::Backup ? seconds * 1000 : seconds, engine};
    }
    double Seconds() const { return unit == PlayEngine::Backup ? value / 1000 : value; }
    double Milliseconds() const { return unit == PlayEngine::Backup ? value : value * 1000; }
    // The same time in the unit of `engine`.
    MediaTime In(PlayEngine engine) const { return engine == unit ? *this : FromSeconds(Seconds(), engine); }

    bool operator==(const MediaTime&) const = default;
};

// How long from `earlier` to `later`, in the unit of `later`.
inline MediaTime operator-(MediaTime later, MediaTime earlier) {
    return {later.value - earlier.In(later.unit).value, later.unit};
}

// Whether a player position has passed `end`. A comparison that cannot be made (a time that
// is no number) counts as passed, so such a sentence ends at once.
inline bool HasPassed(MediaTime position, MediaTime end) { return !(position.value <= end.In(position.unit).value); }

}  // namespace audio
