// Fuzz target for the lesson text and its records: whatever the text holds,
// records, fields and tokens are cut consistently (joining them gives back the
// text they were cut from), normalisation changes no marker and leaves a
// full-width mark token only right after one it replaced (the replacements do
// not overlap), and the token and longest-sentence rules agree with the token
// list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/lesson_record.h"
#include "fuzz_input.h"

namespace {

using namespace content;

constexpr std::size_t kMaxRecords = 256;  // enough to meet every rule; keeps a run fast

long Count(std::string_view s, char c) { return static_cast<long>(std::count(s.begin(), s.end(), c)); }

void CheckFields(std::string_view record) {
    const HashPositions h = FindHashPositions(record);
    FUZZ_REQUIRE(h.found >= 0 && h.found <= 6);
    FUZZ_REQUIRE(h.found == std::min<long>(6, Count(record, '#')));
    std::string joined;
    for (int k = 1; k <= 6; ++k) {
        const auto field = RecordField(record, k);
        FUZZ_REQUIRE(field.has_value() == (k <= h.found));
        if (!field) continue;
        FUZZ_REQUIRE(record[h.pos[k - 1] - 1] == '#');
        FUZZ_REQUIRE(field->find('#') == std::string_view::npos);
        joined.append(*field).append("#");
    }
    FUZZ_REQUIRE(joined == record.substr(0, h.found ? h.pos[h.found - 1] : 0));
    FUZZ_REQUIRE(!RecordField(record, 0) && !RecordField(record, 7));

    const std::string_view tail = RecordTail(record);
    FUZZ_REQUIRE(tail.empty() == (h.found == 0));
    FUZZ_REQUIRE(record.ends_with(tail));
    // Every record closes with a full-text label that begins with "#".
    FUZZ_REQUIRE(SentenceEndCaption(record).starts_with('#'));
    FUZZ_REQUIRE(IsKeySentence(record) == (tail.find('@') != std::string_view::npos));
    FUZZ_REQUIRE(IsPassed(record) == (DoneField(record) == std::string_view("1")));
    (void)HasNote(record);
    (void)EndsWithKeySenMark(record);
    (void)HasNoAudioMark(record);
}

void CheckTokens(std::string_view record) {
    // A record without "#" is all English; either way the English opens the record.
    const std::string_view english = SentenceEnglish(record);
    FUZZ_REQUIRE(english == EnglishField(record).value_or(record));
    FUZZ_REQUIRE(record.starts_with(english));
    const int count = TokenCount(record);
    const std::vector<std::string_view> tokens = Tokens(english);
    FUZZ_REQUIRE(static_cast<int>(tokens.size()) == count);
    std::string plain;
    for (int i = 1; i <= count; ++i) {
        const std::string_view token = tokens[i - 1];
        FUZZ_REQUIRE(token.find('^') == std::string_view::npos);
        const TokenWordResult found = FindTokenWord(record, i);
        FUZZ_REQUIRE(found.tokenPos > 0 && record[found.tokenPos - 1] == '^');
        FUZZ_REQUIRE(record.substr(found.tokenPos, token.size()) == token);
        const auto head = TokenHeadWord(token);
        FUZZ_REQUIRE(found.tokenWord == (head ? std::optional<std::string>(*head) : std::nullopt));
        FUZZ_REQUIRE(!head || IsWordToken(token));
        FUZZ_REQUIRE(token.starts_with(TokenDisplay(token)));
        plain += TokenDisplay(token);
        (void)IsKeyWordToken(token);
    }
    FUZZ_REQUIRE(PlainEnglish(english) == plain);
    FUZZ_REQUIRE(FindTokenWord(record, 0).tokenPos == 0 && FindTokenWord(record, -1).tokenPos == 0);
}

// Every `token` left in the text shares its opening "^" with a `replaced` before it.
void CheckLeftOnlyAfterReplaced(std::string_view normal, std::string_view token, std::string_view replaced) {
    for (std::size_t at = normal.find(token); at != std::string_view::npos; at = normal.find(token, at + 1))
        FUZZ_REQUIRE(at >= 2 && normal.substr(at - 2, 3) == replaced);
}

void CheckNormalisation(std::string_view text) {
    const std::string normal = NormaliseLessonText(std::string(text));
    for (const char mark : {'*', '#', '^', '$', '@'}) FUZZ_REQUIRE(Count(normal, mark) == Count(text, mark));
    CheckLeftOnlyAfterReplaced(normal, "^？^", "^?^");
    CheckLeftOnlyAfterReplaced(normal, "^。^", "^.^");
    FUZZ_REQUIRE(normal.find("￥") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);

    const std::vector<std::string_view> records = SplitRecords(text);
    FUZZ_REQUIRE(CountSentences(text) == static_cast<int>(records.size()));
    FUZZ_REQUIRE(CountOccurrences(text, "*") == Count(text, '*'));
    if (!records.empty()) {
        const std::size_t first = text.find('*'), last = text.rfind('*');
        const std::vector<std::string> copies(records.begin(), records.end());
        FUZZ_REQUIRE(JoinRecords(copies) == text.substr(first, last - first + 1));
    }

    int longest = 0;
    for (std::size_t i = 0; i < records.size() && i < kMaxRecords; ++i) {
        CheckFields(records[i]);
        CheckTokens(records[i]);
        longest = std::max(longest, TokenCount(records[i]));
    }
    if (records.size() <= kMaxRecords) FUZZ_REQUIRE(LongestTokenCount(records) == longest);

    CheckNormalisation(text);
    return 0;
}
