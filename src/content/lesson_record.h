// The lesson text and its records: the one format every lesson file, custom-book
// lesson and notebook shares.
//
//   lesson text:  "*" record "*" record "*" ... "*"     (the empty lesson is "*")
//   record:       English#Chinese#Start#End#Note#Done#[further fields#]...[@#]
//   English:      "^" token "^" token "^" ... "^"
//   word token:   surface "$" headword "$" mark "$$$$"   (mark "◆" for a key word)
//
// The format escapes nothing, so all searches here are plain byte searches on UTF-8,
// which is exact for these ASCII and "◆" markers. Positions returned are 1-based byte
// offsets into the record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view kRecordMark = "*";
inline constexpr std::string_view kKeySenMark = "@#";
inline constexpr std::string_view kNoAudioMark = "#0#0#";
inline constexpr std::string_view kKeyWordMark = "◆";
inline constexpr std::string_view kEmptyLesson = "*";

// ---- lesson text -------------------------------------------------------------

// Number of "*" marks minus one; 0 when the text holds no "*".
int CountSentences(std::string_view lessonText);

// The records between consecutive "*" marks; anything after the last "*" is ignored.
std::vector<std::string_view> SplitRecords(std::string_view lessonText);

// "*" followed by each record and a "*" after each.
std::string JoinRecords(const std::vector<std::string>& records);

// Applied to a lesson text right after it was read from its file.
std::string NormaliseLessonText(std::string text);

// ---- fields ------------------------------------------------------------------

// The positions of the first six "#" of a record (1-based, 0 where missing).
struct HashPositions {
    std::array<int, 6> pos{};
    int found = 0;  // how many of the six exist
};
HashPositions FindHashPositions(std::string_view record);

// Field k (1 to 6) of a record, or nullopt when the record lacks its closing "#".
std::optional<std::string_view> RecordField(std::string_view record, int k);

inline std::optional<std::string_view> EnglishField(std::string_view r) { return RecordField(r, 1); }
// The English a sentence shows: its first field, or the whole record when it has no "#"
// (a cut-short record is still a sentence with its words).
std::string_view SentenceEnglish(std::string_view record);
inline std::optional<std::string_view> ChineseField(std::string_view r) { return RecordField(r, 2); }
inline std::optional<std::string_view> StartField(std::string_view r) { return RecordField(r, 3); }
inline std::optional<std::string_view> EndField(std::string_view r) { return RecordField(r, 4); }
inline std::optional<std::string_view> AnnoField(std::string_view r) { return RecordField(r, 5); }
inline std::optional<std::string_view> DoneField(std::string_view r) { return RecordField(r, 6); }

// DoneField is exactly "1".
bool IsPassed(std::string_view record);
// AnnoField is not empty once leading and trailing blanks are cut.
bool HasNote(std::string_view record);
// The record's last two characters are "@#" (what the key-sentence filter keeps).
bool EndsWithKeySenMark(std::string_view record);
// The record from its first "#" to its end; empty when it has no "#".
std::string_view RecordTail(std::string_view record);
// The caption of a sentence's closing full-text label: its RecordTail, or "#" alone for a
// record without one, so that every record closes with a label that begins with "#".
std::string_view SentenceEndCaption(std::string_view record);
// The loader's key-sentence test: an "@" somewhere after the record's first "#".
bool IsKeySentence(std::string_view record);
// "#0#0#" anywhere in the record: a sentence without a place in a recording.
bool HasNoAudioMark(std::string_view record);

// ---- tokens ------------------------------------------------------------------

// The tokens of an English field: the texts between consecutive "^" marks. A field
// with fewer than two "^" has none.
std::vector<std::string_view> Tokens(std::string_view englishField);
// Token count of a record's SentenceEnglish: its "^" marks minus one, at least 0.
int TokenCount(std::string_view record);

bool IsWordToken(std::string_view token);
// What a label shows: the surface text of a word token, a separator token as it is.
std::string_view TokenDisplay(std::string_view token);
// Text between the token's first and second "$"; nullopt for a separator token.
std::optional<std::string_view> TokenHeadWord(std::string_view token);
bool IsKeyWordToken(std::string_view token);
// The 1-based number of the record's first token whose headword is `headWord` (with
// keyWordOnly, the first such token that is a key word); 0 when none is, or for "".
int FirstTokenWithHeadWord(std::string_view record, std::string_view headWord, bool keyWordOnly);

// The display parts of every token in order.
std::string PlainEnglish(std::string_view englishField);

// GetTokenWord as a pure rule: the token with the given 1-based index of a record.
struct TokenWordResult {
    int tokenPos = 0;                      // byte position of the token's opening "^"; 0 = no such token
    std::optional<std::string> tokenWord;  // headword; nullopt for a separator or a missing token
};
TokenWordResult FindTokenWord(std::string_view record, int tokenIndex);

// Greatest token count over the records; 0 when none has a token.
int LongestTokenCount(const std::vector<std::string_view>& records);

// Number of non-overlapping occurrences of needle in hay.
int CountOccurrences(std::string_view hay, std::string_view needle);

}  // namespace content
