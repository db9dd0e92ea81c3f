#pragma once
// The sentence verdict of the dictations as plain rules: the record of a passed
// sentence, and the texts of the sentence-complete banner and of the verdicts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dictation {

// The record with `note` as its note field and "1" as its done field; its first four
// fields and everything from its sixth "#" on stay as they are. A record with fewer than
// six "#" has no such fields: nullopt, and it stays unchanged. The note is stored as given
// (the caller keeps the format's markers out of it).
std::optional<std::string> PassedRecord(std::string_view record, std::string_view note);

// The done field ("1" passed) of each record counts; records without six "#" never.
bool RecordDone(std::string_view record);
// A lesson of these records is finished: it has some, and every one is done.
bool AllRecordsDone(const std::vector<std::string>& records);

// Word dictation's banner at the end of a sentence, by how its last word was completed.
// On the lesson's last sentence the text ends with what going on will do (endAction).
std::string WriteBannerText(int fillSource, bool lastSentence, std::string_view endAction);

// Reverse dictation's banner: a click in the box (6) and a click on a word (7) have
// wordings of their own, every other way that of word dictation.
std::string BackBannerText(int fillSource, bool lastSentence, std::string_view endAction);

// The verdict texts of a score against the pass mark.
std::string FailedText(std::string_view score, int passMark);
std::string PassedText(std::string_view score, bool lastSentence, std::string_view endAction);
std::string LessonDoneText(std::string_view score);

// What going on from the lesson's last sentence does.
std::string_view EndActionText(bool autoNextLesson);

// The scoring rules, as the two "查看评分标准" items show them.
inline constexpr std::string_view kScoringTitle = "评分标准";
inline constexpr std::string_view kScoringRules =
    "听写中使用词义、音标等提示一次扣除1-3分，使用单词提示一次扣除5-15分，使用整句提示一次扣除30-70分，"
    "错误一次扣除3-10分（所扣除分数均根据句长而定），最后得分高于设定的过关分数即可完成本句听写。";

}  // namespace dictation
