#pragma once
// The selection of a text control (TextBox, RichTextBox) in UTF-16 code units, as the
// program counts characters. Internal to the ui layer.
#include <string>
#include <string_view>

namespace ui::detail {

class TextSelection {
public:
    int Start() const { return start_; }
    int Length() const { return length_; }

    // Out-of-range values are clamped to a text of `textLength` units, as the platform
    // does; negative values are refused with a ui::Error that names `owner`. A new
    // start empties the selection.
    void SetStart(int start, int textLength, std::string_view owner);
    void SetLength(int length, int textLength, std::string_view owner);
    // An empty selection at `caret`, clamped to the text.
    void PlaceCaret(int caret, int textLength);

    // The selected part of `text`.
    std::string SelectedIn(std::string_view text) const;
    // `text` with the selected part replaced by `replacement`.
    std::string ReplacedIn(std::string_view text, std::string_view replacement) const;

private:
    int start_ = 0;
    int length_ = 0;
};

}  // namespace ui::detail
