// Fuzz target for the dictionary text and its lookup index. The input is a
// dictionary text, then edits and words, each a NUL-separated piece:
//   "r<position> <length> <new bytes>"       in-place edit (DictionaryText::Replace)
//   "a<headword>\t<phonetic>\t<meaning>"     AppendEntry
//   "s<text>"                                a new text (Assign)
//   "w<word>"                                a word to look up
//   anything else                            a word to look up, as it stands
// After the text is read and after every edit, the lookup through the index
// answers exactly what a plain search of the folded text answers, for every
// headword of the text (and its upper-case form) and every word given. The text as
// file bytes, when they read whole, is written back with every entry read.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/document.h"
#include "dictionary/dictionary_text.h"
#include "fuzz_input.h"

namespace {

using dictionary::DictionaryText;
using dictionary::EntrySpan;
using dictionary::FoldCase;

constexpr std::size_t kMaxPieces = 40;
constexpr std::size_t kMaxHeadWords = 64;

// The first "$" word "[" of the text, letter case ignored, found the plain way.
EntrySpan PlainSearch(const std::string& text, const std::string& foldedText, std::string_view word) {
    const std::size_t at = foldedText.find("$" + FoldCase(word) + "[");
    if (at == std::string::npos) return {};
    const std::size_t next = text.find('$', at + 1);
    return {at + 1, next == std::string::npos ? text.size() + 1 : next + 1};
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Headwords as the text holds them: from each "$" to the first "[" before the next "$".
std::vector<std::string> HeadWords(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = text.find('$'); at != std::string::npos && words.size() < kMaxHeadWords;
         at = text.find('$', at + 1)) {
        const std::size_t open = text.find('[', at + 1), next = text.find('$', at + 1);
        if (open != std::string::npos && open < next) words.push_back(text.substr(at + 1, open - at - 1));
    }
    return words;
}

void CheckWord(const DictionaryText& dict, const std::string& foldedText, std::string_view word) {
    const EntrySpan expected = PlainSearch(dict.Text(), foldedText, word);
    FUZZ_REQUIRE(dict.Find(word) == expected);
    FUZZ_REQUIRE(dict.FindLinear(word) == expected);
    FUZZ_REQUIRE(dict.Contains(word) == expected.Found());
    const auto form = dict.FoundForm(word);
    FUZZ_REQUIRE(form.has_value() == expected.Found());
    if (!form) return;
    FUZZ_REQUIRE(FoldCase(*form) == FoldCase(word));
    if (word.find_first_of("$[") != std::string_view::npos) return;  // a match across the markers
    const std::string_view entry = dict.EntryText(expected);
    FUZZ_REQUIRE(entry.size() == expected.end - expected.start);
    FUZZ_REQUIRE(entry.front() == '$' && entry.find('$', 1) == std::string_view::npos);
    FUZZ_REQUIRE(FoldCase(dictionary::SplitEntry(entry).headWord) == FoldCase(word));
}

void CheckIndex(const DictionaryText& dict, const std::vector<std::string_view>& words) {
    const std::string folded = FoldCase(dict.Text());
    for (const auto& head : HeadWords(dict.Text())) {
        CheckWord(dict, folded, head);
        CheckWord(dict, folded, Upper(head));
    }
    for (const auto word : words) CheckWord(dict, folded, word);
}

std::size_t Number(std::string_view& s) {
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    if (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return ec == std::errc() ? n : 0;
}

void Edit(DictionaryText& dict, std::string_view op) {
    const char kind = op.front();
    op.remove_prefix(1);
    if (kind == 'r') {
        // Positions just past the text's end are allowed: the call clamps them.
        const std::size_t position = Number(op) % (dict.Text().size() + 3);
        const std::size_t length = Number(op) % (dict.Text().size() + 3);
        dict.Replace(position, length, op);
    } else if (kind == 'a') {
        const auto fields = fuzz::Pieces(op, 3, '\t');
        const std::string before = dict.Text();
        const bool added =
            dict.AppendEntry(fields[0], fields.size() > 1 ? fields[1] : "", fields.size() > 2 ? fields[2] : "");
        if (!added) {
            FUZZ_REQUIRE(dict.Text() == before);
        } else {
            // The new entry is found, or an earlier one with the same headword.
            const std::size_t opening = dict.Text().rfind('$', dict.Text().size() - 2) + 1;
            const EntrySpan found = dict.Find(fields[0]);
            FUZZ_REQUIRE(found.Found() && found.start <= opening);
        }
    } else {
        dict.Assign(std::string(op));
    }
}

// The first piece as the bytes of the dictionary file: when they read whole, the file
// the program writes back after adding a word reads whole too, with every entry that was
// read (so a rewrite loses nothing), and the new one.
void CheckWrittenBack(std::string_view bytes) {
    const base::DocumentReading reading = base::ReadDocumentBytes(bytes);
    FUZZ_REQUIRE(reading.text == base::DocumentBytesToText(bytes));
    if (!reading.whole) return;
    const DictionaryText read{reading.text};
    DictionaryText dict{reading.text};
    const bool added = dict.AppendEntry("fuzzword", "", dictionary::kUnknownMeaning);
    const base::DocumentReading back = base::ReadDocumentBytes(base::MakeRtf(dict.Text()));
    FUZZ_REQUIRE(back.whole);
    FUZZ_REQUIRE(back.text == dict.Text());
    FUZZ_REQUIRE(back.text.starts_with(reading.text));
    const DictionaryText reread{back.text};
    for (const auto& head : HeadWords(reading.text)) FUZZ_REQUIRE(reread.Contains(head) || !read.Contains(head));
    if (added) FUZZ_REQUIRE(reread.Contains("fuzzword"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pieces = fuzz::Pieces(fuzz::AsText(data, size), kMaxPieces);
    std::vector<std::string_view> words, edits;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string_view p = pieces[i];
        if (p.starts_with('w')) words.push_back(p.substr(1));
        else if (p.starts_with('r') || p.starts_with('a') || p.starts_with('s')) edits.push_back(p);
        else words.push_back(p);
    }

    CheckWrittenBack(pieces[0]);
    DictionaryText dict{std::string(pieces[0])};
    CheckIndex(dict, words);
    for (const auto op : edits) {
        Edit(dict, op);
        CheckIndex(dict, words);
    }
    return 0;
}
