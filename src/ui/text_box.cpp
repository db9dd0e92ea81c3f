/*
 * Keeps a text box's properties and selection, and sizes bordered boxes to stand over labels. The
 * selection object holds no text, so its calls are given the current text or its length in UTF-16
 * units. Replacing the selected text leaves the wanted caret in a file-level record, then sets the
 * text; the text-changed hook uses up that record, and without one it puts the caret at the start.
 * Box sizes start from pixel constants and are turned into twips with the screen's factor.
 */
#include "ui/text_box.h"

#include <cmath>

#include "ui/char_at_point.h"
#include "ui/environment.h"
#include "ui/form.h"
#include "ui/typing.h"
#include "ui/utf16.h"

namespace ui {
namespace {

// Typing places the caret after the new text before the box tells of the change, as the
// platform's edit box does: a Change handler that selects part of the text keeps its
// selection. One window thread, so one typing at a time; a nested assignment inside the
// handler is an assignment of its own and puts the caret at the start.
struct PendingCaret {
    // Null when no replacement is waiting. It is compared with `this` to tell whose caret the
    // record holds.
    const TextBox* box = nullptr;
    int caret = 0;
};
PendingCaret pendingCaret;

}  // namespace

double TextBox::BorderedLineRoom() const { return kBorderedLineRoomPixels * Parent().Env().Desktop().TwipsPerPixel(); }
double TextBox::BorderedSideRoom() const { return kBorderedSideRoomPixels * Parent().Env().Desktop().TwipsPerPixel(); }
double TextBox::BorderedLead() const { return kBorderedLeadPixels * Parent().Env().Desktop().TwipsPerPixel(); }

void PlaceOverLine(TextBox& box, const Control& line, double width) {
    const double room = box.BorderedLineRoom();
    // Half the room goes above the line and half below. At 15 twips per pixel the room is 6 * 15 =
    // 90, so a line with Top 1000 and Height 240 gets a box with Top 955 and Height 330, 45 beyond
    // the line at both ends.
    box.Move(line.Left(), line.Top() - room / 2, width, line.Height() + room);
}

namespace {

// Rounds the text up to whole pixels, then adds the side room. At 15 twips per pixel a text of 100
// twips is 6.67 pixels, so it takes 7, or 105 twips; with 7 * 15 = 105 of side room the box is 210
// wide.
double WidthForText(const TextBox& box, double textWidth) {
    const double pixel = box.Parent().Env().Desktop().TwipsPerPixel();
    // A hair over a whole pixel is measuring noise, not a pixel more.
    return std::ceil(textWidth / pixel - 1e-6) * pixel + box.BorderedSideRoom();
}

}  // namespace

void PlaceOverWord(TextBox& box, const Control& word, double textWidth) {
    const double room = box.BorderedLineRoom();
    // The box starts to the left of the word by its frame and margin, so that its first letter
    // falls on the word's own Left.
    box.Move(word.Left() - box.BorderedLead(), word.Top() - room / 2, WidthForText(box, textWidth),
             word.Height() + room);
}

void FitWidthToText(TextBox& box, double textWidth) { box.SetWidth(WidthForText(box, textWidth)); }

TextBox::TextBox(const ControlInit& init) : Control(init, Kind::TextBox) {
    SetSizeSilently(1215, 285);
    SetBackColor(color::Window);
}

void TextBox::SetMultiLine(bool b) {
    if (b == multiLine_) return;
    multiLine_ = b;
    Notify(Prop::Appearance);
}
void TextBox::SetLocked(bool b) {
    if (b == locked_) return;
    locked_ = b;
    Notify(Prop::Appearance);
}
void TextBox::SetMaxLength(int n) {
    if (n < 0) throw Error("MaxLength of " + Path() + " can't be negative");
    // 0, the default, means no limit. TypeCharacter applies the limit; a text that is already
    // longer stays as it is.
    maxLength_ = n;
}
void TextBox::SetAlignment(ui::Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    Notify(Prop::Appearance);
}
void TextBox::SetBorderStyle(int b) {
    if (b != 0 && b != 1) throw Error("BorderStyle of " + Path() + " must be 0 or 1");
    if (b == borderStyle_) return;
    borderStyle_ = b;
    Notify(Prop::Appearance);
}
void TextBox::SetScrollBars(int s) {
    if (s < 0 || s > 3) throw Error("ScrollBars of " + Path() + " must be 0 to 3");
    if (s == scrollBars_) return;
    scrollBars_ = s;
    Notify(Prop::Appearance);
}
void TextBox::SetPasswordChar(std::string_view c) {
    if (c == passwordChar_) return;
    passwordChar_ = c;
    Notify(Prop::Appearance);
}

void TextBox::SetContextMenuSuppressed(bool b) {
    if (b == noContextMenu_) return;
    noContextMenu_ = b;
    Notify(Prop::Appearance);
}

void TextBox::SetCaretHidden(bool b) {
    if (b == caretHidden_) return;
    caretHidden_ = b;
    Notify(Prop::Appearance);
}

void TextBox::SetInputMethodUse(ui::InputMethodUse use) {
    if (use == inputMethod_) return;
    inputMethod_ = use;
    Notify(Prop::Appearance);
}

void TextBox::SetSelStart(int start) {
    // There is no early return for an equal start, because assigning the same start still empties
    // the selection.
    sel_.SetStart(start, utf16::Length(Text()), Path());
    Notify(Prop::Selection);
}

void TextBox::SetSelLength(int length) {
    sel_.SetLength(length, utf16::Length(Text()), Path());
    Notify(Prop::Selection);
}

std::string TextBox::SelText() const { return sel_.SelectedIn(Text()); }

void TextBox::SetSelText(std::string_view replacement) {
    // Worked out before SetText, which moves the selection. In "abcd" with start 1 and length 2,
    // replacing by "X" gives "aXd" and the caret 1 + 1 = 2.
    const int caret = sel_.Start() + utf16::Length(replacement);
    pendingCaret = {this, caret};
    SetText(sel_.ReplacedIn(Text(), replacement));  // raises Change
    // Unchanged text raises nothing: the caret still goes after the replacement.
    if (pendingCaret.box == this) sel_.PlaceCaret(caret, utf16::Length(Text()));
    // A record left behind after unchanged text would make the next plain assignment to this box
    // look like typing.
    pendingCaret = {};
    Notify(Prop::Selection);
}

void TextBox::OnTextChanged() {
    if (pendingCaret.box == this) {
        sel_.PlaceCaret(pendingCaret.caret, utf16::Length(Text()));
        // Used up at once, so a further assignment to the box finds no record and takes the
        // caret-at-start path below.
        pendingCaret = {};
        return;
    }
    // An assignment puts the caret at the start, as the platform does.
    sel_.PlaceCaret(0, 0);
}

void TextBox::TypeCharacter(int keyAscii, std::string_view utf8) {
    if (locked_) return;
    // Counts the length the text would have after the selection is replaced. With MaxLength 5 and
    // a full box, one character over 2 selected units gives 5 - 2 + 1 = 4 and passes; with nothing
    // selected it gives 6 and is dropped. Codes below 32 skip the limit, so Back (8) still works
    // in a full box.
    if (keyAscii >= 32 && maxLength_ > 0 && utf16::Length(Text()) - sel_.Length() + utf16::Length(utf8) > maxLength_)
        return;
    detail::TypeIntoSelection(*this, keyAscii, std::string(utf8));
}

void TextBox::AcceptTypedKey(int keyAscii) { TypeCharacter(keyAscii, utf16::Encode(char32_t(keyAscii))); }

void TextBox::CopyPropertiesFrom(const Control& other) {
    Control::CopyPropertiesFrom(other);
    auto& o = static_cast<const TextBox&>(other);
    // The selection is not copied: it belongs to this box's own text.
    passwordChar_ = o.passwordChar_;
    maxLength_ = o.maxLength_;
    scrollBars_ = o.scrollBars_;
    borderStyle_ = o.borderStyle_;
    alignment_ = o.alignment_;
    multiLine_ = o.multiLine_;
    locked_ = o.locked_;
    noContextMenu_ = o.noContextMenu_;
    caretHidden_ = o.caretHidden_;
    inputMethod_ = o.inputMethod_;
}

int TextBox::CharFromPos(double x, double y) const {
    // 0 stands for no wrapping: a single-line box, or one without a width yet, breaks at line
    // breaks alone.
    const double wrapWidth = multiLine_ && Width() > 0 ? Width() : 0;
    return CharAtPoint(Parent().Env().Metrics(), Text(), Font(), wrapWidth, x, y,
                       [this](int) -> const ui::Font& { return Font(); });
}

TextBox& EnglishOnly(TextBox& box) {
    box.SetInputMethodUse(InputMethodUse::Off);
    return box;
}

}  // namespace ui
