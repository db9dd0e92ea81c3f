#pragma once
// The current sentence's Chinese as sentence study's Chinese line shows it, for the panels,
// voices and editors that only read it without reaching the line's group
// (reading/sentence_chinese_controls.h).
#include <string>

namespace app {
class MainControls;
}

namespace reading {

const std::string& SentenceChinese(const app::MainControls& m);

}  // namespace reading
