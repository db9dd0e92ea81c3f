/*
 * Takes the current sentence's Chinese from the caption of the label that shows it.
 */
#include "reading/sentence_chinese_text.h"

#include "app/main_controls.h"
#include "reading/sentence_chinese_controls.h"

namespace reading {

const std::string& SentenceChinese(const app::MainControls& m) { return m.sentenceChinese.SenChineseLabel.Caption(); }

}  // namespace reading
