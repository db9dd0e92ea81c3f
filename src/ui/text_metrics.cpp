/*
 * Cuts text into lines, first at its line breaks and then to fit a width. For wrapping, a line is
 * divided into pieces that are measured separately and added up, and the line is closed when the
 * next non-blank piece would pass the width. SplitLines returns views into the caller's text,
 * which must outlive them, while WrapLines returns strings of its own.
 */
#include "ui/text_metrics.h"

#include "ui/utf16.h"

namespace ui {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the '\n' of a pair so that "\r\n" counts as one break: "a\r\nb\n" gives "a",
        // "b" and an empty last line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // After a final break `start` equals the size, for which substr gives an empty view. The
    // result therefore has at least one line, even for an empty text.
    lines.push_back(text.substr(start));
    return lines;
}

namespace {
// A piece that is kept together on a line: a run of narrow non-blank characters
// (a word), a single wide character, or a run of blanks.
struct Piece {
    std::string_view text;
    bool blank;
};

// The pieces joined together give the line back, nothing dropped: "go  to" becomes "go", two
// blanks and "to". A character from 0x100 up is a piece by itself, so a line can break on either
// side of it.
std::vector<Piece> Pieces(std::string_view line) {
    std::vector<Piece> out;
    std::size_t pos = 0;
    while (pos < line.size()) {
        std::size_t start = pos;
        char32_t c = utf16::Next(line, pos);
        bool blank = c == ' ' || c == '\t';
        if (c >= 0x100) {
            out.push_back({line.substr(start, pos - start), false});
            continue;
        }
        std::size_t end = pos;
        while (end < line.size()) {
            // Reads ahead with a copy: `end` moves only when the character belongs to the run, so
            // the one that stops the run starts the next piece.
            std::size_t p = end;
            char32_t d = utf16::Next(line, p);
            bool dBlank = d == ' ' || d == '\t';
            if (d >= 0x100 || dBlank != blank) break;
            end = p;
        }
        out.push_back({line.substr(start, end - start), blank});
        pos = end;
    }
    return out;
}
}  // namespace

std::vector<std::string> WrapLines(const TextMetrics& m, const Font& f, std::string_view text, double width) {
    std::vector<std::string> out;
    for (std::string_view line : SplitLines(text)) {
        std::string current;
        double currentWidth = 0;
        for (const Piece& p : Pieces(line)) {
            double w = m.TextWidth(f, p.text);
            // Blanks are added without a width test, so a line may run past the width by its
            // trailing blanks, and a blank never starts a new line here.
            if (p.blank) {
                // Blanks stay at the end of the line they follow.
                current += p.text;
                currentWidth += w;
                continue;
            }
            // With width 10 and characters 1 wide, "hello big world" reaches 10 after "hello big
            // "; "world" would make 15, so it starts the next line.
            if (currentWidth + w <= width || current.empty()) {
                if (w > width && current.empty()) {
                    // A word wider than the line is broken character by character.
                    for (std::size_t pos = 0; pos < p.text.size();) {
                        std::size_t s = pos;
                        utf16::Next(p.text, pos);
                        std::string_view ch = p.text.substr(s, pos - s);
                        double cw = m.TextWidth(f, ch);
                        // The empty test puts at least one character on a line, however narrow the
                        // width. With width 3 and characters 1 wide, "abcdefgh" gives "abc" and
                        // "def", and "gh" stays in `current` for the pieces that follow.
                        if (currentWidth + cw > width && !current.empty()) {
                            out.push_back(std::move(current));
                            // A moved-from string has unspecified contents, so it is cleared
                            // before more is added.
                            current.clear();
                            currentWidth = 0;
                        }
                        current += ch;
                        currentWidth += cw;
                    }
                    continue;
                }
                current += p.text;
                currentWidth += w;
                continue;
            }
            out.push_back(std::move(current));
            current.assign(p.text);
            currentWidth = w;
        }
        // Pushed even when empty, so a blank line in the text stays a blank line in the result.
        out.push_back(std::move(current));
    }
    return out;
}

}  // namespace ui
