#include "dictation/results_rules.h"

#include "base/number.h"
#include "base/text.h"
#include "content/lesson_record.h"
#include "content/results_count.h"

namespace dictation {
namespace {

constexpr char kMark = '^';

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

std::string WithoutAll(std::string_view s, std::string_view piece) { return base::Replace(s, piece, ""); }

}  // namespace

ResultsLists ReadResults(std::string_view text) {
    ResultsLists lists;
    for (std::string_view entry : content::ResultsEntries(text)) {
        if (StartsWith(entry, kDoneStar)) lists.done.push_back(WithoutAll(entry, kDoneStar));
        else if (StartsWith(entry, kUndoneStar)) lists.undone.push_back(WithoutAll(entry, kUndoneStar));
    }
    return lists;
}

std::string MarkLesson(std::string_view text, std::string_view title, bool done) {
    const std::string from = std::string(done ? kUndoneStar : kDoneStar) + std::string(title);
    const std::string to = std::string(done ? kDoneStar : kUndoneStar) + std::string(title);
    std::string out;
    out.reserve(text.size() + 8);
    // The opening mark, when the text has one; the entries, each with its closing mark;
    // then whatever follows the last mark, as it was.
    std::size_t rest = content::FirstResultsEntryStart(text);
    out.append(text.substr(0, rest));
    for (std::string_view entry : content::ResultsEntries(text)) {
        out.append(entry == from ? std::string_view(to) : entry);
        out.push_back(kMark);
        rest += entry.size() + 1;
    }
    out.append(text.substr(rest));
    return out;
}

std::string ClearAllLessons(std::string_view text) { return base::Replace(text, kDoneStar, kUndoneStar); }

std::string ClearedRecord(std::string_view record) {
    const content::HashPositions hashes = content::FindHashPositions(record);
    if (hashes.found < 6) return std::string(record);
    std::string out(record.substr(0, size_t(hashes.pos[4])));  // up to and with the fifth "#"
    out.append(record.substr(size_t(hashes.pos[5] - 1)));     // from the sixth "#" on
    return out;
}

std::string ClearedLessonText(std::string_view lessonText) {
    std::string out(content::kRecordMark);
    for (std::string_view record : content::SplitRecords(lessonText)) {
        out += ClearedRecord(record);
        out += content::kRecordMark;
    }
    return out;
}

int SentenceNumberOfLine(std::string_view line) {
    const size_t dot = line.find('.');
    if (dot == std::string_view::npos) return 0;
    return int(base::Val(line.substr(0, dot)));
}

}  // namespace dictation
