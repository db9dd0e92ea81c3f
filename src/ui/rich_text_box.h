#pragma once
// A rich-text box: text with a font and colour per character, a selection in
// UTF-16 code units, the character under a point, and load and save of
// document files (RTF or Chinese-code-page text) through the base layer.
//
// Assigning Text resets every character to the box's own Font and ForeColor.
// The Sel* properties read the format of the first selected character (of the
// character before the caret when nothing is selected) and write the format of
// every selected character.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/stored_file.h"
#include "ui/control.h"
#include "ui/text_selection.h"

namespace base {
struct StyledRun;
}

namespace ui {

struct CharFormat {
    Font font;
    long color = color::WindowText;
    bool operator==(const CharFormat&) const = default;
};

class RichTextBox : public Control {
public:
    explicit RichTextBox(const ControlInit& init);
    bool CanFocus() const override { return true; }

    bool Locked() const { return locked_; }
    void SetLocked(bool b);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool b);
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int s);
    // 0: a bare text surface, 1: a sunken frame.
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool b) { hideSelection_ = b; }
    // No caret shows while the box has the focus.
    bool CaretHidden() const { return caretHidden_; }
    void SetCaretHidden(bool b);

    int TextLength() const { return int(formatOfUnit_.size()); }
    int SelStart() const { return sel_.Start(); }
    int SelLength() const { return sel_.Length(); }
    void SetSelStart(int start);
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection; the new text takes the format at the caret.
    void SetSelText(std::string_view text);

    const CharFormat& FormatAt(int unit) const;
    long SelColor() const { return SelFormat().color; }
    void SetSelColor(long c);
    bool SelBold() const { return SelFormat().font.Bold; }
    void SetSelBold(bool b);
    bool SelItalic() const { return SelFormat().font.Italic; }
    void SetSelItalic(bool b);
    bool SelUnderline() const { return SelFormat().font.Underline; }
    void SetSelUnderline(bool b);
    const std::string& SelFontName() const { return SelFormat().font.Name; }
    void SetSelFontName(std::string_view name);
    double SelFontSize() const { return SelFormat().font.Size; }
    void SetSelFontSize(double size);

    // The UTF-16 index of the character at (x, y), twips inside the box, laid out
    // with the form's TextMetrics (lines break at line breaks and, when MultiLine,
    // at the box's width). A point past a line's end gives its last character;
    // below the last line, the last line. -1 for an empty box.
    int CharFromPos(double x, double y) const;

    // Loads a document of the program folder, read within `maxBytes` as stored files are
    // (base/stored_file.h): its plain text, and an RTF document's character formats. The
    // box takes what was read, also of a document read only in part, and keeps its text
    // when nothing could be; the reading says which.
    base::StoredDocument LoadFile(const base::ProgramFolder& folder, std::string_view programPath,
                                  std::uintmax_t maxBytes);
    // Saves the plain text as an RTF document (throws ui::Error on failure).
    void SaveFile(const std::filesystem::path& path) const;

    void AcceptTypedKey(int keyAscii) override;
    void CopyPropertiesFrom(const Control& other) override;

protected:
    void OnTextChanged() override;

private:
    const CharFormat& SelFormat() const;
    void ApplyRuns(const std::string& text, const std::vector<base::StyledRun>& runs);
    template <class F>
    void ApplyToSelection(F change);
    std::uint16_t Intern(const CharFormat& f);
    CharFormat BaseFormat() const { return {Font(), ForeColor()}; }

    std::vector<CharFormat> formats_;          // distinct formats in use
    std::vector<std::uint16_t> formatOfUnit_;  // one entry per UTF-16 unit
    CharFormat caretFormat_;                   // format for typing with no selection
    detail::TextSelection sel_;
    int scrollBars_ = 0;
    int borderStyle_ = 1;
    bool locked_ = false;
    bool multiLine_ = true;
    bool hideSelection_ = true;
    bool caretHidden_ = false;
    bool replacing_ = false;
};

}  // namespace ui
