// The tutorials on the real front end over a copy of the demo folder: the viewer draws a
// formatted page and a real click on a link phrase hands its address to the desktop's
// opener as one argument; the grammar window loads a text at a real click on its tree;
// the phonetic chart shows its picture. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "app/main_form.h"
#include "main/program_session.h"
#include "opener_stand_in.h"
#include "qt/form_window.h"
#include "qt/qt_environment.h"
#include "qt_test_app.h"
#include "support/build_paths.h"
#include "tutorials/document_viewer.h"
#include "tutorials/face.h"
#include "tutorials/grammar_form.h"
#include "tutorials/phonetic_chart.h"

namespace qt_test {
namespace tutorials_screen_test {

namespace fs = std::filesystem;

// Gives each test its own copy of the demo folder and a program session running over it, so
// whatever a test writes there is gone before the next one. The session is started on the
// environment and holds to the order environment first, session second, both in SetUp and,
// reversed, in TearDown. Tests show a form, wait for its window through Shown, then act on the Qt
// widgets behind its controls.
class TutorialsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path demo = testing_support::BinaryDir() / "demo";
        if (!fs::exists(demo / "SETTING" / "word.rtf"))
            GTEST_SKIP() << "no demo folder at " << demo << " in this build";
        // The process id keeps test processes running at the same time out of each other's
        // folders; a folder left under the same id is cleared before the copy.
        root = fs::temp_directory_path() / ("tavrilo-tutorials-screen-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::copy(demo, root, fs::copy_options::recursive);
        // Set before the application and the session are made, so that code reading it at start-up
        // already finds it.
        setenv("TAVRILO_NULL_MEDIA", "1", 1);
        App();
        env = std::make_unique<qt::QtEnvironment>();
        std::string error;
        session = program::Session::Start(*env, root, error);
        ASSERT_NE(session, nullptr) << error;
    }
    // Also runs after a skipped SetUp, when both pointers are null and root is empty, so nothing
    // happens. The error_code overload keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        session.reset();
        env.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    app::MainForm& m() { return session->Form(); }
    // Null when the form has no window or the window is not exposed before the wait runs out, so
    // callers assert on the result. The native handle is tested first because it is null until Qt
    // creates the window.
    qt::FormWindow* Shown(ui::Form& form) {
        qt::FormWindow* w = env->Front().WindowOf(form);
        if (!w || !SettleUntil([&] { return w->windowHandle() && w->windowHandle()->isExposed(); })) return nullptr;
        Settle(100);
        return w;
    }
    // Delivers the press and release straight to the widget, synchronously, so both handlers have
    // run on return. The point is in the target's own coordinates: for a scrolling widget, pass
    // its viewport. The release carries no held buttons, since Qt reports the state after the
    // event.
    static void ClickAt(QWidget* target, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        Settle(30);
    }
    // The grammar window shown, with its window; its tree's widget, or null.
    QTreeWidget* ShowGrammarTree(qt::FormWindow*& w) {
        m().tutorials.ShowGrammarTutorial();
        w = Shown(m().tutorials.Form5);
        // The cast gives null when the control is backed by another kind of widget, so one null
        // check in the caller covers both failures.
        return w ? qobject_cast<QTreeWidget*>(w->WidgetOf(m().tutorials.Form5.TreeView1)) : nullptr;
    }
    void Save(qt::FormWindow* w, const char* name) {
        w->grab().toImage().save(QString::fromStdString((ArtifactFolder() / name).string()));
    }

    fs::path root;
    std::unique_ptr<qt::QtEnvironment> env;
    std::unique_ptr<program::Session> session;
};

// Polls every 20 ms on the steady clock, which changes of the system time do not move. A file
// already there returns true at once.
bool WaitForFile(const fs::path& file) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleDeadlineMs);
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST_F(TutorialsOnScreen, TheViewerDrawsAFormattedPageAndALinkClickOpensItsAddress) {
    tutorials::Form11& viewer = m().tutorials.Form11;
    viewer.ShowPage("单词词形变化说明", "\\SETTING\\word.rtf");
    qt::FormWindow* w = Shown(viewer);
    ASSERT_NE(w, nullptr);
    auto* edit = qobject_cast<QTextEdit*>(w->WidgetOf(viewer.RichTextBox1));
    ASSERT_NE(edit, nullptr);
    const QString text = edit->toPlainText();
    // An index into the plain text serves as a cursor position too, as both count a paragraph
    // break as one. Every later position is reckoned from it, so a missing phrase (-1) must stop
    // the test here.
    const int link = int(text.indexOf(QString::fromUtf8("点击这里")));
    ASSERT_GE(link, 0) << text.toStdString();

    // The page's own formats reach the screen: a bold heading, the link phrase in blue.
    QTextCursor at(edit->document());
    // charFormat describes the character before the cursor: position 2 reads the second character
    // of the page, and link + 2 the second of the phrase, clear of its edge.
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    at.setPosition(link + 2);
    EXPECT_EQ(at.charFormat().foreground().color(), QColor(0, 70, 160));
    EXPECT_TRUE(at.charFormat().fontUnderline());
    Save(w, "qt-viewer.png");
    const QImage shot = w->grab().toImage();
    // The phrase's colour (0, 70, 160) passes all three bounds: 160 > 120, 0 < 60, 70 < 110.
    // Bounds rather than equality let in slightly blended pixels at the edges of the glyphs.
    int blue = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > 120 && c.red() < 60 && c.green() < 110) ++blue;
        }
    EXPECT_GT(blue, 20) << "the blue link phrase is drawn";

    // A shell stand-in on PATH writes down what it was handed.
    OpenerStandIn opener(root);
    const fs::path& record = opener.Record();
    // The middle of the phrase's second character, on the text's own layout.
    QTextCursor second(edit->document());
    // Positions link + 1 and link + 2 are the two sides of the second character. With carets at x
    // = 40 and x = 56 the click lands at 48, inside it. cursorRect answers in viewport
    // coordinates, hence the click on the viewport.
    second.setPosition(link + 1);
    const QRect left = edit->cursorRect(second);
    second.setPosition(link + 2);
    const QRect right = edit->cursorRect(second);
    ClickAt(edit->viewport(), QPoint((left.center().x() + right.center().x()) / 2, left.center().y()));
    // Done before the assertions, which can leave the test early.
    opener.Restore();
    ASSERT_TRUE(WaitForFile(record)) << "the opener was not started; caret at " << viewer.RichTextBox1.SelStart();
    std::ifstream in(record);
    std::string count, address, more;
    // The record holds the argument count, then the arguments. One whole address makes exactly two
    // lines, so a third means it was split or something was added.
    std::getline(in, count);
    std::getline(in, address);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(address, "https://tavrilo.example.org/word.htm");
    EXPECT_FALSE(std::getline(in, more));
}

