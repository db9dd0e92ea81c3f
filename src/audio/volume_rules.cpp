/*
 * Picks a sentence volume from the course title and lesson number, and turns a stored volume into
 * a whole number a player accepts.
 */
#include "audio/volume_rules.h"

#include <array>
#include <cmath>

namespace audio {

namespace {
bool IsOneOf(std::string_view title, std::initializer_list<std::string_view> titles) {
    for (std::string_view t : titles)
        if (title == t) return true;
    return false;
}
}  // namespace

int AutoSentenceVolume(std::string_view title, double lessonIndex) {
    if (IsOneOf(title, {"英语口语8000句", "英语900句视频版", "走遍美国"})) return 50;
    if (IsOneOf(title, {"英语900句经典版", "办公室实用英语口语", "出国实用英语会话", "纵横美国"}) ||
        title.ends_with("册视频版"))
        return 70;
    // Even lessons below 73 are lowered: 72 gives 30, while 71 and 74 fall through to 100.
    if (title == "365天口语大全" && lessonIndex < 73 && std::fmod(lessonIndex, 2.0) == 0) return 30;
    return 100;
}

int VolumeFromSetting(double value) {
    if (!std::isfinite(value)) return 0;
    // Halves go to the even neighbour, so 2.5 becomes 2. Clamping before the cast keeps huge
    // values from overflowing int.
    const double v = std::nearbyint(value);
    if (v < 0) return 0;
    if (v > 100) return 100;
    return static_cast<int>(v);
}

}  // namespace audio
