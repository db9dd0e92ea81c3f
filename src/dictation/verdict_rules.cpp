/*
 * Edits and tests the "#"-separated sentence records and puts together the Chinese texts shown
 * when a sentence ends. Nothing here touches the window or a file: callers pass in the record,
 * score or fill source and use the returned value. Banner texts come in two shapes, a fixed one
 * while a next sentence exists and one built around the end action on the last sentence.
 */
#include "dictation/verdict_rules.h"

#include <algorithm>

#include "content/lesson_record.h"
#include "fillin/fill_source.h"

namespace dictation {

std::optional<std::string> PassedRecord(std::string_view record, std::string_view note) {
    const content::HashPositions hashes = content::FindHashPositions(record);
    if (hashes.found < 6) return std::nullopt;
    // Positions are 1-based, so pos[3] is also the length up to and with that "#". With note
    // "new", "a#b#c#d#old#0#rest" has pos[3] = 8 and pos[5] = 14: the first 8 characters, "new",
    // "#1" and the text from offset 13 make "a#b#c#d#new#1#rest".
    std::string out(record.substr(0, size_t(hashes.pos[3])));  // up to and with the fourth "#"
    out += note;
    out += "#1";
    out += record.substr(size_t(hashes.pos[5] - 1));  // from the sixth "#" on
    return out;
}

bool RecordDone(std::string_view record) { return content::IsPassed(record); }

bool AllRecordsDone(const std::vector<std::string>& records) {
    // all_of is true for an empty range, so without the first test a lesson with no records would
    // count as finished.
    return !records.empty() &&
           std::all_of(records.begin(), records.end(), [](const std::string& r) { return RecordDone(r); });
}

namespace {

struct BannerWording {
    const char* whole;  // while a next sentence exists
    const char* head;   // on the last sentence: head + end action + tail
    const char* tail;
};

// The keys and buttons named in each wording tell the learner how to go on and how to redo, so a
// change to those controls has to be carried into these texts.
BannerWording WordingFor(int fillSource) {
    using namespace fillin;
    switch (fillSource) {
        case FillByButton:
            return {"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子",
                    "句子填写完成，当前句为最后一句，继续点击“填写”按钮将", "，点击“重置”按钮可以重做"};
        case FillByCueButton:
            return {"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子",
                    "句子提示完成，当前句为最后一句，继续点击“提示”按钮将", "，点击“重置”按钮可以重做"};
        case FillByArrow:
            return {"句子填写完成，请继续按方向键右进入下一句，或按住方向键左重做当前句子",
                    "句子填写完成，当前句为最后一句，继续按方向键右将", "，按住方向键左可以重做"};
        case FillByF6:
            return {"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子",
                    "句子提示完成，当前句为最后一句，继续按F6键将", "，按F12键可以重做"};
        case FillByWordClick:
        case FillByF10:
            return {"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
                    "句子提示完成，当前句为最后一句，点击页面空白处将", "，点击“重置”按钮可以重做"};
        case FillByF8:
            return {"句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子",
                    "句子填写完成，当前句为最后一句，继续按F8键将", "，按F12键可以重做"};
        case FillByF5:
            return {"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子",
                    "句子填写完成，当前句为最后一句，继续按F5键将", "，按F12键可以重做"};
        // Any source without a case of its own gets the wording for a sentence completed by
        // spelling.
        default:
            return {"句子拼写完成，请按空格键进入下一句，或按F12键重做", "句子拼写完成，当前句为最后一句，按空格键将",
                    "，按F12键可以重做"};
    }
}

}  // namespace

std::string WriteBannerText(int fillSource, bool lastSentence, std::string_view endAction) {
    const BannerWording w = WordingFor(fillSource);
    if (!lastSentence) return w.whole;
    return std::string(w.head) + std::string(endAction) + w.tail;
}

std::string BackBannerText(int fillSource, bool lastSentence, std::string_view endAction) {
    const char *whole = nullptr, *head = nullptr;
    if (fillSource == fillin::FillByWordClick) {
        whole = "句子提示完成，请继续点击拼写框进入下一句，或点击“重置”按钮重做当前句子";
        head = "句子提示完成，当前句为最后一句，继续点击拼写框将";
    } else if (fillSource == fillin::FillByF8) {
        whole = "句子填写完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子";
        head = "句子填写完成，当前句为最后一句，点击页面空白处将";
    } else {
        // FillByF10 also lands here, so it shares the word-click wording of word dictation,
        // although FillByWordClick itself has its own wording above.
        return WriteBannerText(fillSource, lastSentence, endAction);
    }
    if (!lastSentence) return whole;
    // Both wordings chosen above redo with the reset button, so one tail serves them.
    return std::string(head) + std::string(endAction) + "，点击“重置”按钮可以重做";
}

std::string FailedText(std::string_view score, int passMark) {
    return "您的本句得分为" + std::string(score) + "分，低于设定的过关分数" + std::to_string(passMark) +
           "分，您未能过关，请按空格键重做当前句子";
}

std::string PassedText(std::string_view score, bool lastSentence, std::string_view endAction) {
    std::string text = "您的本句得分为" + std::string(score) + "分，恭喜您已完成本句听写，";
    // The end action must read on directly from "可以", as both results of EndActionText do.
    if (lastSentence) return text + "当前句为最后一句，按空格键可以" + std::string(endAction);
    return text + "请按空格键进入下一句";
}

std::string LessonDoneText(std::string_view score) {
    return "您的本句得分为" + std::string(score) + "分，恭喜您已完成本课听写";
}

std::string_view EndActionText(bool autoNextLesson) { return autoNextLesson ? "进入下一课" : "返回首句"; }

}  // namespace dictation