TEST_F(TutorialsOnScreen, TheGrammarWindowLoadsATextAtARealNodeClick) {
    // Emptied so that the wait after the click cannot be met by a value left from before.
    m().tutorials.GraLesson = "";
    tutorials::Form5& g = m().tutorials.Form5;
    qt::FormWindow* w = nullptr;
    QTreeWidget* tree = ShowGrammarTree(w);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 21);
    QTreeWidgetItem* item = tree->topLevelItem(0)->child(0);  // "名词复数的规则变化"
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->text(0), QString::fromUtf8("名词复数的规则变化"));
    // Scrolling to an item also opens its collapsed parents, without which a child has no place in
    // the view to click.
    tree->scrollToItem(item);
    ASSERT_TRUE(SettleUntil([&] { return tree->viewport()->rect().contains(tree->visualItemRect(item).center()); }))
        << "the item never came into view";
    ClickAt(tree->viewport(), tree->visualItemRect(item).center());
    ASSERT_TRUE(SettleUntil([&] { return m().tutorials.GraLesson == "名词复数的规则变化"; }));
    // rfind from position 0 is a starts-with test. The form's text is checked here and the
    // widget's below, so a text that never reaches the widget is caught.
    EXPECT_EQ(g.RichTextBox1.Text().rfind("名词复数的规则变化", 0), 0u) << g.RichTextBox1.Text();
    auto* pane = qobject_cast<QTextEdit*>(w->WidgetOf(g.RichTextBox1));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->toPlainText().startsWith(QString::fromUtf8("名词复数的规则变化")));
    Save(w, "qt-grammar.png");
}

// A topic or item name shows whole where it fits the tree; a longer one ends in "…" at the
// tree's edge, and its tip shows it whole.
TEST_F(TutorialsOnScreen, TheGrammarTreeShowsEveryNameWholeOrEndsItWithAnEllipsisAndItsTip) {
    m().tutorials.ShowGrammarTutorial();
    tutorials::Form5& g = m().tutorials.Form5;
    qt::FormWindow* w = Shown(g);
    ASSERT_NE(w, nullptr);
    auto* tree = qobject_cast<QTreeWidget*>(w->WidgetOf(g.TreeView1));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->textElideMode(), Qt::ElideRight);
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()) << "the names end at the tree's edge, not past it";
    int longer = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        tree->scrollToItem(item);
        Settle(5);
        const QRect r = tree->visualItemRect(item);
        // Estimates where the whole name would end: with left 20, an icon of 16 and a text of 150
        // it is 186, which in a column ending at 180 counts as longer.
        const int textRight =
            r.left() + tree->iconSize().width() + QFontMetrics(item->font(0)).horizontalAdvance(item->text(0));
        const int columnRight = tree->columnViewportPosition(0) + tree->columnWidth(0);
        EXPECT_LE(columnRight, tree->viewport()->width()) << "the column ends at the tree's edge";
        EXPECT_EQ(item->toolTip(0), item->text(0)) << item->text(0).toStdString() << ": its tip shows it whole";
        if (textRight > columnRight) ++longer;
    }
    // Reported, not asserted, as the number depends on the font's widths.
    RecordProperty("names_longer_than_the_tree", longer);
    Save(w, "qt-grammar-tree.png");
}

TEST_F(TutorialsOnScreen, ThePhoneticChartShowsItsPicture) {
    tutorials::Form19& chart = m().tutorials.Form19;
    chart.Show(false, &m());
    qt::FormWindow* w = Shown(chart);
    ASSERT_NE(w, nullptr);
    // A loaded picture is not yet a drawn one; the pixel check below covers the drawing.
    EXPECT_FALSE(chart.Picture().empty());
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(shot.width(), 544);
    // The title band of the chart's picture is drawn at the top.
    EXPECT_EQ(shot.pixelColor(300, 10).blue() > shot.pixelColor(300, 10).red(), true);
    Save(w, "qt-phonetics.png");
}

}  // namespace tutorials_screen_test
}  // namespace qt_test
