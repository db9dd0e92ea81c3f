#include "dictation/results_rules.h"

#include "base/number.h"
#include "base/text.h"
#include "content/lesson_record.h"

namespace dictation {
namespace {

constexpr char kMark = '^';

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

std::string WithoutAll(std::string_view s, std::string_view piece) { return base::Replace(s, piece, ""); }

}  // namespace

ResultsLists ReadResults(std::string_view text) {
    ResultsLists lists;
    if (text.empty()) return lists;
    for (size_t open = 0, close = text.find(kMark, 1); close != std::string_view::npos;
         open = close, close = text.find(kMark, open + 1)) {
        const std::string_view entry = text.substr(open + 1, close - open - 1);
        if (StartsWith(entry, kDoneStar)) lists.done.push_back(WithoutAll(entry, kDoneStar));
        else if (StartsWith(entry, kUndoneStar)) lists.undone.push_back(WithoutAll(entry, kUndoneStar));
    }
    return lists;
}

std::string MarkLesson(std::string_view text, std::string_view title, bool done) {
    const std::string from = std::string(done ? kUndoneStar : kDoneStar) + std::string(title);
    const std::string to = std::string(done ? kDoneStar : kUndoneStar) + std::string(title);
    if (text.empty()) return {};
    std::string out;
    out.reserve(text.size() + 8);
    // As every reader takes it, the first character opens the first entry.
    size_t open = 0;
    out.push_back(text[0]);
    for (size_t close = text.find(kMark, 1); close != std::string_view::npos;
         open = close, close = text.find(kMark, open + 1)) {
        const std::string_view entry = text.substr(open + 1, close - open - 1);
        out.append(entry == from ? std::string_view(to) : entry);
        out.push_back(kMark);
    }
    out.append(text.substr(open + 1));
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
