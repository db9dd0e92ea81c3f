/*
 * Keeps a selection as a start and a length, and applies it to text passed in by the owner. It
 * holds no copy of the text, so the owner must reset the selection when the text changes.
 */
#include "ui/text_selection.h"

#include <algorithm>

#include "ui/error.h"
#include "ui/utf16.h"

namespace ui::detail {

void TextSelection::SetStart(int start, int textLength, std::string_view owner) {
    if (start < 0) throw Error("SelStart of " + std::string(owner) + " can't be negative");
    start_ = std::min(start, textLength);
    length_ = 0;
}

void TextSelection::SetLength(int length, int textLength, std::string_view owner) {
    if (length < 0) throw Error("SelLength of " + std::string(owner) + " can't be negative");
    // Clamped to what is left after the start: length 10 at start 3 of a 5-unit text becomes 2.
    length_ = std::min(length, textLength - start_);
}

void TextSelection::PlaceCaret(int caret, int textLength) {
    start_ = std::min(caret, textLength);
    length_ = 0;
}

std::string TextSelection::SelectedIn(std::string_view text) const {
    // The selection counts UTF-16 units but the string is indexed in bytes. In "né!" start 1 and
    // length 1 become offset 1 and size 2, as é takes two bytes in UTF-8.
    const utf16::ByteSpan sel = utf16::Bytes(text, start_, length_);
    return std::string(text.substr(sel.offset, sel.size));
}

std::string TextSelection::ReplacedIn(std::string_view text, std::string_view replacement) const {
    const utf16::ByteSpan sel = utf16::Bytes(text, start_, length_);
    std::string out(text);
    out.replace(sel.offset, sel.size, replacement);
    return out;
}

}  // namespace ui::detail
