#pragma once
// A text box, single or multi-line. SelStart and SelLength count UTF-16 code
// units, as the program counts characters. Typing (the driver or the front end)
// goes through KeyPress, which may change or cancel the character, then the text
// changes at the selection and Change is raised.
#include "ui/control.h"
#include "ui/text_selection.h"

namespace ui {

// What an input method may do in a box: compose anything (a box that takes Chinese), or nothing
// at all (a box that takes only English letters, Latin letters whatever the learner's toggle key
// says: its keys, the check keys among them, reach it and its window as with the input method
// off, whatever state a box of Chinese left the input method in).
enum class InputMethodUse { Any, Off };

class TextBox : public Control {
public:
    explicit TextBox(const ControlInit& init);

    // What a one-line box with a border draws round its line of text, in pixels: its frame
    // and inner margin, three pixels above the line and three below.
    static constexpr double kBorderedLineRoomPixels = 6;
    // That room in twips on the box's screen.
    double BorderedLineRoom() const;
    // What it draws beside its text, in pixels: its frame and inner margin, three pixels
    // before the first letter and three after the caret, and the caret after the last letter.
    static constexpr double kBorderedSideRoomPixels = 7, kBorderedLeadPixels = 3;
    // That room, and the part of it before the first letter, in twips on the box's screen.
    double BorderedSideRoom() const;
    double BorderedLead() const;

    bool CanFocus() const override { return true; }

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool b);
    bool Locked() const { return locked_; }
    void SetLocked(bool b);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    ui::Alignment Alignment() const { return alignment_; }
    void SetAlignment(ui::Alignment a);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int b);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const { return scrollBars_; }
    void SetScrollBars(int s);
    const std::string& PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(std::string_view c);

    // The right-click menu of the edit box is suppressed (answer boxes).
    bool ContextMenuSuppressed() const { return noContextMenu_; }
    void SetContextMenuSuppressed(bool b);
    // The box shows no caret while it has the focus (a box that only passes the focus on,
    // or one whose caret would mislead).
    bool CaretHidden() const { return caretHidden_; }
    void SetCaretHidden(bool b);
    ui::InputMethodUse InputMethodUse() const { return inputMethod_; }
    void SetInputMethodUse(ui::InputMethodUse use);

    int SelStart() const { return sel_.Start(); }
    int SelLength() const { return sel_.Length(); }
    // Out-of-range values are clamped to the text, as the platform does; negative
    // values are refused.
    void SetSelStart(int start);
    void SetSelLength(int length);
    std::string SelText() const;
    void SetSelText(std::string_view replacement);

    // Typing one character (after KeyPress let it through): Back deletes, Return
    // inserts a line break in a multi-line box, others replace the selection.
    // Locked boxes ignore typing.
    void TypeCharacter(int keyAscii, std::string_view utf8);

    // The UTF-16 index of the character at (x, y), twips inside the box, laid out in
    // the box's font by the rule of RichTextBox::CharFromPos (lines break at line
    // breaks and, when MultiLine, at the box's width). -1 for an empty box.
    int CharFromPos(double x, double y) const;

    void AcceptTypedKey(int keyAscii) override;
    void CopyPropertiesFrom(const Control& other) override;

protected:
    void OnTextChanged() override;

private:
    std::string passwordChar_;
    detail::TextSelection sel_;
    int maxLength_ = 0;
    int scrollBars_ = 0;
    int borderStyle_ = 1;
    ui::Alignment alignment_ = ui::Alignment::Left;
    bool multiLine_ = false;
    bool locked_ = false;
    bool noContextMenu_ = false;
    bool caretHidden_ = false;
    ui::InputMethodUse inputMethod_ = ui::InputMethodUse::Any;
};

// Lays a one-line bordered box over a line of text (a word's label), `width` wide: what is
// typed into it stands where the line's letters stand, its frame round them.
void PlaceOverLine(TextBox& box, const Control& line, double width);
// Lays a one-line bordered box over a word's label for a text `textWidth` wide: the text stands
// where the word's letters stand, the box's frame, margins and caret beside it.
void PlaceOverWord(TextBox& box, const Control& word, double textWidth);
// The box as wide as a text `textWidth` wide with its frame, margins and caret beside it (whole
// pixels for the text: a pixel short, the box scrolls its first letter away or draws the text
// against its frame).
void FitWidthToText(TextBox& box, double textWidth);

// `box`, made a box of English letters only (InputMethodUse::Off), for its declaration.
TextBox& EnglishOnly(TextBox& box);

}  // namespace ui
