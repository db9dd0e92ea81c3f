/*
 * Decides what a typed answer or copy amounts to and which sentence the result banner shows,
 * working on its arguments alone without touching a control. Text comparison is left to the
 * dictation rules, so fill-in and dictation judge a word alike. Banner texts come from a table
 * keyed by the way the word was completed, with the typing text as the fallback.
 */
#include "fillin/fill_in_rules.h"

#include "base/number.h"
#include "base/text.h"
#include "dictation/typing_rules.h"
#include "fillin/fill_source.h"

namespace fillin {

// Only lengths are compared, never the words: for "cat", the copy "dog." gives "dog", and the
// caller must still check it. "cat" itself gives nothing, as 3 - 1 is less than 3.
std::optional<std::string> CopyWithoutTerminator(std::string_view copy, std::string_view word) {
    if (copy.empty() || base::Len(copy) - 1 < base::Len(word) || !dictation::EndsWithTerminator(copy))
        return std::nullopt;
    return std::string(dictation::DropLastCharacter(copy));
}

AnswerCheck CheckAnswer(std::string_view typed, std::string_view sentenceForm, std::string_view headword) {
    AnswerCheck check;
    const int typedLength = base::Len(typed), formLength = base::Len(sentenceForm);
    check.solved = dictation::SameWord(typed, headword) || dictation::SameWord(typed, sentenceForm);
    // A text on the way to a dictionary form longer than the sentence's word is neither
    // wrong nor too long yet.
    const bool towardHeadword = dictation::BeginsWord(typed, headword);
    // The position is taken against the headword: "rum" for "ran", headword "run", departs at 3,
    // not at 2.
    if (!check.solved && typedLength >= formLength && !towardHeadword)
        check.firstWrong = dictation::FirstWrongPosition(typed, headword);
    // With form "ran" and headword "running", "runn" is left alone, while "runs" is to be cut to
    // 3.
    if (typedLength > formLength && !towardHeadword) check.cutTo = formLength;
    return check;
}

namespace {

struct Wording {
    int source;
    const char* next;                    // a next key word exists
    const char *lastFirst, *lastSecond;  // at the last key word, around the end action
};

constexpr Wording kWordings[] = {
    {FillByButton, "填写完成，请继续点击“填写”按钮进入下一词，或点击“删除”按钮重写。",
     "填写完成，当前单词为最后一词，继续点击“填写”按钮将", "，点击“删除”按钮可以重写。"},
    {FillByCueButton, "提示完成，请继续点击“提示”按钮进入下一词，或点击“删除”按钮重写。",
     "提示完成，当前单词为最后一词，继续点击“提示”按钮将", "，点击“删除”按钮可以重写。"},
    {FillByArrow, "填写完成，请继续按方向键右进入下一词，或按方向键左重写。",
     "填写完成，当前单词为最后一词，继续按方向键右将", "，按方向键左可以重写。"},
    {FillByF6, "提示完成，请继续按F6键进入下一词，或按F7键重写。", "提示完成，当前单词为最后一词，继续按F6键将",
     "，按F7键可以重写。"},
    {FillByWordClick, "填写完成，请继续点击当前单词进入下一词，或点击“删除”按钮重写。",
     "填写完成，当前单词为最后一词，继续点击当前单词将", "，点击“删除”按钮可以重写。"},
    {FillByF8, "填写完成，请继续按F8键进入下一词，或按F7键重写", "填写完成，当前单词为最后一词，继续按F8键将",
     "，按F7键可以重写"},
    {FillByF5, "填写完成，请继续按F5键进入下一词，或按F7键重写", "填写完成，当前单词为最后一词，继续按F5键将",
     "，按F7键可以重写"},
    {FillByF10, "提示完成，请继续按F10键进入下一词，或按F7键重写", "提示完成，当前单词为最后一词，继续按F10键将",
     "，按F7键可以重写"},
};
constexpr Wording kTyped = {FillByTyping, "拼写正确，请按空格键进入下一词，或按删除键重写。",
                            "拼写正确，当前单词为最后一词，按空格键将", "，按删除键可以重写。"};
constexpr std::string_view kNoKeyWords = "拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置重点词";

}  // namespace

std::string FillInBannerText(int fillSource, bool nextKeyWord, bool lessonHasKeyWords, std::string_view endAction) {
    if (!lessonHasKeyWords && !nextKeyWord) return std::string(kNoKeyWords);
    const Wording* w = &kTyped;
    // A source without a row, FillByTyping included, keeps the typing text.
    for (const Wording& candidate : kWordings)
        if (candidate.source == fillSource) w = &candidate;
    if (nextKeyWord) return w->next;
    return std::string(w->lastFirst) + std::string(endAction) + w->lastSecond;
}

// Halving each height separately can differ from halving the difference: 420 and 255 give 210 -
// 127 = 83, not 82.5. A taller inner label gives a negative offset.
double CentredOffset(double outer, double inner) {
    const long long o = base::RoundHalfEven(outer), i = base::RoundHalfEven(inner);
    return double(base::IntDiv(o, 2LL) - base::IntDiv(i, 2LL));
}

}  // namespace fillin
