// The front end's boxes when the program is asked to end: a box or dialog open then is
// answered by its default (a message box by its default button, a dialog as if cancelled), the
// caller goes on with that answer, and each box opened after it is answered at once.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "ui/services.h"

namespace qt_test {
namespace boxes_at_an_end_test {

namespace mb = ui::mb;

struct Opening {
    const char* name;
    // Opens the box and gives its answer as text.
    std::function<std::string(ui::Services&)> open;
    std::string answer;  // its default's
};

std::string MsgBoxAnswer(ui::Services& s, int style) { return std::to_string(s.MsgBox("要保存吗？", style, "提示")); }

const Opening kOpenings[] = {
    {"a box of one button", [](ui::Services& s) { return MsgBoxAnswer(s, mb::OkOnly | mb::Exclamation); },
     std::to_string(mb::Ok)},
    {"Yes and No, No the default",
     [](ui::Services& s) { return MsgBoxAnswer(s, mb::YesNo | mb::Question | mb::DefaultButton2); },
     std::to_string(mb::No)},
    {"three buttons, the third the default",
     [](ui::Services& s) { return MsgBoxAnswer(s, mb::YesNoCancel | mb::DefaultButton3); }, std::to_string(mb::Cancel)},
    {"the first button the default", [](ui::Services& s) { return MsgBoxAnswer(s, mb::OkCancel); },
     std::to_string(mb::Ok)},
    {"an input box", [](ui::Services& s) { return "[" + s.InputBox("名称", "提示", "课本") + "]"; }, "[]"},
    {"the colour dialog", [](ui::Services& s) { return s.ChooseColor(0xFF).has_value() ? "chosen" : "none"; }, "none"},
};

TEST(BoxesAtAnEnd, ABoxOpenIsAnsweredByItsDefaultAndTheBoxesAfterItAtOnce) {
    App();
    for (const Opening& opening : kOpenings) {
        SCOPED_TRACE(opening.name);
        qt::QtEnvironment env;
        EXPECT_FALSE(env.services.AnswerOpenBoxes()) << "no box was open";
        qt::QtEnvironment asked;
        std::optional<bool> anyOpen;
        WhenModalOpens([&](QWidget*) { anyOpen = asked.services.AnswerOpenBoxes(); });
        EXPECT_EQ(opening.open(asked.services), opening.answer);
        EXPECT_EQ(anyOpen, true) << "the box was not open when the end was asked for";
        // The boxes after it are not shown: nothing would answer them here.
        for (const Opening& later : kOpenings) EXPECT_EQ(later.open(asked.services), later.answer) << later.name;
    }
}

}  // namespace boxes_at_an_end_test
}  // namespace qt_test
