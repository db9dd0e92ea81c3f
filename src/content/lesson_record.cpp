/*
 * Takes lesson text apart and joins it again. Records stand between "*" marks, a field of a record
 * ends at a "#", tokens stand between "^" marks, and "$" parts a token's shown form from its head
 * word. Reading goes inward, from SplitRecords to RecordField, then Tokens and the token readers.
 * No state is kept, and the views handed out for records, fields and tokens point into the
 * caller's text, which must outlive them. Marks are not escaped, so a mark inside the content is
 * read as a mark.
 */
#include "content/lesson_record.h"

#include <algorithm>

namespace content {

namespace {

constexpr char kStar = '*';
constexpr char kHash = '#';
constexpr char kCaret = '^';
constexpr char kDollar = '$';

// An empty string counts as blank; a tab or a line break does not.
bool IsBlankOnly(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The text to find must not be empty, or the loop would not end. The search resumes after the
// replacement, so inserted text is not searched again.
void ReplaceAll(std::string& s, std::string_view find, std::string_view with) {
    size_t at = 0;
    while ((at = s.find(find, at)) != std::string::npos) {
        s.replace(at, find.size(), with);
        at += with.size();
    }
}

}  // namespace

// Matches do not overlap: "aa" is found once in "aaa". An empty needle would match at the same
// place for ever, hence the early return.
int CountOccurrences(std::string_view hay, std::string_view needle) {
    if (needle.empty()) return 0;
    int n = 0;
    for (size_t at = hay.find(needle); at != std::string_view::npos; at = hay.find(needle, at + needle.size())) {
        ++n;
    }
    return n;
}

// Agrees with the size of SplitRecords: "*a*b*" has 3 stars and 2 sentences, and a lone "*" has
// none.
int CountSentences(std::string_view lessonText) {
    const int stars = static_cast<int>(std::count(lessonText.begin(), lessonText.end(), kStar));
    return stars == 0 ? 0 : stars - 1;
}

namespace {
// The pieces between consecutive marks: text before the first and after the last mark
// belongs to no piece.
template <class Mark>
std::vector<std::string_view> PiecesBetween(std::string_view text, Mark mark) {
    std::vector<std::string_view> pieces;
    size_t open = text.find(mark);
    if (open == std::string_view::npos) return pieces;
    for (size_t close = text.find(mark, open + 1); close != std::string_view::npos; close = text.find(mark, open + 1)) {
        pieces.push_back(text.substr(open + 1, close - open - 1));
        // The closing mark also opens the next piece, so "*a**b*" gives "a", an empty piece and
        // "b".
        open = close;
    }
    return pieces;
}
}  // namespace

std::vector<std::string_view> SplitRecords(std::string_view lessonText) { return PiecesBetween(lessonText, kStar); }

// The inverse of SplitRecords as long as no record holds a "*". An empty list gives "*", which
// splits into no records.
std::string JoinRecords(const std::vector<std::string>& records) {
    size_t size = 1;
    for (const auto& r : records) size += r.size() + 1;
    std::string text;
    text.reserve(size);
    text += kStar;
    for (const auto& r : records) {
        text += r;
        text += kStar;
    }
    return text;
}

// The question mark and full stop change only where they are a whole token. The full-width "＄" put
// in is not the "$" the token readers look for.
std::string NormaliseLessonText(std::string text) {
    ReplaceAll(text, "^？^", "^?^");
    ReplaceAll(text, "^。^", "^.^");
    ReplaceAll(text, "￥", "＄");
    return text;
}

// Positions count from 1, and only the first "found" entries are filled: "ab#c#" gives 3 and 5,
// with found 2.
HashPositions FindHashPositions(std::string_view record) {
    HashPositions h;
    size_t from = 0;
    for (int k = 0; k < 6; ++k) {
        const size_t at = record.find(kHash, from);
        if (at == std::string_view::npos) break;
        h.pos[k] = static_cast<int>(at) + 1;
        h.found = k + 1;
        from = at + 1;
    }
    return h;
}

// A field exists only if its closing "#" does; text after the last "#" is not one. In "ab#c#"
// field 2 begins at offset 3 and ends before offset 4, giving "c". An empty field is returned as
// an empty view, not as nullopt.
std::optional<std::string_view> RecordField(std::string_view record, int k) {
    if (k < 1 || k > 6) return std::nullopt;
    const HashPositions h = FindHashPositions(record);
    if (h.found < k) return std::nullopt;
    const size_t begin = k == 1 ? 0 : static_cast<size_t>(h.pos[k - 2]);  // just after the (k-1)-th "#"
    const size_t end = static_cast<size_t>(h.pos[k - 1]) - 1;             // the k-th "#"
    return record.substr(begin, end - begin);
}

bool IsPassed(std::string_view record) {
    const auto done = DoneField(record);
    return done && *done == "1";
}

bool HasNote(std::string_view record) {
    const auto note = AnnoField(record);
    return note && !IsBlankOnly(*note);
}

bool EndsWithKeySenMark(std::string_view record) { return record.ends_with(kKeySenMark); }

// The tail keeps its leading "#", so it is empty only when the record has no "#" at all.
std::string_view RecordTail(std::string_view record) {
    const size_t at = record.find(kHash);
    return at == std::string_view::npos ? std::string_view{} : record.substr(at);
}

std::string_view SentenceEndCaption(std::string_view record) {
    const std::string_view tail = RecordTail(record);
    return tail.empty() ? std::string_view("#") : tail;
}

// A record without an English field counts as English throughout, and TokenCount then counts over
// all of it.
std::string_view SentenceEnglish(std::string_view record) { return EnglishField(record).value_or(record); }

// Only an "@" after the first "#" counts, not one in the English text.
bool IsKeySentence(std::string_view record) { return RecordTail(record).find('@') != std::string_view::npos; }

bool HasNoAudioMark(std::string_view record) { return record.find(kNoAudioMark) != std::string_view::npos; }

std::vector<std::string_view> Tokens(std::string_view englishField) { return PiecesBetween(englishField, kCaret); }

int TokenCount(std::string_view record) {
    const std::string_view english = SentenceEnglish(record);
    const int carets = static_cast<int>(std::count(english.begin(), english.end(), kCaret));
    // Two carets enclose one token. The max keeps a sentence without carets at 0 instead of -1.
    return std::max(0, carets - 1);
}

bool IsWordToken(std::string_view token) { return token.find(kDollar) != std::string_view::npos; }

std::string_view TokenDisplay(std::string_view token) {
    const size_t at = token.find(kDollar);
    return at == std::string_view::npos ? token : token.substr(0, at);
}

// Needs both "$" marks: "runs$run$" gives "run", while "runs$run" gives nothing.
std::optional<std::string_view> TokenHeadWord(std::string_view token) {
    const size_t first = token.find(kDollar);
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = token.find(kDollar, first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    return token.substr(first + 1, second - first - 1);
}

bool IsKeyWordToken(std::string_view token) { return token.find(kKeyWordMark) != std::string_view::npos; }

// Returns the token's place counted from 1, or 0 for none. The match is exact, and an empty head
// word is turned away because it would match a token such as "a$$".
int FirstTokenWithHeadWord(std::string_view record, std::string_view headWord, bool keyWordOnly) {
    const auto english = EnglishField(record);
    if (!english || headWord.empty()) return 0;
    const auto tokens = Tokens(*english);
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (TokenHeadWord(tokens[k]) == headWord && (!keyWordOnly || IsKeyWordToken(tokens[k]))) {
            return static_cast<int>(k) + 1;
        }
    }
    return 0;
}

std::string PlainEnglish(std::string_view englishField) {
    std::string plain;
    for (const auto token : Tokens(englishField)) plain += TokenDisplay(token);
    return plain;
}

// Has three outcomes: tokenPos 0 for no such token, a position alone for a token without a head
// word, and both for a word. In "^I$i$^ ^" index 1 gives position 1 and "i", index 2 gives
// position 6 and no word, and index 3 gives 0.
TokenWordResult FindTokenWord(std::string_view record, int tokenIndex) {
    TokenWordResult result;
    if (tokenIndex < 1) return result;
    size_t at = std::string_view::npos;
    size_t from = 0;
    for (int k = 0; k < tokenIndex; ++k) {
        at = record.find(kCaret, from);
        if (at == std::string_view::npos) return result;
        from = at + 1;
    }
    const size_t close = record.find(kCaret, at + 1);
    if (close == std::string_view::npos) return result;  // the last "^" opens no token
    result.tokenPos = static_cast<int>(at) + 1;
    if (const auto head = TokenHeadWord(record.substr(at + 1, close - at - 1))) {
        result.tokenWord = std::string(*head);
    }
    return result;
}

int LongestTokenCount(const std::vector<std::string_view>& records) {
    int longest = 0;
    for (const auto r : records) longest = std::max(longest, TokenCount(r));
    return longest;
}

}  // namespace content
