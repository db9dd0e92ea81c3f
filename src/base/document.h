#pragma once
// Document text files: every data file of the program is a document whose
// plain text holds the records. Reading accepts an RTF document (as a
// standard rich-text control writes it, whatever its header holds) or plain
// text in the Chinese code page; writing saves the plain text as an RTF
// document in the Chinese code page (936).
//
// Line breaks: the plain text uses "\r\n" between paragraphs, as the
// program's texts do. Reading turns \par and \line into "\r\n"; writing turns
// "\r\n" into \par. A lone "\r" or "\n" is written as a Unicode character
// escape so that it, too, reads back unchanged.
//
// The paragraph mark that closes a document is not text: the writer ends
// every document with one and the reader drops the last \par of a document,
// so reading a saved file gives back exactly the text written, with no line
// break or blank added after the last character.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/merge_rule.h"

namespace base {

class SeenFiles;

// The character format of a run of an RTF document, as far as a rich-text box shows it.
struct TextStyle {
    std::string fontName;  // "" when the document names none
    double size = 0;       // points; 0 when the document gives none
    bool bold = false, italic = false, underline = false;
    long color = -1;  // RGB; -1 for the automatic colour
    bool operator==(const TextStyle&) const = default;
};
// A run starts at a byte of the plain text and lasts until the next run.
struct StyledRun {
    size_t begin;
    TextStyle style;
};
struct StyledText {
    std::string text;
    std::vector<StyledRun> runs;  // none for plain text
};

// True when the bytes begin (after optional blanks and line breaks) with "{\rtf".
bool LooksLikeRtf(std::string_view bytes);

// Plain text of an RTF document. Groups, control words and symbols are
// read; \'hh bytes are decoded in the code page of the font in force for
// their kind of text (\loch, \hich, \dbch with \f and \af, as word processors
// mark Chinese runs), by its character set (134 GBK, 136 Big5, 128 Shift-JIS,
// 0 and 1 the document's) or of the document (\ansicpg; 936 when neither says); \uN
// gives the character and skips the \ucN fallback characters; destinations
// ({\*...}, font, colour and style tables, document information, pictures,
// objects, headers) give no text; \tab is a tab. Damaged input (truncated,
// unbalanced braces, binary, very deep nesting) gives the text read so far
// and never fails. Nothing when the bytes are not an RTF document. With
// `whole`, also whether that text is all the document holds: its own group
// closed with nothing but blanks after it, and every \'hh byte decoded.
std::optional<std::string> ParseRtf(std::string_view rtf, bool* whole = nullptr);

// The same text with its runs of character format (font, size, bold, italic, underline,
// colour from the colour table). Only text gets a format: pictures, objects and field
// instructions stay skipped as above. With `whole`, as for ParseRtf.
std::optional<StyledText> ParseStyledRtf(std::string_view rtf, bool* whole = nullptr);

// The RTF document for a plain text: code page 936, the font "宋体", Chinese
// characters as \'hh pairs, characters outside the code page as \uN.
std::string MakeRtf(std::string_view text);

// Plain text of a file that is not RTF: text in the Chinese code page (GBK),
// or Unicode text that says so by a byte order mark; well-formed UTF-8 that
// holds characters of three or more bytes (Chinese text saved as UTF-8) is
// taken as UTF-8. Undecodable bytes become U+FFFD.
std::string DecodePlainText(std::string_view bytes);

// The plain text of document bytes of either kind.
std::string DocumentBytesToText(std::string_view bytes);

// The plain text of document bytes and whether it is all they hold: not for an RTF
// document cut short or followed by more than blanks, nor for bytes of either kind that
// do not decode (which the text shows as U+FFFD). A file read only in part must not be
// saved over: what was not read would be lost.
struct DocumentReading {
    std::string text;
    bool whole = true;
};
DocumentReading ReadDocumentBytes(std::string_view bytes);
// The plain text of the regular file at `path` (as ReadRegularFile reads it: never a pipe)
// when it reads whole within `maxBytes`; nothing otherwise. Nothing is remembered as read: a look at what another
// party left on disk.
std::optional<std::string> WholeDocumentAt(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The plain text of a document file; nothing when the file cannot be read.
std::optional<std::string> ReadDocumentText(const std::filesystem::path& path);

// The styled text of a document file (plain text has no runs); nothing when the file
// cannot be read.
std::optional<StyledText> ReadStyledDocument(const std::filesystem::path& path);

// Saves the text as an RTF document, atomically (see atomic_file.h); false
// when the file could not be written, the old file then being unchanged and
// `error` (when given) the system's error number. With `seen`, a file that changed on disk
// since that memory saw it gets the text merged into it by `rule` (seen_files.h), or is
// left as it is (kErrorChangedOnDisk); `written` (when given) is the text now in the file.
bool WriteDocumentText(SeenFiles* seen, const std::filesystem::path& path, std::string_view text, int* error = nullptr,
                       MergeRule rule = MergeRule::Records, std::string* written = nullptr);
// The same with no memory: the file is written as it stands (a file the program makes).
bool WriteDocumentText(const std::filesystem::path& path, std::string_view text, int* error = nullptr);

}  // namespace base
