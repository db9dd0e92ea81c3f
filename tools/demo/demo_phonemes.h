#pragma once
// The demo's phonetic chart: for each recording name of the chart, the symbol drawn in its
// cells and the phoneme espeak-ng speaks for it.
#include <array>
#include <string_view>

struct DemoPhoneme {
    std::string_view sound;   // the recording's name
    std::string_view symbol;  // as printed on the chart
    std::string_view espeak;  // espeak-ng's phoneme mnemonic
};

inline constexpr std::array<DemoPhoneme, 47> kDemoPhonemes = {{
    {"p", "p", "p"},          {"t", "t", "t"},          {"k", "k", "k"},          {"f", "f", "f"},
    {"si", "θ", "T"},         {"s", "s", "s"},          {"ss", "ʃ", "S"},         {"h", "h", "h"},
    {"tss", "tʃ", "tS"},      {"ts", "ts", "ts"},       {"tr", "tr", "tr"},       {"b", "b", "b"},
    {"d", "d", "d"},          {"g", "g", "g"},          {"v", "v", "v"},          {"qq", "ð", "D"},
    {"z", "z", "z"},          {"n3", "ʒ", "Z"},         {"r", "r", "r"},          {"d3", "dʒ", "dZ"},
    {"dz", "dz", "dz"},       {"dr", "dr", "dr"},       {"j", "j", "j"},          {"w", "w", "w"},
    {"m", "m", "m"},          {"n", "n", "n"},          {"ng", "ŋ", "N"},         {"l", "l", "l"},
    {"i-sound2", "iː", "i:"}, {"er-sound", "ɜː", "3:"}, {"a-sound2", "ɑː", "A:"}, {"o-sound2", "ɔː", "O:"},
    {"u-sound2", "uː", "u:"}, {"i-sound", "ɪ", "I"},    {"e-sound", "e", "e"},    {"an-sound", "æ", "a"},
    {"^-sound", "ʌ", "V"},    {"o-sound", "ɒ", "0"},    {"u-sound", "ʊ", "U"},    {"ei", "eɪ", "eI"},
    {"ai", "aɪ", "aI"},       {"oi", "ɔɪ", "OI"},       {"eu", "əʊ", "oU"},       {"ao", "aʊ", "aU"},
    {"ir", "ɪə", "i@"},       {"er", "eə", "e@"},       {"uer", "ʊə", "U@"},
}};
