#pragma once
// The window a multimedia control draws video into, named by its picture box. The front
// end maps the id back to the picture box's native window.
#include <cstdint>

#include "ui/control.h"

namespace audio {

inline std::int64_t VideoWindowOf(const ui::Control& picture) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&picture));
}

}  // namespace audio
