#pragma once
// Failure messages show a time of the recording as its value and unit ("6500 ms", "6.5 s").
#include <ostream>

#include "audio/media_time.h"

namespace audio {

inline void PrintTo(const MediaTime& t, std::ostream* os) {
    *os << t.value << (t.unit == PlayEngine::Backup ? " ms" : " s");
}

}  // namespace audio
