#pragma once
// The bulk import's reading of a pasted text: its lines, blank lines dropped, "*" cutting a
// line like a line break, spaces at the whole text's two ends removed.
#include <string>
#include <string_view>
#include <vector>

namespace editing {

// Whether the text holds a line break at all (a one-line text is no import).
bool HasLineBreak(std::string_view text);
// The text as the import stores it: "*" before, between and after its lines, every run of
// separators one "*" (a run longer than 1838 leaves an empty line).
std::string NormaliseBulkText(std::string_view text);
// The lines between the "*" of a normalised text.
std::vector<std::string> BulkLines(std::string_view normalised);

// What the pairs of an import came to. `stoppedAt` is the first line of the pair that
// could not be saved, or the number of lines when every pair was tried.
struct BulkTally {
    int added = 0;
    int noEnglish = 0;  // refused: an empty English line
    int tooLarge = 0;   // refused: the lesson would grow past what the loader opens
    size_t stoppedAt = 0;
};
// The closing message of an import that tried every pair: the designed words alone when
// every pair was added, else with what was added and what was refused and why.
std::string BulkDoneText(const BulkTally& tally);
// The message of an import stopped by a pair that could not be saved: what was added,
// what was refused, and that the pairs not tried stay in the box (`leftPairs` of them).
std::string BulkStoppedText(const BulkTally& tally, size_t leftPairs);
// Lines as a pasted text: one a line, CR LF between them.
std::string JoinBulkLines(const std::vector<std::string>& lines, size_t from);

}  // namespace editing
