// The add-sentence dialog on the real front end: English typed key by key and Chinese
// committed by an input method reach its boxes, and "确定" adds them to the custom lesson.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/main_form.h"
#include "base/document.h"
#include "content/face.h"
#include "editing/add_sentence_form.h"
#include "editing/face.h"
#include "main/program_session.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "support/build_paths.h"

namespace qt_test {
namespace add_sentence_screen_test {

namespace fs = std::filesystem;

TEST(AddSentenceOnScreen, TypedAndComposedTextIsAdded) {
    const fs::path demo = testing_support::BinaryDir() / "demo";
    if (!fs::exists(demo / "Book")) GTEST_SKIP() << "no demo folder at " << demo << " in this build";
    // A copy, so the demo's own lessons stay as they were built.
    const fs::path root = fs::temp_directory_path() / ("tavrilo-add-sentence-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::copy(demo, root, fs::copy_options::recursive);
    setenv("TAVRILO_NULL_MEDIA", "1", 1);
    App();
    auto env = std::make_unique<qt::QtEnvironment>();
    std::string error;
    auto session = program::Session::Start(*env, root, error);
    ASSERT_NE(session, nullptr) << error;
    app::MainForm& m = session->Form();
    m.PickBook = "[自建]课本1";
    m.content.PickIndex = 1;
    m.editing.ytg_Click(6);
    editing::AddSentenceForm& add = m.editing.Form8();
    qt::FormWindow* w = env->Front().WindowOf(add);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(SettleUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); }));

    // Input goes where the window system puts it: to the window's focused widget.
    auto focused = [&](ui::Control& box) {
        box.SetFocus();
        // A loaded machine may take a while to move the focus; typing before it lands
        // would reach the other box.
        EXPECT_TRUE(SettleUntil([&] { return w->focusWidget() && w->focusWidget() == w->WidgetOf(box); }));
        return w->focusWidget() ? w->focusWidget() : static_cast<QWidget*>(w);
    };
    QWidget* english = focused(add.Text2);
    for (QChar ch : QStringLiteral("Good luck")) {
        QKeyEvent down(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(english, &down);
        QKeyEvent up(QEvent::KeyRelease, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(english, &up);
    }
    QWidget* chinese = focused(add.Text3);
    QInputMethodEvent composing(QStringLiteral("zhunihaoyun"), {});
    QApplication::sendEvent(chinese, &composing);
    QInputMethodEvent done;
    done.setCommitString(QStringLiteral("祝你好运"));
    QApplication::sendEvent(chinese, &done);
    ASSERT_TRUE(SettleUntil([&] { return add.Text2.Text() == "Good luck" && add.Text3.Text() == "祝你好运"; }))
        << "'" << add.Text2.Text() << "' / '" << add.Text3.Text() << "'";
    // Asserted: an empty box would make "确定" show a message box that waits for a click.
    ASSERT_EQ(add.Text2.Text(), "Good luck");
    ASSERT_EQ(add.Text3.Text(), "祝你好运");
    w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / "add_sentence.png").string()));

    add.Command1.RaiseClick();
    const auto added = [&] {
        const auto saved = base::ReadDocumentText(root / "Book" / "[自建]课本1" / "1.dat");
        return saved && saved->find("luck$$$$$^#祝你好运#0#0#######*") != std::string::npos;
    };
    ASSERT_TRUE(SettleUntil(added)) << "the lesson file never held the sentence";
    const auto text = base::ReadDocumentText(root / "Book" / "[自建]课本1" / "1.dat");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("luck$$$$$^#祝你好运#0#0#######*"), std::string::npos) << *text;
    session.reset();
    env.reset();
    fs::remove_all(root);
}

}  // namespace add_sentence_screen_test
}  // namespace qt_test
