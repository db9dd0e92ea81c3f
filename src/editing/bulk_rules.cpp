/*
 * Turns a pasted text into the flat list of lines an import takes two at a time, and words the
 * messages that close an import. Normalising brings the separators down to "*" marks, cutting at
 * those marks gives the lines, and joining puts the lines not yet added back as CR LF text that
 * can be normalised again. Nothing is kept between calls.
 */
#include "editing/bulk_rules.h"

#include "base/text.h"

namespace editing {

bool HasLineBreak(std::string_view text) {
    return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

std::string NormaliseBulkText(std::string_view text) {
    // Spaces only: other blank characters at the ends stay.
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    // A text of spaces alone has no first character to start from; it becomes "**", then "*", and
    // so gives no lines.
    const std::string_view trimmed =
        first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
    std::string s = "*" + std::string(trimmed) + "*";
    // The platform's box gives CR LF; a lone LF or CR is a line break as well.
    s = base::Replace(s, "\r\n", "*");
    s = base::Replace(s, "\n", "*");
    s = base::Replace(s, "\r", "*");
    // Longest run first, each in one pass: nine marks become five, then two, and the loop below
    // halves what is left.
    for (const char* run : {"*****", "****", "***"}) s = base::Replace(s, run, "*");
    for (int i = 0; i < 5; ++i) s = base::Replace(s, "**", "*");
    return s;
}

std::vector<std::string> BulkLines(std::string_view normalised) {
    std::vector<std::string> lines;
    size_t at = normalised.find('*');
    while (at != std::string_view::npos) {
        const size_t next = normalised.find('*', at + 1);
        // A line needs a mark on both sides: "*a*b*" gives "a" and "b", a lone "*" nothing.
        if (next == std::string_view::npos) break;
        lines.emplace_back(normalised.substr(at + 1, next - at - 1));
        at = next;
    }
    return lines;
}

namespace {

// "，n组未添加。其中a组句子没有英文。b组句子会使课文超出软件能载入的大小。", or "" when none was refused.
std::string RefusedText(const BulkTally& t) {
    const int refused = t.noEnglish + t.tooLarge;
    // The caller's sentence is still open here, so it gets its full stop.
    if (refused == 0) return "。";
    std::string s = "，" + std::to_string(refused) + "组未添加。";
    if (t.noEnglish > 0) s += "其中" + std::to_string(t.noEnglish) + "组句子没有英文。";
    if (t.tooLarge > 0) s += std::to_string(t.tooLarge) + "组句子会使课文超出软件能载入的大小。";
    return s;
}

}  // namespace

std::string BulkDoneText(const BulkTally& t) {
    std::string s = "批量添加句子完成！";
    if (t.noEnglish + t.tooLarge == 0) return s;
    return s + "共添加" + std::to_string(t.added) + "组句子" + RefusedText(t);
}

std::string BulkStoppedText(const BulkTally& t, size_t leftPairs) {
    return "批量添加没有完成：已添加" + std::to_string(t.added) + "组句子" + RefusedText(t) + "其余" +
           std::to_string(leftPairs) + "组句子没有添加，留在文本框中。";
}

std::string JoinBulkLines(const std::vector<std::string>& lines, size_t from) {
    std::string text;
    for (size_t i = from; i < lines.size(); ++i) {
        if (i > from) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace editing
