// Text pasted into every box of the editing dialogs, the voice settings, the word panel's
// editors and the voice-timing panel, in the real window under openbox, by Ctrl+V, by the
// middle button and by an input method's commit: no crash, and the model holds exactly what
// was pasted (a multi-line box with its line breaks as the model writes them), as the box
// shows it.
#include <gtest/gtest.h>

#include <string>

#include "box_paste.h"
#include "box_places.h"
#include "ui/utf16.h"

namespace qt_test {
namespace dialog_paste_screen_test {

// What a box with no handler of its own holds after `pasted` went into it empty. A paste puts
// the text in as it came, a multi-line box's line breaks written as the model writes them; an
// input method's commit is typed: each line break is a Return (a line break in a multi-line
// box, nothing in a one-line box) and other control characters type nothing. Either is cut at
// the box's length.
std::string PlainPaste(const ui::TextBox& box, const std::string& pasted, PasteWay way) {
    std::string text;
    if (way != PasteWay::InputMethod) {
        text = box.MultiLine() ? WithModelBreaks(pasted) : pasted;
    } else {
        for (char c : WithModelBreaks(pasted)) {
            if (c == '\r' || c == '\n') {
                if (box.MultiLine()) text += c;
            } else if (static_cast<unsigned char>(c) >= 32) {
                text += c;
            }
        }
    }
    if (box.MaxLength() > 0) text.resize(ui::utf16::ByteOffset(text, box.MaxLength()));
    return text;
}

class DialogPasteOnScreen : public BoxPlaceWindow, public ::testing::WithParamInterface<Dialog> {};

TEST_P(DialogPasteOnScreen, EveryBoxHoldsWhatWasPasted) {
    EachBox(GetParam(), [&](qt::FormWindow& window, int, ui::TextBox& box, const std::string& name) {
        // An English field takes no input method's commit (a test of its own shows it changes nothing).
        PasteEveryWay(
            window, box, name,
            [&](const std::string& pasted, PasteWay way) { EXPECT_EQ(box.Text(), PlainPaste(box, pasted, way)); },
            box.InputMethodUse() != ui::InputMethodUse::Off);
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogPasteOnScreen, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace dialog_paste_screen_test
}  // namespace qt_test
