#pragma once
// A generated dictionary text of n entries of random lower-case headwords, every tenth a
// two-word phrase, each with a phonetic and a numbered meaning; the same text every run.
#include <random>
#include <string>
#include <vector>

namespace bench {

inline std::string RandomWord(std::mt19937& rng) {
    std::string w;
    const int length = 3 + static_cast<int>(rng() % 8);
    for (int i = 0; i < length; ++i) w += static_cast<char>('a' + rng() % 26);
    return w;
}

// `heads` receives the headwords in order; `rng` goes on from where the text left it.
inline std::string GeneratedDictionary(int entries, std::mt19937& rng, std::vector<std::string>& heads) {
    std::string text = "$";
    for (int i = 0; i < entries; ++i) {
        std::string head = RandomWord(rng);
        if (i % 10 == 0) head += " " + RandomWord(rng);  // some phrases
        heads.push_back(head);
        text += head + "[" + head.substr(0, 3) + "]n. 释义" + std::to_string(i) + "$";
    }
    return text;
}

}  // namespace bench
