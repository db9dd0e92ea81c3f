/*
 * Scans the text once for control characters, then cuts it at blanks from left to right. The first
 * fault ends the work with a reason and no words.
 */
#include "platform/command_parser.h"

namespace platform {

std::optional<std::vector<CommandWord>> SplitCommand(std::string_view command, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<std::vector<CommandWord>> {
        if (error) *error = why;
        return std::nullopt;
    };
    // Read as unsigned, the bytes of UTF-8 text lie at 0x80 or above and pass; as signed values
    // they could fall below 0x20.
    for (unsigned char c : command)
        if (c < 0x20 || c == 0x7f) return fail("control character in command");
    std::vector<CommandWord> words;
    std::size_t i = 0;
    while (i < command.size()) {
        if (command[i] == ' ') {
            ++i;
            continue;
        }
        CommandWord w;
        if (command[i] == '"') {
            const std::size_t close = command.find('"', i + 1);
            if (close == std::string_view::npos) return fail("unterminated quote");
            // A blank or the end must follow, so "a"b is refused and not split in two.
            if (close + 1 < command.size() && command[close + 1] != ' ') return fail("text after a closing quote");
            w.text = std::string(command.substr(i + 1, close - i - 1));
            w.quoted = true;
            i = close + 1;
        } else {
            // Stopping at a quote as well as a blank is what catches ab"c.
            const std::size_t end = command.find_first_of(" \"", i);
            const std::size_t stop = end == std::string_view::npos ? command.size() : end;
            if (stop < command.size() && command[stop] == '"') return fail("quote inside a word");
            w.text = std::string(command.substr(i, stop - i));
            i = stop;
        }
        words.push_back(std::move(w));
    }
    if (words.empty()) return fail("empty command");
    return words;
}

}  // namespace platform
