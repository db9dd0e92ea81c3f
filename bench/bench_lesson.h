#pragma once
// The lesson text the benchmarks load: n sentences of 20 full-text word labels each (with
// its closing label), "Could you tell me the way to station n?" and its Chinese. With
// marks, every 7th sentence has a note, every 3rd is passed and every 10th is a key sentence.
// "tell" is a key word in every sentence, or, with keyWords given, in that many sentences
// spread evenly over the lesson.
#include <string>

namespace bench {

inline std::string LessonOf(int sentences, bool marks, int keyWords = -1) {
    std::string text = "*";
    for (int i = 1; i <= sentences; ++i) {
        const std::string n = std::to_string(i);
        const bool key = keyWords < 0 || (i * keyWords) / sentences != ((i - 1) * keyWords) / sentences;
        text += std::string("^Could$could$$$$$^ ^you$you$$$$$^ ^tell$tell$") + (key ? "◆" : "") +
                "$$$$^ ^me$me$$$$$^ ^the$the$$$$$^ "
                "^way$way$$$$$^ ^to$to$$$$$^ ^station$station$$$$$^ ^" +
                n + "$" + n + "$$$$$^?^#你能告诉我去车站的路吗？#" + n + ".25#" + n + ".75#";
        if (marks) {
            text += std::string(i % 7 ? "" : "note") + "#" + (i % 3 ? "" : "1") + "#" + (i % 10 ? "" : "@#") + "*";
        } else {
            text += "#####*";
        }
    }
    return text;
}

// n sentences of `tokens` tokens: "word1 word3 ... word59." with the headword "word" for
// every word, each sentence half a second long.
inline std::string LongSentenceLessonOf(int sentences, int tokens) {
    std::string text = "*";
    for (int i = 1; i <= sentences; ++i) {
        std::string english = "^";
        for (int t = 1; t < tokens; ++t) english += t % 2 ? "word" + std::to_string(t) + "$word$$$$$^" : " ^";
        english += ".^";
        text += english + "#第" + std::to_string(i) + "句。#" + std::to_string(i) + ".25#" + std::to_string(i) +
                ".75#####*";
    }
    return text;
}

}  // namespace bench
