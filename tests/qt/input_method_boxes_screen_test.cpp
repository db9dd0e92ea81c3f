// Which boxes of the real window an input method composes in: none of the answer boxes that
// take only English letters (a commit sent there all the same changes nothing), Latin letters
// first in the English fields of the dialogs that edit a sentence, and any text elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <map>
#include <string>

#include "box_paste.h"
#include "box_places.h"

namespace qt_test {
namespace input_method_boxes_screen_test {

enum class Use { Any, PreferLatin, Off };

// By the box's name in the table of places; a box not named takes any input method.
const std::map<std::string, Use>& Uses() {
    static const std::map<std::string, Use> uses = {
        {"WordDictation, word dictation's box", Use::Off},
        {"FreeSpelling, free spelling's box", Use::Off},
        {"WordFillIn, word fill-in's box", Use::Off},
        {"WordStudyCopy, word-in-sentence study's copy box", Use::Off},
        {"ReverseDictation, reverse dictation's box", Use::Off},
        {"SentenceEdit, its English box", Use::PreferLatin},
        {"AddSentence, its English box", Use::PreferLatin},
        {"Split, its English box", Use::PreferLatin},
    };
    return uses;
}

class InputMethodBoxesOnScreen : public BoxPlaceWindow, public ::testing::WithParamInterface<Dialog> {};

TEST_P(InputMethodBoxesOnScreen, OnlyTheEnglishBoxesTurnTheInputMethodAway) {
    EachBox(GetParam(), [&](qt::FormWindow& window, int, ui::TextBox& box, const std::string& name) {
        const auto row = Uses().find(name);
        const Use use = row == Uses().end() ? Use::Any : row->second;
        box.SetText("");
        box.SetText("ab");
        QWidget* widget = FocusBox(window, box);
        ASSERT_NE(widget, nullptr);
        const std::string before = box.Text();
        EXPECT_EQ(widget->testAttribute(Qt::WA_InputMethodEnabled), use != Use::Off && !box.Locked())
            << "whether an input method composes there";
        EXPECT_EQ(bool(widget->inputMethodHints() & Qt::ImhLatinOnly), use == Use::Off);
        EXPECT_EQ(bool(widget->inputMethodHints() & Qt::ImhPreferLatin), use == Use::PreferLatin);
        if (use != Use::Off) return;
        // Pinyin composed and committed as an input method left on would send it.
        QInputMethodEvent composing(QStringLiteral("ganou"), {});
        QApplication::sendEvent(widget, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("干呕"));
        QApplication::sendEvent(widget, &commit);
        Settle(100);
        EXPECT_EQ(box.Text(), before) << "the commit was typed into the box";
        EXPECT_EQ(ShownText(window.WidgetOf(box)), before) << "the box shows the input method's text";
    });
}

INSTANTIATE_FOR_EVERY_BOX_PLACE(InputMethodBoxesOnScreen);

}  // namespace input_method_boxes_screen_test
}  // namespace qt_test
