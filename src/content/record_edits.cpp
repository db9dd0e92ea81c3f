/*
 * Edits a record by cutting its text at the marks found in it and joining the kept pieces around
 * the new text. The input is a view that is only read, so a refused edit leaves the caller's
 * record as it was. The key-word rules share one search for the place of the mark, and the
 * notebook rules find the source by its "~". New text goes in as given, so callers clean it with
 * CleanFieldText first.
 */
#include "content/record_edits.h"

#include "base/text.h"
#include "content/lesson_record.h"
#include "presenter/sentence_rules.h"

namespace content {

namespace {

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Byte offset (0-based) just past the second "$" after the token's opening "^"; npos
// when the token has no two "$" before its closing "^".
size_t AfterHeadWord(std::string_view record, int tokenPos) {
    // tokenPos counts from 1, so as an offset it already points behind the opening "^". In
    // "^go$v$x^" with tokenPos 1 the "$" lie at offsets 3 and 5, the closing "^" at 7, and the
    // result is 6.
    if (tokenPos < 1 || static_cast<size_t>(tokenPos) > record.size()) return std::string_view::npos;
    const size_t first = record.find('$', static_cast<size_t>(tokenPos));
    if (first == std::string_view::npos) return first;
    const size_t second = record.find('$', first + 1);
    if (second == std::string_view::npos) return second;
    // Both marks must lie inside this token, not in a later one.
    const size_t close = record.find('^', static_cast<size_t>(tokenPos));
    if (close != std::string_view::npos && close < second) return std::string_view::npos;
    return second + 1;
}

}  // namespace

std::string CleanFieldText(std::string_view text, FieldUse use) {
    std::string s(text);
    // No replacement brings in another mark of this list, so cleaning a text twice changes nothing
    // more.
    s = base::Replace(s, "^", "＾");
    s = base::Replace(s, "$", "＄");
    s = base::Replace(s, "◆", "◇");
    s = base::Replace(s, "#", "＃");
    s = base::Replace(s, "*", "＊");
    s = base::Replace(s, "@", "＠");
    s = base::Replace(s, "~", "～");
    if (use == FieldUse::Dictionary) {
        s = base::Replace(s, "[", "［");
        s = base::Replace(s, "]", "］");
    }
    return s;
}

// Uses the default FieldUse::Record, so "[" and "]" do not count here.
bool HoldsReservedMark(std::string_view text) { return CleanFieldText(text) != text; }

std::optional<std::string> WithNote(std::string_view record, std::string_view note) {
    const HashPositions h = FindHashPositions(record);
    if (h.found < 6) return std::nullopt;
    std::string out(record.substr(0, static_cast<size_t>(h.pos[3])));
    out.append(note);
    out.append(record.substr(static_cast<size_t>(h.pos[4] - 1)));
    return out;
}

std::optional<std::string> WithTimes(std::string_view record, std::string_view start, std::string_view end) {
    const HashPositions h = FindHashPositions(record);
    if (h.found < 4) return std::nullopt;
    // Positions are 1-based and pos[1] is the second "#". With times 3 and 4, "a#b#1#2#n##" keeps
    // "a#b#" and, from the fourth "#" on, "#n##", giving "a#b#3#4#n##".
    std::string out(record.substr(0, static_cast<size_t>(h.pos[1])));
    out.append(start).append("#").append(end);
    out.append(record.substr(static_cast<size_t>(h.pos[3] - 1)));
    return out;
}

std::string ToggledKeySentence(std::string_view record) {
    if (EndsWith(record, kKeySenMark)) return base::Replace(record, kKeySenMark, "");
    return std::string(record) + std::string(kKeySenMark);
}

std::optional<std::string> WithKeyWordMark(std::string_view record, int tokenPos) {
    // A token already marked gains a second mark, so ask TokenIsMarked first.
    const size_t at = AfterHeadWord(record, tokenPos);
    if (at == std::string_view::npos) return std::nullopt;
    std::string out(record);
    out.insert(at, kKeyWordMark);
    return out;
}

std::optional<std::string> WithoutKeyWordMark(std::string_view record, int tokenPos) {
    if (!TokenIsMarked(record, tokenPos)) return std::nullopt;
    std::string out(record);
    // The check above also rules out npos, on which erase would throw.
    out.erase(AfterHeadWord(record, tokenPos), kKeyWordMark.size());
    return out;
}

bool TokenIsMarked(std::string_view record, int tokenPos) {
    const size_t at = AfterHeadWord(record, tokenPos);
    return at != std::string_view::npos && record.substr(at, kKeyWordMark.size()) == kKeyWordMark;
}

std::string NoteRecordOf(std::string_view record, std::string_view course, int lesson) {
    // The mark has to move behind the source, because a key sentence is recognised only by the end
    // of its record.
    const bool key = EndsWith(record, kKeySenMark);
    std::string out = key ? base::Replace(record, kKeySenMark, "") : std::string(record);
    out.append("#").append(course).append("~").append(std::to_string(lesson));
    out.append(key ? "#@#" : "#");
    return out;
}

std::optional<std::string> WithNoteSourceCourse(std::string_view record, std::string_view from, std::string_view to) {
    const size_t tilde = record.find('~');
    if (tilde == std::string_view::npos) return std::nullopt;
    const size_t before = record.rfind('#', tilde);
    // The whole course name must match; the "~", the lesson number and all that follows are kept,
    // so "#A~3#@#" becomes "#B~3#@#".
    if (before == std::string_view::npos || record.substr(before + 1, tilde - before - 1) != from) return std::nullopt;
    return std::string(record.substr(0, before + 1)).append(to).append(record.substr(tilde));
}

std::optional<std::string> NoteSourceOf(std::string_view record) {
    const size_t tilde = record.find('~');
    if (tilde == std::string_view::npos) return std::nullopt;
    const size_t before = record.rfind('#', tilde);
    const size_t after = record.find('#', tilde + 1);
    if (before == std::string_view::npos || after == std::string_view::npos) return std::nullopt;
    return std::string(record.substr(before + 1, after - before - 1));
}

std::optional<std::string> MergedRecord(std::string_view earlier, std::string_view later,
                                        const std::optional<std::string>& source) {
    const auto field = [](std::string_view r, int k) { return RecordField(r, k); };
    for (int k = 1; k <= 5; ++k) {
        // All ten fields are proved present here, so the dereferences below need no check.
        if (!field(earlier, k) || !field(later, k)) return std::nullopt;
    }
    std::string out = presenter::JoinEnglishFields(*field(earlier, 1), *field(later, 1));
    out.append("#").append(*field(earlier, 2)).append(" ").append(*field(later, 2));
    out.append("#").append(*field(earlier, 3)).append("#").append(*field(later, 4));
    out.append("#").append(*field(earlier, 5)).append(*field(later, 5));
    // These close field five and add four empty ones; nothing behind the fifth field of either
    // record is carried over. Chinese "b" and "d", times 1-2 and 2-3 and notes "n" and "m" give
    // "#b d#1#3#nm#####" after the English.
    out.append("#####");
    if (source) out.append("#").append(*source).append("#");
    return out;
}

}  // namespace content
