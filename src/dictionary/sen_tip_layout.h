#pragma once
// The sentence tip's layout: the sentence's tokens in lines within a room, the Chinese line
// under them (wrapped when it is wider than what is left of the room), the tip's size.
#include <string_view>
#include <vector>

namespace dictionary {

// A token that may start a new line of the tip: its last character, in lower case, is a
// letter from "a" to "z" (so "I" and "TV" count, "." and "书" do not).
bool IsTipWord(std::string_view caption);

struct SenTipToken {
    double width = 0, height = 0;
    bool word = false;
};

struct SenTipInput {
    double ratio = 1;       // the DPI factor
    double firstLeft = 0;   // where the first token starts: the template's right edge
    double top = 0;         // the template's top: the first line
    double lineHeight = 0;  // the template's height
    double room = 0;        // the room W the words are laid out in
    std::vector<SenTipToken> tokens;
    double chineseWidth = 0, chineseHeight = 0;  // the Chinese line on one line
};

struct SenTipPlace {
    double left = 0, top = 0;
};

struct SenTipLayout {
    std::vector<SenTipPlace> tokens;  // one per token
    double width = 0, height = 0;     // the tip
    double chineseLeft = 0, chineseTop = 0, chineseWidth = 0, chineseHeight = 0;
    bool chineseWraps = false;  // its width then is the room left, its height whole lines
};

// Without tokens the tip holds the Chinese line alone, on the first line, as wide as that
// line's right edge. The Chinese wraps only into a room of at least one twip; a smaller
// room leaves it on one line. The tip is never narrower than 0.
SenTipLayout LayOutSenTip(const SenTipInput& in);

}  // namespace dictionary
