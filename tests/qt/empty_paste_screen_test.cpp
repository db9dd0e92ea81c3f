// Ctrl+V and the middle button into every box of every window, in the real window under
// openbox, when the clipboard and the selection have no text to give: nobody holds them (a
// learner's first paste of a session), or another program holds only an image or only markup.
// The program goes on, the box keeps its text, and the model holds what the box shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <filesystem>
#include <string>

#include "box_paste.h"
#include "box_places.h"
#include "platform/media_fixture.h"
#include "x_tools.h"

namespace qt_test {
namespace empty_paste_screen_test {

enum class Holding { Nobody, AnImageOnly, MarkupOnly };
const struct {
    Holding what;
    const char* name;
} kHoldings[] = {{Holding::Nobody, "nobody holds the clipboard"},
                 {Holding::AnImageOnly, "another program holds only an image"},
                 {Holding::MarkupOnly, "another program holds only HTML"}};

class EmptyPasteOnScreen : public BoxPlaceWindow, public ::testing::WithParamInterface<Dialog> {
protected:
    void SetUp() override {
        BoxPlaceWindow::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        if (!Tool({"sh", "-c", "command -v xclip >/dev/null"})) GTEST_SKIP() << "xclip is not installed";
        QImage dot(4, 4, QImage::Format_RGB32);
        dot.fill(Qt::red);
        ASSERT_TRUE(dot.save(QString::fromStdString(image.string())));
    }

    // The clipboard and the primary selection both left as `what` says. Whichever program held
    // them gives them up to this one (xclip serves until another owner comes), which lets go.
    void Leave(Holding what) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
            clipboard->setText(QStringLiteral("taken back"), mode);
            ASSERT_TRUE(SettleUntil([&] { return clipboard->text(mode) == QStringLiteral("taken back"); }));
            clipboard->clear(mode);
        }
        ASSERT_TRUE(SettleUntil([&] { return !clipboard->ownsClipboard() && !clipboard->ownsSelection(); }));
        if (what == Holding::Nobody) return;
        for (const char* selection : {"clipboard", "primary"}) {
            const std::string serve =
                what == Holding::AnImageOnly
                    ? std::string("xclip -selection ") + selection + " -t image/png -i '" + image.string() + "'"
                    : std::string("printf '<b>bold</b>' | xclip -selection ") + selection + " -t text/html";
            ASSERT_TRUE(Tool({"sh", "-c", serve})) << serve;
        }
        for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
            ASSERT_TRUE(SettleUntil([&] {
                const QMimeData* held = clipboard->mimeData(mode);
                return held && (what == Holding::AnImageOnly ? held->hasImage() : held->hasHtml());
            })) << "xclip never took the "
                << (mode == QClipboard::Clipboard ? "clipboard" : "selection");
    }

    platform::testing::ScratchFolder scratch{"tavrilo-empty-paste"};
    std::filesystem::path image = scratch.Path() / "dot.png";
};

TEST_P(EmptyPasteOnScreen, APasteWithNoTextLeavesEveryBoxAsItWas) {
    EachBox(GetParam(), [&](qt::FormWindow& window, int, ui::TextBox& box, const std::string&) {
        for (const auto& holding : kHoldings) {
            Leave(holding.what);
            ASSERT_FALSE(HasFatalFailure());
            for (const char* way : {"Ctrl+V", "the middle button"}) {
                SCOPED_TRACE(std::string(way) + ", " + holding.name);
                box.SetText("");
                box.SetText("12");  // digits, which the time boxes take too
                QWidget* widget = FocusBox(window, box);
                ASSERT_NE(widget, nullptr);
                const std::string before = box.Text();
                box.SetSelStart(0);
                ASSERT_TRUE(SettleUntil([&] { return ShownText(widget) == before; }));
                if (way[0] == 'C') {
                    ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "ctrl+v"}));
                } else {
                    // At the box's left edge, where the caret already stands. (Waiting for the
                    // pointer to come where it already is would take xdotool's whole timeout.)
                    const QPoint at = widget->mapToGlobal(QPoint(3, widget->height() / 2));
                    ASSERT_TRUE(
                        Tool({"xdotool", "mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", "2"}));
                }
                // The window takes its input in order: once the End after the paste has moved
                // the caret, the paste has been handled.
                ASSERT_TRUE(Tool({"xdotool", "key", "--clearmodifiers", "End"}));
                EXPECT_TRUE(SettleUntil([&] { return box.SelStart() == int(before.size()); }))
                    << "the End after the paste never came";
                QWidget* now = window.WidgetOf(box);
                ASSERT_NE(now, nullptr);
                EXPECT_EQ(box.Text(), before) << "the model changed";
                EXPECT_EQ(ShownText(now), box.Text()) << "the box and the model differ";
            }
        }
    });
}

INSTANTIATE_FOR_EVERY_BOX_PLACE(EmptyPasteOnScreen);

}  // namespace empty_paste_screen_test
}  // namespace qt_test
