#pragma once
// The lesson text the benchmarks load: n sentences of 20 full-text word labels each (with
// its closing label), "Could you tell me the way to station n?" and its Chinese. With
// marks, every 7th sentence has a note, every 3rd is passed and every 10th is a key sentence.
#include <string>

namespace bench {

inline std::string LessonOf(int sentences, bool marks) {
    std::string text = "*";
    for (int i = 1; i <= sentences; ++i) {
        const std::string n = std::to_string(i);
        text += "^Could$could$$$$$^ ^you$you$$$$$^ ^tell$tell$◆$$$$^ ^me$me$$$$$^ ^the$the$$$$$^ "
                "^way$way$$$$$^ ^to$to$$$$$^ ^station$station$$$$$^ ^" + n + "$" + n +
                "$$$$$^?^#你能告诉我去车站的路吗？#" + n + ".25#" + n + ".75#";
        if (marks) {
            text += std::string(i % 7 ? "" : "note") + "#" + (i % 3 ? "" : "1") + "#" + (i % 10 ? "" : "@#") + "*";
        } else {
            text += "#####*";
        }
    }
    return text;
}

}  // namespace bench
