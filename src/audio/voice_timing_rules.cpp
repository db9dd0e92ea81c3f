/*
 * Converts box text to numbers and back and puts new times into a "#"-separated record, working on
 * its arguments alone.
 */
#include "audio/voice_timing_rules.h"

#include "base/number.h"

namespace audio {

std::string ShiftedTime(std::string_view boxText, double seconds) {
    return base::NumText(base::Val(boxText) + seconds);
}

std::string NormalTime(std::string_view boxText) { return base::NumText(base::Val(boxText)); }

std::optional<std::string> WithSentenceTimes(std::string_view record, std::string_view start, std::string_view end) {
    size_t hash[4];
    size_t from = 0;
    for (size_t& h : hash) {
        h = record.find('#', from);
        if (h == std::string_view::npos) return std::nullopt;
        from = h + 1;
    }
    std::string out;
    out.reserve(record.size() + start.size() + end.size());
    // With times 3 and 4, "a#b#1#2#c" keeps "a#b#", gains "3#4" and goes on from its fourth "#",
    // giving "a#b#3#4#c".
    out.append(record.substr(0, hash[1] + 1));
    out.append(start);
    out.push_back('#');
    out.append(end);
    out.append(record.substr(hash[3]));
    return out;
}

}  // namespace audio
