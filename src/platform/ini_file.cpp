/*
 * Holds an INI text as a list of lines and parses them afresh on each call, so comments, blank
 * lines and order survive an edit. Get scans for the section and then the key; Set makes the same
 * scan, then replaces the line it found or inserts a new one. Text joins the lines again, ending
 * each with a line feed even where the input had CR LF.
 */
#include "platform/ini_file.h"

#include "platform/text_case.h"

namespace platform {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A line break inside a name or value would split the entry in two, and the second half could be
// read as a key or section of its own. Tabs are let through.
bool HasLineBreakOrControl(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 && c != '\t') return true;
    return false;
}

// The section named by a "[name]" line, or nothing for other lines.
std::optional<std::string> SectionOf(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return AsciiLower(Trim(line.substr(1, line.size() - 2)));
}

// Key and value of a "key=value" line.
std::optional<std::pair<std::string, std::string_view>> EntryOf(std::string_view line) {
    const std::size_t eq = line.find('=');
    // The search for '=' comes first: a line that has one cannot be empty after Trim, so front()
    // is valid.
    if (eq == std::string_view::npos || Trim(line).front() == ';') return std::nullopt;
    // Splits at the first '=', so " Key = a=b" gives "key" and "a=b". The value is a view into the
    // caller's line and lives no longer than that line.
    return std::make_pair(AsciiLower(Trim(line.substr(0, eq))), Trim(line.substr(eq + 1)));
}

}  // namespace

IniText::IniText(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        // After a last line without a line feed this steps past the size and ends the loop; a
        // final line feed adds no empty line.
        at = end + 1;
    }
}

std::optional<std::string> IniText::Get(std::string_view section, std::string_view key) const {
    const std::string wantSection = AsciiLower(Trim(section));
    const std::string wantKey = AsciiLower(Trim(key));
    bool inSection = false;
    for (const auto& line : lines_) {
        if (auto s = SectionOf(line)) {
            // A section name may occur more than once, and Get then searches each occurrence from
            // the top. Set stays within the first one, which is also where Get looks first.
            inSection = *s == wantSection;
        } else if (inSection) {
            if (auto e = EntryOf(line); e && e->first == wantKey) return std::string(e->second);
        }
    }
    return std::nullopt;
}

bool IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (HasLineBreakOrControl(section) || HasLineBreakOrControl(key) || HasLineBreakOrControl(value)) return false;
    if (Trim(section).empty() || section.find(']') != std::string_view::npos) return false;
    // A key "[x" with the value "1]" would be read back as the section line "[x=1]", and a key
    // starting with ';' as a comment.
    if (Trim(key).empty() || key.find('=') != std::string_view::npos || Trim(key).front() == '[' ||
        Trim(key).front() == ';')
        return false;
    const std::string wantSection = AsciiLower(Trim(section));
    const std::string wantKey = AsciiLower(Trim(key));
    const std::string entry = std::string(Trim(key)) + "=" + std::string(value);
    bool inSection = false;
    std::optional<std::size_t> sectionEnd;  // where a new key of the section goes
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (auto s = SectionOf(lines_[i])) {
            if (inSection) break;
            inSection = *s == wantSection;
            if (inSection) sectionEnd = i + 1;
        } else if (inSection) {
            if (auto e = EntryOf(lines_[i]); e && e->first == wantKey) {
                // The key keeps the spelling the file has.
                const std::string_view line = lines_[i];
                // The new text is complete before it is assigned, so the view into the old line is
                // still valid while it is read.
                lines_[i] = std::string(Trim(line.substr(0, line.find('=')))) + "=" + std::string(value);
                return true;
            }
            // Only lines with content move the insertion point. In "[a]", "x=1", "", "[b]" a new
            // key of a goes in at index 2, ahead of the blank line that separates the sections.
            if (!Trim(lines_[i]).empty()) sectionEnd = i + 1;
        }
    }
    if (sectionEnd) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), entry);
    } else {
        // Sets a new section off with one blank line, unless the text is empty or already ends
        // with one.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + std::string(Trim(section)) + "]");
        lines_.push_back(entry);
    }
    return true;
}

std::string IniText::Text() const {
    std::string out;
    for (const auto& line : lines_) out += line + "\n";
    return out;
}

}  // namespace platform
