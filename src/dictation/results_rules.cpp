#include "dictation/results_rules.h"

#include "base/number.h"
#include "content/lesson_record.h"
#include "content/results_count.h"

namespace dictation {
namespace {

constexpr char kMark = '^';
static_assert(kDoneStar.size() == kUndoneStar.size(), "an entry's title starts after either star");

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The text with each entry as `rewrite` gives it back: the opening mark, when the text has
// one, the entries each with its closing mark, then whatever follows the last mark, as it was.
template <typename Rewrite>
std::string WithEachEntry(std::string_view text, Rewrite rewrite) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t rest = content::FirstResultsEntryStart(text);
    out.append(text.substr(0, rest));
    for (std::string_view entry : content::ResultsEntries(text)) {
        rewrite(entry, out);
        out.push_back(kMark);
        rest += entry.size() + 1;
    }
    out.append(text.substr(rest));
    return out;
}

// The entry of `title` with the other star becomes the entry of `title` with the star of `done`.
struct StarChange {
    std::string from, to;
    StarChange(std::string_view title, bool done)
        : from(std::string(done ? kUndoneStar : kDoneStar) + std::string(title)),
          to(std::string(done ? kDoneStar : kUndoneStar) + std::string(title)) {}
    std::string_view Of(std::string_view entry) const { return entry == from ? std::string_view(to) : entry; }
};

}  // namespace

ResultsLists ReadResults(std::string_view text) {
    ResultsLists lists;
    // Only the opening star goes: a title may hold a star of its own.
    for (std::string_view entry : content::ResultsEntries(text)) {
        if (StartsWith(entry, kDoneStar)) lists.done.emplace_back(entry.substr(kDoneStar.size()));
        else if (StartsWith(entry, kUndoneStar)) lists.undone.emplace_back(entry.substr(kUndoneStar.size()));
    }
    return lists;
}

std::string MarkLesson(std::string_view text, std::string_view title, bool done) {
    const StarChange change(title, done);
    return WithEachEntry(text, [&](std::string_view entry, std::string& out) { out.append(change.Of(entry)); });
}

std::string MarkLessonEntry(std::string_view text, int lesson, std::string_view title, bool done) {
    const std::vector<std::string_view> entries = content::ResultsEntries(text);
    const auto holdsTitle = [&](std::string_view entry) {
        return (StartsWith(entry, kDoneStar) || StartsWith(entry, kUndoneStar)) &&
               entry.substr(kDoneStar.size()) == title;
    };
    if (lesson < 1 || lesson > int(entries.size()) || !holdsTitle(entries[size_t(lesson - 1)]))
        return MarkLesson(text, title, done);
    const StarChange change(title, done);
    int at = 0;
    return WithEachEntry(
        text, [&](std::string_view entry, std::string& out) { out.append(++at == lesson ? change.Of(entry) : entry); });
}

std::string ClearAllLessons(std::string_view text) {
    return WithEachEntry(text, [](std::string_view entry, std::string& out) {
        if (!StartsWith(entry, kDoneStar)) {
            out.append(entry);
            return;
        }
        out.append(kUndoneStar);
        out.append(entry.substr(kDoneStar.size()));
    });
}

std::string ClearedRecord(std::string_view record) {
    const content::HashPositions hashes = content::FindHashPositions(record);
    if (hashes.found < 6) return std::string(record);
    std::string out(record.substr(0, size_t(hashes.pos[4])));  // up to and with the fifth "#"
    out.append(record.substr(size_t(hashes.pos[5] - 1)));      // from the sixth "#" on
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
