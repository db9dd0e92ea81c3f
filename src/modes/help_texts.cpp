/*
 * Supplies the key and mouse help of the exercises and joins it into the text of one help box.
 * Each exercise has a constant list in display order; HelpLines picks the list and HelpBoxText
 * puts line breaks between its entries. The lists are static, so the spans given out stay valid
 * for the whole run.
 */
#include "modes/help_texts.h"

#include <array>

#include "base/text.h"

namespace modes {
namespace {

// "F9： 朗读句子" has a blank after its full-width colon; no other line has one.
constexpr std::array<std::string_view, 15> kWordDictationPractice = {
    "F6：单词词义、字母、读音等顺序提示（连续按下）",
    "F7或方向键左：向前删除单词",
    "F8或方向键右：向后填写单词",
    "F9： 朗读句子",
    "F10：英文句子提示",
    "F11：中文句子提示",
    "F12：重做当前句子",
    "PageUp或方向键上：上一句",
    "PageDown或方向键下：下一句",
    "Ctrl+F9：常速朗读-慢速朗读切换",
    "鼠标点击光标处的单词：自动拼写该单词，拼写后继续点击可进入下一词；右键点击弹出提示菜单，点击相应选项可以提示。",
    "鼠标点击句中拼写后的单词：查词并朗读",
    "鼠标按住“删除”按钮：快速删除单词/重置当前句子",
    "鼠标按住“填写”按钮：快速填写单词/显示整条句子",
    "鼠标按住“提示”按钮：提示整条句子",
};

// F7 and F8 are left out because stepping back and forward in word dictation works in practice
// only.
constexpr std::array<std::string_view, 11> kWordDictationTest = {
    "F6：单词词义、字母、读音等顺序提示（连续按下）",
    "F9： 朗读句子",
    "F10：英文句子提示",
    "F11：中文句子提示",
    "F12：重做当前句子",
    "PageUp或方向键上：上一句",
    "PageDown或方向键下：下一句",
    "Ctrl+F9：常速朗读-慢速朗读切换",
    "鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。",
    "鼠标点击句中拼写后的单词：查词并朗读",
    "鼠标按住“提示”按钮：提示整条句子",
};

constexpr std::array<std::string_view, 9> kWordFillIn = {
    "F7或方向键左：删除当前单词",
    "F8或方向键右：填写当前单词",
    "F9： 朗读句子",
    "F11：中文句子提示",
    "PageUp或方向键上：上一词",
    "PageDown或方向键下：下一词",
    "鼠标点击句中单词：指定填空词",
    "鼠标点击填空词：填写当前单词，填写后进入下一词；右键点击弹出提示菜单，点击相应选项可提示",
    "鼠标点击单词提示文本：查词并朗读",
};

// The size has to follow the number of lines: one too small does not compile, and one too large
// adds empty lines at the end of the box.
constexpr std::array<std::string_view, 14> kReverseDictation = {
    "鼠标点击隐藏的英文单词：指定需要拼写的单词，右键点击可提示",
    "F6：单词词义、字母、读音等顺序提示（连续按下）",
    "F7或方向键左：前移需要拼写的单词",
    "F8或方向键右：后移需要拼写的单词",
    "F9： 朗读句子",
    "F10：英文句子提示",
    "F11：中文句子提示",
    "F12：重做当前句子",
    "PageUp或方向键上：上一句",
    "PageDown或方向键下：下一句",
    "Ctrl+F9：常速朗读-慢速朗读切换",
    "鼠标按住“提示”按钮：提示整条句子",
    "鼠标点击句中拼写后的单词：查词并朗读",
    "鼠标点击拼写框：自动拼写当前单词，右键点击可提示",
};

constexpr std::array<std::string_view, 13> kFreeSpelling = {
    "回车键：检查句子",
    "F7：向前删除句子",
    "F8：向后填写句子",
    "F9： 朗读句子",
    "F10：英文句子提示",
    "F11：中文句子提示",
    "F12：重做当前句子",
    "PageUp或方向键上：上一句",
    "PageDown或方向键下：下一句",
    "Ctrl+F9：常速朗读-慢速朗读切换",
    "鼠标点击隐藏状态的英文：显示英文句子",
    "鼠标点击隐藏状态的中文：显示中文句子",
    "鼠标右键点击显示的英文句子：查词并朗读",
};

}  // namespace

std::span<const std::string_view> HelpLines(HelpText text) {
    switch (text) {
        case HelpText::WordDictationPractice: return kWordDictationPractice;
        case HelpText::WordDictationTest: return kWordDictationTest;
        case HelpText::WordFillIn: return kWordFillIn;
        case HelpText::ReverseDictation: return kReverseDictation;
        case HelpText::FreeSpelling: return kFreeSpelling;
    }
    // Reached for a value outside the enumeration; the box text is then empty.
    return {};
}

std::string HelpBoxText(HelpText text) {
    std::string joined;
    for (std::string_view line : HelpLines(text)) {
        // The break goes before every line but the first, so 11 lines get 10 breaks and none
        // trails at the end.
        if (!joined.empty()) joined += base::kCrLf;
        joined += line;
    }
    return joined;
}

}  // namespace modes
